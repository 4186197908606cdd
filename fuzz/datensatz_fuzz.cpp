// The 192-byte data set record. Any bytes, decoded and encoded again, give the record the file
// held (a short file padded with zeros, the gaps zeroed, the title cut at 100 bytes), and decoding
// that again changes nothing. Any data set, encoded and decoded, keeps every number bit for bit
// and its title as 1252 holds its first 100 characters. A record the target lays out by hand
// from the file format (a length byte and 100 title bytes, then little-endian 32-bit sprockets,
// rim, width and height at 104 to 120, four zero bytes, the primary ratio and six gear ratios as
// 64-bit doubles from 128, shift mark and red zone at 184 and 188) is the record the program
// writes for the same data set, and reads back as it.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "core/storage/cp1252.h"
#include "core/storage/datensatz.h"
#include "pruefung.h"

namespace {

using namespace tarvolin;

// Numbers compared bit for bit, so that a NaN read from a file counts as kept.
bool Gleich(const TDatensatz& a, const TDatensatz& b) {
    const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
    if (a.Name != b.Name || a.Ritzel != b.Ritzel || a.Kettenrad != b.Kettenrad || a.Felge != b.Felge ||
        a.Breite != b.Breite || a.Hoehe != b.Hoehe || bits(a.Primaer) != bits(b.Primaer) ||
        a.Schaltpunkt != b.Schaltpunkt || a.RoterBereich != b.RoterBereich)
        return false;
    for (std::size_t i = 0; i < a.Gang.size(); ++i)
        if (bits(a.Gang[i]) != bits(b.Gang[i])) return false;
    return true;
}

void BytesDekodierenUndKodieren(std::span<const std::uint8_t> eingabe) {
    std::array<std::uint8_t, kDatensatzGroesse> datei{};
    std::copy_n(eingabe.begin(), std::min(eingabe.size(), datei.size()), datei.begin());

    const GelesenerDatensatz gelesen = DatensatzDekodieren(eingabe);
    PRUEFEN(gelesen.vollstaendig == (eingabe.size() >= kDatensatzGroesse));
    const auto neu = DatensatzKodieren(gelesen.datensatz);

    const std::size_t titel = std::min<std::size_t>(datei[0], kTitelHoechstlaenge);
    PRUEFEN(neu[0] == titel);
    for (std::size_t i = 1; i < 104; ++i) PRUEFEN(neu[i] == (i <= titel ? datei[i] : 0));
    for (std::size_t i = 104; i < kDatensatzGroesse; ++i) PRUEFEN(neu[i] == (i >= 124 && i < 128 ? 0 : datei[i]));

    const GelesenerDatensatz wieder = DatensatzDekodieren(neu);
    PRUEFEN(wieder.vollstaendig);
    PRUEFEN(Gleich(wieder.datensatz, gelesen.datensatz));
}

void DatensatzKodierenUndDekodieren(FuzzedDataProvider& fdp) {
    TDatensatz d;
    d.Ritzel = fdp.ConsumeIntegral<std::int32_t>();
    d.Kettenrad = fdp.ConsumeIntegral<std::int32_t>();
    d.Felge = fdp.ConsumeIntegral<std::int32_t>();
    d.Breite = fdp.ConsumeIntegral<std::int32_t>();
    d.Hoehe = fdp.ConsumeIntegral<std::int32_t>();
    d.Primaer = std::bit_cast<double>(fdp.ConsumeIntegral<std::uint64_t>());
    for (double& g : d.Gang) g = std::bit_cast<double>(fdp.ConsumeIntegral<std::uint64_t>());
    d.Schaltpunkt = fdp.ConsumeIntegral<std::int32_t>();
    d.RoterBereich = fdp.ConsumeIntegral<std::int32_t>();
    d.Name = fdp.ConsumeRemainingBytesAsString();

    const auto bytes = DatensatzKodieren(d);
    const GelesenerDatensatz gelesen = DatensatzDekodieren(bytes);
    PRUEFEN(gelesen.vollstaendig);

    TDatensatz erwartet = d;
    std::string titel = Utf8NachCp1252(d.Name);
    titel.resize(std::min(titel.size(), kTitelHoechstlaenge));
    erwartet.Name = Cp1252NachUtf8(titel);
    PRUEFEN(Gleich(gelesen.datensatz, erwartet));
}

void Legen32(std::array<std::uint8_t, kDatensatzGroesse>& r, std::size_t stelle, std::int32_t w) {
    const auto u = static_cast<std::uint32_t>(w);
    for (int i = 0; i < 4; ++i) r[stelle + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

void Legen64(std::array<std::uint8_t, kDatensatzGroesse>& r, std::size_t stelle, double w) {
    const auto u = std::bit_cast<std::uint64_t>(w);
    for (int i = 0; i < 8; ++i) r[stelle + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

void VonHandGelegt(FuzzedDataProvider& fdp) {
    TDatensatz d;
    std::array<std::uint8_t, kDatensatzGroesse> r{};
    // an ASCII title, so that the record needs no code page
    const std::size_t laenge = fdp.ConsumeIntegralInRange<std::size_t>(0, 100);
    r[0] = static_cast<std::uint8_t>(laenge);
    for (std::size_t i = 0; i < laenge; ++i) {
        const char c = static_cast<char>(0x20 + fdp.ConsumeIntegralInRange(0, 0x5E));
        d.Name += c;
        r[1 + i] = static_cast<std::uint8_t>(c);
    }
    std::int32_t* ganze[] = {&d.Ritzel, &d.Kettenrad, &d.Felge, &d.Breite, &d.Hoehe};
    for (std::size_t i = 0; i < 5; ++i) Legen32(r, 104 + 4 * i, *ganze[i] = fdp.ConsumeIntegral<std::int32_t>());
    Legen64(r, 128, d.Primaer = fdp.ConsumeFloatingPoint<double>());
    for (std::size_t i = 0; i < 6; ++i) Legen64(r, 136 + 8 * i, d.Gang[i] = fdp.ConsumeFloatingPoint<double>());
    Legen32(r, 184, d.Schaltpunkt = fdp.ConsumeIntegral<std::int32_t>());
    Legen32(r, 188, d.RoterBereich = fdp.ConsumeIntegral<std::int32_t>());

    PRUEFEN(DatensatzKodieren(d) == r);
    const GelesenerDatensatz gelesen = DatensatzDekodieren(r);
    PRUEFEN(gelesen.vollstaendig && gelesen.titellaenge == laenge);
    PRUEFEN(Gleich(gelesen.datensatz, d));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    BytesDekodierenUndKodieren(std::span(daten, groesse));
    FuzzedDataProvider fdp(daten, groesse);
    DatensatzKodierenUndDekodieren(fdp);
    FuzzedDataProvider hand(daten, groesse);
    VonHandGelegt(hand);
    return 0;
}
