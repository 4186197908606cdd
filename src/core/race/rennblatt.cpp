/*
 * Flattens the race sheet into section, key and value triples, the form in which it is written to
 * its file. Eintraege fixes their order and names, and Notizenwert folds the note lines into the
 * value of the last entry. Where a caption serves as key, changing the caption changes the key
 * written.
 */
#include "core/race/rennblatt.h"

namespace tarvolin {

std::vector<Rennblatteintrag> Eintraege(const Rennblatt& b) {
    const RennblattBeschriftung& c = b.beschriftung;
    // Front and rear share their keys and differ by section alone, so the section must stay
    // distinct. The tyre keys are literals: "Groesse" here, while the caption reads "Größe". In
    // the rear suspension Edit22 comes before Edit21, matching the front's order of preload, then
    // rate.
    return {
        {"Programm", "", "Pistora"},
        {"Motorrad", "Typ", b.Edit5},
        {"Reifen vorn", "Groesse", b.Edit6},
        {"Reifen vorn", "Hersteller", b.Edit7},
        {"Reifen vorn", "Typ", b.Edit8},
        {"Reifen vorn", "Mischung", b.Edit9},
        {"Reifen vorn", "Druck", b.Edit10},
        {"Reifen hinten", "Groesse", b.Edit11},
        {"Reifen hinten", "Hersteller", b.Edit12},
        {"Reifen hinten", "Typ", b.Edit13},
        {"Reifen hinten", "Mischung", b.Edit14},
        {"Reifen hinten", "Druck", b.Edit15},
        {"Motor", c.Vergaser, b.Edit26},
        {"Motor", c.Hauptduese, b.Edit27},
        {"Motor", c.Nadelposition, b.Edit28},
        {"Motor", c.Luftfilter, b.Edit29},
        {"Motor", c.Einspritzung, b.Edit30},
        {"Motor", c.Eprom, b.Edit31},
        {"Motor", c.Mapping, b.Edit32},
        {"Fahrwerk vorn", c.Vorspannung, b.Edit16},
        {"Fahrwerk vorn", c.Federrate, b.Edit17},
        {"Fahrwerk vorn", c.Druckstufe, b.Edit18},
        {"Fahrwerk vorn", c.Zugstufe, b.Edit19},
        {"Fahrwerk vorn", c.Hoehe, b.Edit20},
        {"Fahrwerk hinten", c.Vorspannung, b.Edit22},
        {"Fahrwerk hinten", c.Federrate, b.Edit21},
        {"Fahrwerk hinten", c.Druckstufe, b.Edit23},
        {"Fahrwerk hinten", c.Zugstufe, b.Edit24},
        {"Fahrwerk hinten", c.Hoehe, b.Edit25},
        {"Uebersetzung", c.Ritzel, b.Edit35},
        {"Uebersetzung", c.Kettenrad, b.Edit36},
        {"Uebersetzung", c.Primaer, b.Edit37},
        {"Bremsen vorn", c.Scheibe, b.Edit38},
        {"Bremsen vorn", c.Belaege, b.Edit39},
        {"Bremsen hinten", c.Scheibe, b.Edit40},
        {"Bremsen hinten", c.Belaege, b.Edit41},
        {"Strecke", c.Name, b.Edit1},
        {"Strecke", c.Lufttemperatur, b.Edit2},
        {"Strecke", c.Streckentemperatur, b.Edit3},
        {"Strecke", c.Witterung, b.CBox_Witterung},
        {"Strecke", c.Datum, b.Edit4},
        {"Strecke", c.Rundenzeit, b.Edit34},
        {"Sonstiges", c.TvnDatei, b.Panel1},
        {"Sonstiges", "", Notizenwert(b.Memo1)},
    };
}

// The lines "a", "", "b" give "a", two blanks, "b" and a final blank; the line breaks cannot be
// recovered from the value.
std::string Notizenwert(const std::vector<std::string>& zeilen) {
    std::string wert;
    for (const std::string& zeile : zeilen) {
        wert += zeile;
        wert += ' ';
    }
    return wert;
}

}  // namespace tarvolin
