#pragma once
// One line of an INI text in Windows-1252, read with the conventions of the Windows profile
// functions: names compared without regard to case and with blanks and tabs around them ignored,
// ";" starting a comment.
#include <string>
#include <string_view>

namespace tarvolin::inizeilen {

std::string_view Getrimmt(std::string_view text);
bool GleicherName(std::string_view a, std::string_view b);

enum class Art { Leer, Kommentar, Abschnitt, Eintrag };

struct Einordnung {
    Art art = Art::Leer;
    std::string_view name;  // section or key name, trimmed
};

// What the line (without its line end) is; a line without "=" is a key with an empty value.
Einordnung Einordnen(std::string_view zeile);

// The value of a key line: blanks and tabs around it dropped, then one pair of enclosing single
// or double quotes.
std::string_view Wert(std::string_view zeile);

// The key line with its value replaced; the key as the file spells it stays.
std::string MitNeuemWert(std::string_view zeile, std::string_view wert);

}  // namespace tarvolin::inizeilen
