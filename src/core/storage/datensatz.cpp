/*
 * Converts a gear data set to and from its fixed 192-byte record, and loads and saves it. The
 * offset constants are the file format: encoder and decoder share them, so a changed offset would
 * misread existing files. Numbers are composed byte by byte, which keeps the file little-endian on
 * any host. DatensatzLesen and DatensatzSchreiben put the file access around the two converters
 * and turn its error numbers into EInOutError.
 */
#include "core/storage/datensatz.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "core/fehler.h"
#include "core/storage/cp1252.h"
#include "core/storage/dateizugriff.h"

namespace tarvolin {
namespace {

using Puffer = std::array<std::uint8_t, kDatensatzGroesse>;

// Byte offsets of the fields; the gaps at 101 and 124 align the numbers.
constexpr std::size_t kTitellaenge = 0;
// The title has bytes 1 to 100, behind its length byte.
constexpr std::size_t kTitel = 1;
constexpr std::size_t kRitzel = 104;
constexpr std::size_t kKettenrad = 108;
constexpr std::size_t kFelge = 112;
constexpr std::size_t kBreite = 116;
constexpr std::size_t kHoehe = 120;
// kHoehe ends at 124; the doubles start at the next multiple of 8.
constexpr std::size_t kPrimaer = 128;
// Six gears of 8 bytes each reach from 136 to 184, where kSchaltpunkt begins.
constexpr std::size_t kGang1 = 136;
constexpr std::size_t kSchaltpunkt = 184;
constexpr std::size_t kRoterBereich = 188;

// Lowest byte first: 0x0102 gives 02 01 and six zeros. The caller must keep stelle + 8 within the
// record, as nothing is checked here.
void Schreiben64(Puffer& puffer, std::size_t stelle, std::uint64_t wert) {
    for (std::size_t i = 0; i < 8; ++i) {
        puffer[stelle + i] = static_cast<std::uint8_t>(wert >> (8 * i));
    }
}

void Schreiben32(Puffer& puffer, std::size_t stelle, std::int32_t wert) {
    // Shifted as unsigned, so a negative number is stored by its two's complement bits: -2 becomes
    // FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(wert);
    for (std::size_t i = 0; i < 4; ++i) {
        puffer[stelle + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

std::uint64_t Lesen64(const Puffer& puffer, std::size_t stelle) {
    std::uint64_t wert = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // Widened before the shift: a byte would otherwise be promoted to int, too narrow for
        // shifts of 32 and more.
        wert |= static_cast<std::uint64_t>(puffer[stelle + i]) << (8 * i);
    }
    return wert;
}

std::int32_t Lesen32(const Puffer& puffer, std::size_t stelle) {
    std::uint32_t wert = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        wert |= static_cast<std::uint32_t>(puffer[stelle + i]) << (8 * i);
    }
    return static_cast<std::int32_t>(wert);
}

}  // namespace

std::array<std::uint8_t, kDatensatzGroesse> DatensatzKodieren(const TDatensatz& datensatz) {
    Puffer puffer{};
    // Converted before it is cut: in Windows-1252 a character is one byte, so the cut at 100 bytes
    // cannot split one as it could in UTF-8.
    std::string titel = Utf8NachCp1252(datensatz.Name);
    if (titel.size() > kTitelHoechstlaenge) {
        titel.resize(kTitelHoechstlaenge);
    }
    puffer[kTitellaenge] = static_cast<std::uint8_t>(titel.size());
    std::memcpy(puffer.data() + kTitel, titel.data(), titel.size());

    Schreiben32(puffer, kRitzel, datensatz.Ritzel);
    Schreiben32(puffer, kKettenrad, datensatz.Kettenrad);
    Schreiben32(puffer, kFelge, datensatz.Felge);
    Schreiben32(puffer, kBreite, datensatz.Breite);
    Schreiben32(puffer, kHoehe, datensatz.Hoehe);
    // The bit pattern is stored, so a double comes back exactly.
    Schreiben64(puffer, kPrimaer, std::bit_cast<std::uint64_t>(datensatz.Primaer));
    for (std::size_t i = 0; i < datensatz.Gang.size(); ++i) {
        Schreiben64(puffer, kGang1 + 8 * i, std::bit_cast<std::uint64_t>(datensatz.Gang[i]));
    }
    Schreiben32(puffer, kSchaltpunkt, datensatz.Schaltpunkt);
    Schreiben32(puffer, kRoterBereich, datensatz.RoterBereich);
    return puffer;
}

GelesenerDatensatz DatensatzDekodieren(std::span<const std::uint8_t> bytes) {
    Puffer puffer{};
    // A 184-byte file fills everything through the sixth gear; Schaltpunkt and RoterBereich stay
    // zero and vollstaendig is false.
    const std::size_t anzahl = std::min(bytes.size(), kDatensatzGroesse);
    std::copy_n(bytes.begin(), anzahl, puffer.begin());

    GelesenerDatensatz ergebnis;
    ergebnis.vollstaendig = bytes.size() >= kDatensatzGroesse;
    ergebnis.groesse = anzahl;
    // The raw length byte is kept for the caller, while the name uses the clamped one: 250 gives
    // titellaenge 250 and a name from 100 bytes.
    ergebnis.titellaenge = puffer[kTitellaenge];
    TDatensatz& d = ergebnis.datensatz;
    const std::size_t titellaenge = std::min<std::size_t>(puffer[kTitellaenge], kTitelHoechstlaenge);
    d.Name = Cp1252NachUtf8(
        std::string_view(reinterpret_cast<const char*>(puffer.data() + kTitel), titellaenge));
    d.Ritzel = Lesen32(puffer, kRitzel);
    d.Kettenrad = Lesen32(puffer, kKettenrad);
    d.Felge = Lesen32(puffer, kFelge);
    d.Breite = Lesen32(puffer, kBreite);
    d.Hoehe = Lesen32(puffer, kHoehe);
    d.Primaer = std::bit_cast<double>(Lesen64(puffer, kPrimaer));
    for (std::size_t i = 0; i < d.Gang.size(); ++i) {
        d.Gang[i] = std::bit_cast<double>(Lesen64(puffer, kGang1 + 8 * i));
    }
    d.Schaltpunkt = Lesen32(puffer, kSchaltpunkt);
    d.RoterBereich = Lesen32(puffer, kRoterBereich);
    return ergebnis;
}

GelesenerDatensatz DatensatzLesen(const std::filesystem::path& datei) {
    // The limit equals the record size, so a longer file is no error and its rest is not read.
    const dateizugriff::Leseergebnis gelesen = dateizugriff::Lesen(datei, kDatensatzGroesse);
    if (gelesen.oeffnungsfehler != 0) {
        throw EInOutError(dateizugriff::Fehlertext(gelesen.oeffnungsfehler));
    }
    GelesenerDatensatz ergebnis = DatensatzDekodieren(std::span(
        reinterpret_cast<const std::uint8_t*>(gelesen.bytes.data()), gelesen.bytes.size()));
    // A failed read is treated like a short file: what came is kept, the caller warns.
    if (gelesen.lesefehler) {
        ergebnis.vollstaendig = false;
    }
    return ergebnis;
}

void DatensatzSchreiben(const std::filesystem::path& datei, const TDatensatz& datensatz) {
    const auto puffer = DatensatzKodieren(datensatz);
    const std::string_view bytes(reinterpret_cast<const char*>(puffer.data()), puffer.size());
    // A regular file is replaced whole, so a failed save leaves the old data set as it was. A
    // device holds no data set: it is refused without being opened (and, should one take the
    // name's place meanwhile, on the opened descriptor). A pipe in its place must not be renamed
    // over: it is written, without waiting for a reader.
    std::error_code ec;
    // status follows links, so the target's kind decides. A missing file is neither kind and goes
    // to Ersetzen.
    const auto art = std::filesystem::status(datei, ec).type();
    const bool geraet = art == std::filesystem::file_type::character || art == std::filesystem::file_type::block;
    const bool sonderdatei = art == std::filesystem::file_type::fifo || art == std::filesystem::file_type::socket;
    const int fehler = geraet        ? EACCES
                       : sonderdatei ? dateizugriff::Schreiben(datei, bytes)
                                     : dateizugriff::Ersetzen(datei, bytes);
    if (fehler != 0) {
        throw EInOutError(dateizugriff::Speicherfehlertext(fehler, datei));
    }
}

}  // namespace tarvolin
