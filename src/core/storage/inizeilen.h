#pragma once
// The lines of an INI text in Windows-1252 and where a section and a key stand among them, with the
// conventions of the Windows profile functions: names compared without regard to case and with
// blanks and tabs around them ignored, ";" starting a comment, the first match counting.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::inizeilen {

// Splits at LF; a CR before the LF and a last line without line end are taken as well.
std::vector<std::string> Zerlegen(std::string_view text);
// Each line followed by CR LF.
std::string Zusammenfuegen(const std::vector<std::string>& zeilen);

std::string_view Getrimmt(std::string_view text);
bool GleicherName(std::string_view a, std::string_view b);

struct Fundstelle {
    std::optional<std::size_t> abschnitt;   // line of the section header
    std::optional<std::size_t> schluessel;  // line of the key inside that section
    // Where a new key of the section goes: after its last key line, or after the header.
    std::size_t einfuegestelle = 0;
};
Fundstelle Suchen(const std::vector<std::string>& zeilen, std::string_view abschnitt,
                  std::string_view schluessel);

// The value of a key line: blanks and tabs around it dropped, then one pair of enclosing single
// or double quotes.
std::string_view Wert(std::string_view zeile);

// The key line with its value replaced; the key as the file spells it stays.
std::string MitNeuemWert(std::string_view zeile, std::string_view wert);

}  // namespace tarvolin::inizeilen
