/*
 * Reads and writes settings by section and key, working on an image of the text in memory.
 * TMemIniFile loads that image in its constructor, converts between UTF-8 and Windows-1252 at its
 * edges, and puts the image back into the file only in UpdateFile. TIniFile keeps just the full
 * path and builds a new TMemIniFile for each access. Integers and booleans are written as text
 * through WriteString, and reading them goes through GanzzahlLesen.
 */
#include "core/storage/inifile.h"

#include <cerrno>
#include <charconv>
#include <limits>

#include "core/fehler.h"
#include "core/storage/cp1252.h"
#include "core/storage/dateizugriff.h"
#include "core/storage/iniabbild.h"
#include "core/storage/inizeilen.h"

namespace tarvolin {
namespace {

// The profile functions read into a buffer of 2048 characters, the last one the terminating zero.
constexpr std::size_t kWertHoechstlaenge = 2047;

// Sign, base prefix and digits are taken off in that order, so "-$1F" gives -31, while "$-1F" is
// no number.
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
    // The magnitude is parsed unsigned, so a second sign as in "--5" fails, and so does a blank
    // after the sign.
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), betrag, basis);
    // Stopping before the end means trailing text: "12 mm" is refused as a whole, not read as 12.
    // A bare "0x" leaves nothing to parse and is refused too.
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    constexpr auto kGroesste = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negativ) {
        // The negative side reaches one further than the positive: 9223372036854775808 is valid
        // only with a minus. Subtracting from 0 in unsigned arithmetic avoids the signed overflow
        // that negating this magnitude would cause.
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
    // Each CR and each LF becomes its own blank, so "a\r\nb" turns into "a", two blanks and "b". A
    // break left in would start a new line in the file.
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
    // Dots are resolved by text alone, without following links: "/a/b/../c.ini" becomes
    // "/a/c.ini". If the current folder cannot be determined, the name stays as given.
    return ec ? datei : voll.lexically_normal();
}

std::string GanzzahlText(std::int64_t wert) {
    // The longest value, the smallest int64, takes 20 characters. to_chars writes no terminating
    // zero, so the end pointer gives the length.
    char text[24];
    const auto ergebnis = std::to_chars(text, text + sizeof text, wert);
    return std::string(text, ergebnis.ptr);
}

}  // namespace

// ---- TMemIniFile: the image ----

TMemIniFile::TMemIniFile(const std::filesystem::path& datei, IniZugriff zugriff) : datei_(VollerName(datei)) {
    if (zugriff == IniZugriff::Aendern) sperre_.emplace(datei_);
    dateizugriff::Leseergebnis gelesen = dateizugriff::Lesen(datei_, std::numeric_limits<std::size_t>::max());
    // A missing file reads as empty and is created; one that exists but cannot be read counts as
    // missing for reading, as for the profile functions, but must not be overwritten blind.
    const bool fehlt = gelesen.oeffnungsfehler == ENOENT || gelesen.oeffnungsfehler == ENOTDIR;
    lesbar_ = (gelesen.oeffnungsfehler == 0 || fehlt) && !gelesen.lesefehler;
    // An unreadable file gets an empty image, so reads fall back to their default, while lesbar_
    // keeps UpdateFile from writing that image out.
    abbild_ = std::make_unique<IniAbbild>(lesbar_ ? std::move(gelesen.bytes) : std::string());
}

// These are defaulted here because the header only declares IniAbbild, and unique_ptr needs the
// complete type to delete it.
TMemIniFile::~TMemIniFile() = default;
TMemIniFile::TMemIniFile(TMemIniFile&&) noexcept = default;
TMemIniFile& TMemIniFile::operator=(TMemIniFile&&) noexcept = default;

std::optional<std::string> TMemIniFile::WertLesen(std::string_view section, std::string_view key) const {
    const auto wert = abbild_->Wert(inizeilen::Getrimmt(Einzeilig1252(section)), inizeilen::Getrimmt(Einzeilig1252(key)));
    if (!wert) return std::nullopt;
    // The cut is made while one byte is still one character; after the conversion to UTF-8 it
    // could split one.
    return std::string(wert->substr(0, kWertHoechstlaenge));
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view key, std::string_view standard) const {
    const auto wert = WertLesen(section, key);
    return wert ? Cp1252NachUtf8(*wert) : std::string(standard);
}

std::int64_t TMemIniFile::ReadInteger(std::string_view section, std::string_view key, std::int64_t standard) const {
    const auto wert = WertLesen(section, key);
    // The default serves both cases, a missing key and text that is no number.
    return wert ? GanzzahlLesen(*wert).value_or(standard) : standard;
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view key, bool standard) const {
    // The default passes through as 1 or 0 and comes back unchanged. A word such as "true" is no
    // number and gives the default too.
    return ReadInteger(section, key, standard ? 1 : 0) != 0;
}

void TMemIniFile::WriteString(std::string_view section, std::string_view key, std::string_view valueUtf8) {
    // The converted names need their own variables, since Getrimmt returns views into them.
    const std::string abschnitt = Einzeilig1252(section);
    const std::string schluessel = Einzeilig1252(key);
    abbild_->Setzen(inizeilen::Getrimmt(abschnitt), inizeilen::Getrimmt(schluessel), Einzeilig1252(valueUtf8));
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
    WriteString(section, key, GanzzahlText(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TMemIniFile::UpdateFile() {
    // Without a readable original nothing is attempted; EACCES stands in as the error, so the
    // message also gets the hint about the owner.
    const int fehler =
        lesbar_ ? dateizugriff::Ersetzen(datei_, abbild_->Bytes(), dateizugriff::ImOrt::MitLeerzeilenFuellen) : EACCES;
    if (fehler == 0) return;
    std::string meldung = "In " + datei_.string() + " kann nicht geschrieben werden";
    // A refusal for want of rights names whose file or folder it is.
    if (fehler == EACCES || fehler == EPERM) meldung += dateizugriff::Besitzerhinweis(datei_);
    throw EIniFileError(meldung);
}

// ---- TIniFile: one image per call ----

TIniFile::TIniFile(const std::filesystem::path& datei) : datei_(VollerName(datei)) {}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view standard) const {
    return TMemIniFile(datei_).ReadString(section, key, standard);
}

std::int64_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int64_t standard) const {
    return TMemIniFile(datei_).ReadInteger(section, key, standard);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool standard) const {
    return ReadInteger(section, key, standard ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view valueUtf8) {
    // The lock is held until ini goes out of scope, which covers reading, changing and writing,
    // also when UpdateFile throws.
    TMemIniFile ini(datei_, IniZugriff::Aendern);
    ini.WriteString(section, key, valueUtf8);
    ini.UpdateFile();
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
    WriteString(section, key, GanzzahlText(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

}  // namespace tarvolin
