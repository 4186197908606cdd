#pragma once
// The gear data set and its file: one 192-byte record, little-endian, title in Windows-1252.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tarvolin {

struct TDatensatz {
    std::string Name;  // UTF-8; the file keeps its first 100 characters
    std::int32_t Ritzel = 0;
    std::int32_t Kettenrad = 0;
    std::int32_t Felge = 0;
    std::int32_t Breite = 0;
    std::int32_t Hoehe = 0;
    double Primaer = 0.0;
    std::array<double, 6> Gang{};  // Gang1 to Gang6
    std::int32_t Schaltpunkt = 0;
    std::int32_t RoterBereich = 0;

    bool operator==(const TDatensatz&) const = default;
};

inline constexpr std::size_t kDatensatzGroesse = 192;
inline constexpr std::size_t kTitelHoechstlaenge = 100;
// An older data set: the record without shift mark and red zone.
inline constexpr std::size_t kAlteDatensatzGroesse = 184;

// The record exactly as the file holds it: zero gaps, title cut to 100 characters, a character
// that Windows-1252 cannot hold stored as "?".
std::array<std::uint8_t, kDatensatzGroesse> DatensatzKodieren(const TDatensatz& datensatz);

struct GelesenerDatensatz {
    TDatensatz datensatz;
    // False when fewer than 192 bytes came: the caller then warns and puts in its fallback speeds.
    bool vollstaendig = false;
    std::size_t groesse = 0;        // bytes the file gave, at most 192
    std::uint8_t titellaenge = 0;  // the title's length byte as the file holds it
};

// The first 192 bytes laid over a zeroed record, so that fields a short file does not reach read
// as zero; bytes beyond 192 are ignored. A length byte above 100 takes the 100 title bytes.
GelesenerDatensatz DatensatzDekodieren(std::span<const std::uint8_t> bytes);

// Opens read-only, so a write-protected file can be opened. Throws EInOutError with the German
// system text ("Datei nicht gefunden", "Dateizugriff verweigert", ...) when it cannot be opened;
// anything but a regular file (folder, pipe, device, socket) is refused at once, never waited on.
// A read that fails after the opening counts as a short file.
GelesenerDatensatz DatensatzLesen(const std::filesystem::path& datei);

// Creates or replaces the file with exactly the 192 bytes of the record, through a temporary file
// in the same folder that is renamed over the old one: a failed save leaves an existing file whole
// (in place where the folder refuses the temporary file, see dateizugriff::Ersetzen). A
// write-protected file is refused, so is a character or block device ("Dateizugriff verweigert");
// a pipe in the file's place is written without waiting. Throws
// EInOutError ("Dateizugriff verweigert", "Festplatte voll", "Ordner nicht gefunden", ...) when
// it cannot be created, written or closed.
void DatensatzSchreiben(const std::filesystem::path& datei, const TDatensatz& datensatz);

}  // namespace tarvolin
