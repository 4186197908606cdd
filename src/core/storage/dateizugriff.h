#pragma once
// Whole-file reads and writes over the system calls, so that every failure keeps its error number
// (the stream classes lose it) and a replaced file can be flushed to the disk before it counts.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvolin::dateizugriff {

struct Leseergebnis {
    int oeffnungsfehler = 0;  // error number when the file could not be opened, else 0
    bool lesefehler = false;  // a read after the opening failed; bytes holds what came before
    std::string bytes;
    bool zuGross = false;       // GanzLesen only: the file holds more than allowed; bytes is empty
    std::uintmax_t groesse = 0; // bytes the file held when opened (for a message about its size)
};

// Opens the file read-only and reads at most `hoechstens` bytes. Only a regular file is read: a
// folder counts as EISDIR, a pipe, device or socket as EACCES, and none of them blocks the caller.
Leseergebnis Lesen(const std::filesystem::path& datei, std::size_t hoechstens);

// As Lesen, for a file that is read whole or not at all: one larger than `hoechstens` bytes is
// refused by its size before a byte is read (a sparse file of gigabytes costs nothing), and so is
// one that grows past it while read; either gives zuGross with no bytes.
Leseergebnis GanzLesen(const std::filesystem::path& datei, std::size_t hoechstens);

// "Die Datei ist zu groß: 8.388.609 Bytes; gelesen werden höchstens 8.388.608 Bytes (8 MiB)."
std::string ZuGrossText(std::uintmax_t bytes, std::size_t hoechstens);

// An imported file (an engine curve, a lap) read whole through GanzLesen, or the German message
// "<name>: <reason>" where it cannot be: not found, not a regular file (a pipe, a device), a failed
// read, or larger than `hoechstens` bytes (ZuGrossText, decided before a byte is read).
struct Import {
    std::string bytes;
    std::optional<std::string> fehler;
};
Import ImportLesen(const std::filesystem::path& datei, std::size_t hoechstens, const std::string& name);

// Creates or truncates the file and writes the bytes; 0 or the error number of the first failing
// step (open, write, close). Meant for a pipe in the file's place: it is opened without waiting,
// so a pipe without a reader fails at once (ENXIO). A character or block device is refused
// (EACCES), judged on the opened descriptor; a link is followed only where `datei` itself is one
// (the caller chose it). A write that stops short counts as ENOSPC; bytes beyond the process's file
// size limit count as EFBIG before anything is written.
int Schreiben(const std::filesystem::path& datei, std::string_view bytes);

// Puts the bytes in place of the regular file (of a link's target) as one step: a temporary file
// in the same folder is written, flushed to the disk and renamed over the old one, whose
// permission bits (not setuid, setgid, sticky), owner and group it takes over; a group the user is
// no member of becomes the user's own. On failure the old file stays as it was and the temporary
// file is gone. A file without write permission for its owner counts as write-protected (EACCES),
// so does one the caller may not write; a folder is EISDIR, any other kind of file EACCES.
// Where the folder refuses the temporary file, where the file has further hard links, or where
// its owner cannot be kept, the file is written in place instead (space reserved first, then
// written, cut to length or filled, and flushed): that keeps the file usable where a rename cannot.
// Bytes beyond the process's file size limit fail with EFBIG before anything is written. The
// temporary name is short enough for every name the folder can hold. After the rename the folder
// is flushed too, so the new name survives a power cut.
// After a successful replacement, temporary files of this naming that a killed writer left
// beside the file are removed. 0 or the error number.
//
// How a text shorter than the old file is written in place: cut to its length (for data of a
// fixed size, which a reader checks), or, for a text that is read line by line and skips blank
// lines (an INI file), never cut: blank lines that end the text (left by an earlier such save)
// are taken as free room and the rest of the old length is filled with line ends. The text then
// goes into the file in one write, so a writer killed at any step leaves the old text or the new.
enum class ImOrt { Kuerzen, MitLeerzeilenFuellen };
int Ersetzen(const std::filesystem::path& datei, std::string_view bytes, ImOrt imOrt = ImOrt::Kuerzen);

// Called once at program start: the process ignores SIGXFSZ, so that a write past the file size
// limit (ulimit -f) fails with EFBIG and is reported like a full disk instead of ending the program.
void GroessengrenzeMeldenStattBeenden();

// The German text of an input/output error: "Datei nicht gefunden", "Dateizugriff verweigert", ...
std::string Fehlertext(int fehlernummer);

// Why a write may have been refused although the user did nothing wrong: ": die Datei gehört
// „root“" when the file belongs to another user than the one writing (root run with the user's
// environment left it behind), ": der Ordner gehört „…“" for its folder where the file is missing;
// empty otherwise.
std::string Besitzerhinweis(const std::filesystem::path& datei);

// The same for a file that could not be created or written, where the folder is what failed: a
// missing folder "Ordner nicht gefunden", one that takes no new files (/proc) "Ordner nimmt keine
// neuen Dateien an", a medium gone (a stick pulled out) "Datenträger nicht erreichbar".
std::string Speicherfehlertext(int fehlernummer, const std::filesystem::path& datei);

}  // namespace tarvolin::dateizugriff
