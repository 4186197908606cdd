#pragma once
// A settings file in the Windows INI form, read and written key by key like the Windows profile
// functions: every call reads the file anew, every write rewrites it as a whole.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvolin {

// Sections and keys are matched without regard to case (ASCII and the Windows-1252 letters) and
// without the blanks and tabs around them; the first match counts. Values are UTF-8 for the caller
// and Windows-1252 in the file; lines are written with CR LF and read with CR LF or LF alone.
class TIniFile {
public:
    // A relative name is taken against the current folder at this moment.
    explicit TIniFile(const std::filesystem::path& datei);

    const std::filesystem::path& FileName() const { return datei_; }

    // The value without blanks and tabs around it and without one pair of enclosing '...' or
    // "..."; at most 2047 characters. A missing file, section or key gives `standard`; a key that
    // is present with an empty value gives "".
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view standard) const;
    // A whole number, decimal or hexadecimal after "0x", "0X" or "$", with an optional sign; a
    // value that is no such number counts as missing.
    std::int64_t ReadInteger(std::string_view section, std::string_view key,
                             std::int64_t standard) const;
    // ReadInteger(...) != 0.
    bool ReadBool(std::string_view section, std::string_view key, bool standard) const;

    // Replaces the key's value in place, or adds the key after the last key of its section, or
    // adds the section with the key at the end of the file; creates a missing file. Every other
    // line stays as it was. The new file takes the old one's place in one step, so a failure
    // leaves the old file whole; it throws EIniFileError("In <full name> kann nicht geschrieben
    // werden"). Line breaks inside names or the value become blanks.
    void WriteString(std::string_view section, std::string_view key, std::string_view valueUtf8);
    void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);
    // "1" or "0".
    void WriteBool(std::string_view section, std::string_view key, bool value);

private:
    // The raw Windows-1252 value, or nothing when the file, section or key is missing.
    std::optional<std::string> WertLesen(std::string_view section, std::string_view key) const;

    std::filesystem::path datei_;
};

}  // namespace tarvolin
