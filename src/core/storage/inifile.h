#pragma once
// A settings file in the Windows INI form. `TIniFile` works key by key like the Windows profile
// functions: every call reads the file anew, every write rewrites it. `TMemIniFile` reads it once,
// works on that image and writes it once: the form for a routine that handles many keys.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/storage/dateisperre.h"

namespace tarvolin {

class IniAbbild;

// Both classes: sections and keys are matched without regard to case (ASCII and the Windows-1252
// letters) and without the blanks and tabs around them; the first match counts. Values are UTF-8
// for the caller and Windows-1252 in the file. Lines are read with CR LF or LF alone (CR alone in a
// file without any LF); a CR ending the file is the last line's line end. A UTF-8 byte-order mark
// at the start is skipped and kept. A line the program does not change keeps its bytes and line
// end, a new line takes the file's first line end (CR LF in a new file).
//
// Reading: the value without blanks and tabs around it and without one pair of enclosing '...' or
// "..."; at most 2047 characters. A missing or unreadable file, section or key gives `standard`; a
// key that is present with an empty value gives "". ReadInteger takes a whole number, decimal or
// hexadecimal after "0x", "0X" or "$", with an optional sign; a value that is no such number
// counts as missing. ReadBool is ReadInteger(...) != 0.
//
// Writing replaces the key's value in place, or adds the key after the last key of its section,
// or adds the section with the key at the end of the file; a missing file is created. Every other
// line stays as it was. Line breaks inside names or the value become blanks. WriteBool writes "1"
// or "0". The file is written as a whole in one step (dateizugriff::Ersetzen: a temporary file
// renamed over it, in place where the folder refuses that); a failure leaves the old file whole
// and throws EIniFileError("In <full name> kann nicht geschrieben werden"), followed by
// ": die Datei gehört „<user>“" (or the folder) when the rights of another user refused it. A file that exists but
// cannot be read is never overwritten.

class TIniFile {
public:
    // A relative name is taken against the current folder at this moment.
    explicit TIniFile(const std::filesystem::path& datei);

    const std::filesystem::path& FileName() const { return datei_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view standard) const;
    std::int64_t ReadInteger(std::string_view section, std::string_view key, std::int64_t standard) const;
    bool ReadBool(std::string_view section, std::string_view key, bool standard) const;

    // Each call is one complete write of the file, under the file's lock.
    void WriteString(std::string_view section, std::string_view key, std::string_view valueUtf8);
    void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

private:
    std::filesystem::path datei_;
};

// `Aendern`: the image is read to be written back (a read-merge-write); the file's lock
// (Dateisperre) is taken before reading and held until the object is gone, so that another
// instance doing the same waits for this one's write. One such object per folder at a time.
enum class IniZugriff { Lesen, Aendern };

class TMemIniFile {
public:
    // Reads the file now; a relative name is taken against the current folder at this moment.
    explicit TMemIniFile(const std::filesystem::path& datei, IniZugriff zugriff = IniZugriff::Lesen);
    ~TMemIniFile();
    TMemIniFile(TMemIniFile&&) noexcept;
    TMemIniFile& operator=(TMemIniFile&&) noexcept;

    const std::filesystem::path& FileName() const { return datei_; }

    // From the image: later changes to the file are not seen, this object's own writes are.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view standard) const;
    std::int64_t ReadInteger(std::string_view section, std::string_view key, std::int64_t standard) const;
    bool ReadBool(std::string_view section, std::string_view key, bool standard) const;

    // Change the image only; the file changes at UpdateFile(). Writes that no UpdateFile() follows
    // are dropped with the object.
    void WriteString(std::string_view section, std::string_view key, std::string_view valueUtf8);
    void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Writes the image into the file in one step; on failure the file stays as it was and
    // EIniFileError is thrown. May be called again after further writes.
    void UpdateFile();

private:
    std::optional<std::string> WertLesen(std::string_view section, std::string_view key) const;

    std::filesystem::path datei_;
    std::optional<Dateisperre> sperre_;
    std::unique_ptr<IniAbbild> abbild_;
    bool lesbar_ = true;  // false: the file exists but could not be read, so it is not written
};

}  // namespace tarvolin
