#pragma once
// The image of an INI text in memory, in Windows-1252: its lines keep their own line ends, so a
// line the program does not change goes back into the file byte for byte.
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

class IniAbbild {
public:
    // Lines end at LF, with or without a CR before it; the last one may lack a line end, and a CR
    // it ends with counts as its line end (as it will once an LF follows). A text without any LF
    // has its lines ended by CR. A UTF-8 byte-order mark at the start is no part of the first
    // line; it stays in front of the text.
    explicit IniAbbild(std::string bytes = {});

    // The raw value (see inizeilen::Wert) of the first matching key in the first matching
    // section, or nothing. Valid until the next Setzen.
    std::optional<std::string_view> Wert(std::string_view abschnitt, std::string_view schluessel) const;

    // Replaces the value of an existing key in its line, or adds the key after the last key of
    // its section, or adds the section with the key at the end (after a blank line). Names and the
    // value must be single lines, names without blanks around them. New lines take the line end
    // that the text's first line end has, CR LF in a text without one.
    void Setzen(std::string_view abschnitt, std::string_view schluessel, std::string_view wert);

    // The text: every line with its own line end; a line that lost its place at the end gets one.
    std::string Bytes() const;

private:
    struct Zeile {
        std::string_view text;  // without the line end
        std::string_view ende;  // "\r\n", "\n", "\r", or "" for a last line without one
    };
    struct Fundstelle {
        std::optional<std::size_t> abschnitt;   // line of the section header
        std::optional<std::size_t> schluessel;  // line of the key inside that section
        std::size_t einfuegestelle = 0;         // where a new key of the section goes
    };

    Fundstelle Suchen(std::string_view abschnitt, std::string_view schluessel) const;
    std::string_view Behalten(std::string text);
    void Einfuegen(std::size_t stelle, std::string text, bool abschnitt);
    std::string_view Ende(std::size_t zeile) const;  // the line end that line i gets in Bytes()

    std::unique_ptr<const std::string> original_;  // the lines point into it; it never moves
    std::deque<std::string> eigene_;               // texts of new and changed lines; never move
    std::vector<Zeile> zeilen_;
    std::vector<std::size_t> abschnitte_;  // lines of the section headers, ascending
    std::string_view zeilenende_;
    bool bom_ = false;    // the text began with a UTF-8 byte-order mark
    bool nurCr_ = false;  // the text has no LF, its lines end at CR
};

}  // namespace tarvolin
