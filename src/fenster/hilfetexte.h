#pragma once
// The fixed German texts of the help window.
#include <array>
#include <vector>

namespace tarvolin {

// One line of a topic text; headings (the title line and any second heading) are shown bold.
struct Hilfezeile {
    const char* text;
    bool ueberschrift = false;
};
using Hilfetext = std::vector<Hilfezeile>;

// The topic texts in the order of the fields that show them, RichEdit1 to RichEdit8; each
// starts with its title line.
const std::array<Hilfetext, 8>& Hilfetexte();

// Topics of the windows beyond the original eight, listed after them: the list entry and the
// text, whose first line is its title. A new window adds its topic here.
struct Zusatzthema {
    const char* eintrag;
    Hilfetext text;
};
const std::vector<Zusatzthema>& Zusatzthemen();

// The note on what is new in this version, one line per entry.
const char* NeuInDieserVersion();

}  // namespace tarvolin

namespace tarvolin {

// The topic "Strecke": what the window of that name computes and how, every figure recomputable.
const Hilfetext& Streckenhilfe();

}  // namespace tarvolin
