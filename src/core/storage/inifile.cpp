#include "core/storage/inifile.h"

#include <cerrno>
#include <charconv>
#include <limits>

#include "core/fehler.h"
#include "core/storage/cp1252.h"
#include "core/storage/dateizugriff.h"
#include "core/storage/inizeilen.h"

namespace tarvolin {
namespace {

// The profile functions read into a buffer of 2048 characters, the last one the terminating zero.
constexpr std::size_t kWertHoechstlaenge = 2047;

std::optional<std::int64_t> GanzzahlLesen(std::string_view text) {
    text = inizeilen::Getrimmt(text);
    bool negativ = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    int basis = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        basis = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$')) {
        basis = 16;
        text.remove_prefix(1);
    }
    std::uint64_t betrag = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), betrag, basis);
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    constexpr auto kGroesste = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negativ) {
        if (betrag > kGroesste + 1) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(0 - betrag);
    }
    if (betrag > kGroesste) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(betrag);
}

// The text in Windows-1252 with every line break turned into a blank, so the line structure holds.
std::string Einzeilig1252(std::string_view utf8) {
    std::string text = Utf8NachCp1252(utf8);
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

std::filesystem::path VollerName(const std::filesystem::path& datei) {
    std::error_code ec;
    std::filesystem::path voll = std::filesystem::absolute(datei, ec);
    return ec ? datei : voll.lexically_normal();
}

}  // namespace

TIniFile::TIniFile(const std::filesystem::path& datei) : datei_(VollerName(datei)) {}

std::optional<std::string> TIniFile::WertLesen(std::string_view section, std::string_view key) const {
    // A file that cannot be read is as good as missing, as for the profile functions.
    const dateizugriff::Leseergebnis gelesen =
        dateizugriff::Lesen(datei_, std::numeric_limits<std::size_t>::max());
    if (gelesen.oeffnungsfehler != 0 || gelesen.lesefehler) {
        return std::nullopt;
    }
    const auto zeilen = inizeilen::Zerlegen(gelesen.bytes);
    const auto fund =
        inizeilen::Suchen(zeilen, Einzeilig1252(section), Einzeilig1252(key));
    if (!fund.schluessel) {
        return std::nullopt;
    }
    const std::string_view wert = inizeilen::Wert(zeilen[*fund.schluessel]);
    return std::string(wert.substr(0, kWertHoechstlaenge));
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view standard) const {
    const auto wert = WertLesen(section, key);
    return wert ? Cp1252NachUtf8(*wert) : std::string(standard);
}

std::int64_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int64_t standard) const {
    const auto wert = WertLesen(section, key);
    if (!wert) {
        return standard;
    }
    return GanzzahlLesen(*wert).value_or(standard);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool standard) const {
    return ReadInteger(section, key, standard ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key,
                           std::string_view valueUtf8) {
    const auto scheitern = [this]() {
        return EIniFileError("In " + datei_.string() + " kann nicht geschrieben werden");
    };
    const dateizugriff::Leseergebnis gelesen =
        dateizugriff::Lesen(datei_, std::numeric_limits<std::size_t>::max());
    // A missing file is created; one that exists but cannot be read must not be overwritten blind.
    const bool fehlt = gelesen.oeffnungsfehler == ENOENT || gelesen.oeffnungsfehler == ENOTDIR;
    if ((gelesen.oeffnungsfehler != 0 && !fehlt) || gelesen.lesefehler) {
        throw scheitern();
    }

    const std::string abschnitt(inizeilen::Getrimmt(Einzeilig1252(section)));
    const std::string schluessel(inizeilen::Getrimmt(Einzeilig1252(key)));
    const std::string wert = Einzeilig1252(valueUtf8);

    auto zeilen = inizeilen::Zerlegen(gelesen.bytes);
    const auto fund = inizeilen::Suchen(zeilen, abschnitt, schluessel);
    if (fund.schluessel) {
        zeilen[*fund.schluessel] = inizeilen::MitNeuemWert(zeilen[*fund.schluessel], wert);
    } else if (fund.abschnitt) {
        zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(fund.einfuegestelle),
                      schluessel + "=" + wert);
    } else {
        if (!zeilen.empty() && !inizeilen::Getrimmt(zeilen.back()).empty()) {
            zeilen.emplace_back();
        }
        zeilen.push_back("[" + abschnitt + "]");
        zeilen.push_back(schluessel + "=" + wert);
    }

    if (dateizugriff::Ersetzen(datei_, inizeilen::Zusammenfuegen(zeilen)) != 0) {
        throw scheitern();
    }
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
    char text[24];
    const auto ergebnis = std::to_chars(text, text + sizeof text, value);
    WriteString(section, key, std::string_view(text, static_cast<std::size_t>(ergebnis.ptr - text)));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

}  // namespace tarvolin
