#pragma once
// The text layer of a dyno file: encoding, lines, fields and numbers, and the short excerpts that
// messages quote. Used by the curve reader only.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvolin::kurventext {

// The file's bytes as UTF-8: a UTF-8 byte-order mark dropped, UTF-16 with its mark converted, a
// file that is no valid UTF-8 read as Windows-1252. A file that looks like UTF-16 without its mark
// gives a message naming the encoding.
std::variant<std::string, std::string> AlsUtf8(std::string_view bytes);

// Lines ended by CR LF, LF or CR alone.
std::vector<std::string_view> Zeilen(std::string_view text);

// A separator: tab, ';', ',' or runs of blanks (space-aligned columns).
inline constexpr char Leerraum = ' ';

// Fields of a line, trimmed; a field in "quotes" may hold the separator, "" stands for one quote.
// The vector is reused to spare allocations on long files.
void Felder(std::string_view zeile, char trenner, std::vector<std::string>& felder);

// The decimal separator of a file: known from its numbers, or open where every number it holds
// could be read either way ("12.500").
enum class Dezimal { Punkt, Komma, Offen };

// What a field's characters say about the decimal separator.
struct Dezimalzeugnis {
    bool punkt = false, komma = false;
    bool kommaZitiert = false;  // a number in quotes holds a comma: a decimal comma, whatever the separator
};
void DezimalBezeugen(std::string_view feld, char trenner, Dezimalzeugnis& z);
// What the quoted numbers of a raw line say ("48,038" in quotes, as spreadsheets set to German
// write a comma-separated file).
void ZitateBezeugen(std::string_view zeile, Dezimalzeugnis& z);
Dezimal DezimalAus(const Dezimalzeugnis& z, char trenner);

// A field's number: the decimal separator as decided, the other one a thousands separator in
// groups of three. `tausenderBevorzugt` reads an open "12.500" as 12500 (engine speeds).
std::optional<double> Zahl(std::string_view feld, Dezimal dezimal, bool tausenderBevorzugt);

// At most 40 characters of a text, "…" where it was cut, control characters shown as "?".
std::string Auszug(std::string_view text);

}  // namespace tarvolin::kurventext
