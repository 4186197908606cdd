#pragma once
// The text pieces the lap import is made of: lines, fields, numbers, times and excerpts for
// messages. Numbers are read without the C library's locale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

// Blanks, tabs and line ends removed at both ends.
std::string_view Getrimmt(std::string_view s);
// The lines, CRLF or LF, without their ends.
std::vector<std::string_view> Zeilen(std::string_view inhalt);
// Fields of a line; a field in "quotes" may hold the separator, "" stands for one quote.
std::vector<std::string> Felder(std::string_view zeile, char trenner);
// A finite number with the given decimal separator (a point is always accepted), optional sign
// and exponent; nothing else.
std::optional<double> Zahl(std::string_view text, char dezimal);
// Shortest text of a number ("3", "2.5").
std::string Zahltext(double wert);
// Seconds: a number, h:mm:ss(.f) or mm:ss(.f), or an ISO 8601 date and time.
std::optional<double> Zeitwert(std::string_view text, char dezimal);
// Seconds since 1970 of an ISO 8601 date and time (YYYY-MM-DDThh:mm:ss[.f][Z|+hh:mm|-hh:mm]).
std::optional<double> Iso8601(std::string_view text);
// At most 40 characters of a text for a message, "…" after a cut; control characters and broken
// UTF-8 become "?".
std::string Auszug(std::string_view text);
// The value of an XML attribute in a start tag, quotes either way.
std::optional<std::string_view> Attribut(std::string_view tag, std::string_view name);
// The text of the first <name>...</name> in a piece of XML.
std::optional<std::string_view> Element(std::string_view xml, std::string_view name);

}  // namespace tarvolin
