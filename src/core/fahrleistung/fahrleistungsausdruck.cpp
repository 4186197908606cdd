/*
 * Draws one page onto a Canvas: inputs on the left, results beside them, then the thrust chart,
 * the shift table and the hint. Each block starts at its own fixed height and steps down by
 * DruckZeilenhoehe, so a longer block does not push the next one down. The figures come from the
 * result, while the chart is drawn from a model built anew from the input.
 */
#include "core/fahrleistung/fahrleistungsausdruck.h"

#include <cmath>

#include "core/fahrleistung/fahrleistungstexte.h"
#include "core/fahrleistung/zugkraftdiagramm.h"
#include "core/numeric/konvertierung.h"
#include "core/print/seitenrahmen.h"

namespace tarvolin {

namespace {

// Counts characters by leaving out UTF-8 continuation bytes, whose top two bits are 10: "m²" has
// three bytes and counts as 2.
std::size_t Zeichen(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Left edges of the shift table's columns; there must be one for each entry of Schalttitel, which
// is used as the index.
constexpr int SchaltSpalten[5] = {200, 500, 800, 1050, 1400};

}  // namespace

// Fills each line greedily. With a width of 5, "aa bb cc" gives "aa bb" (2 + 1 + 2 = 5 still fits)
// and "cc". A word longer than the width is not cut: it gets a line of its own.
std::vector<std::string> Umbrechen(const std::string& text, std::size_t breite) {
    std::vector<std::string> zeilen;
    std::string zeile;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find(' ', anfang);
        if (ende == std::string::npos) ende = text.size();
        const std::string wort = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && Zeichen(zeile) + 1 + Zeichen(wort) > breite) {
            zeilen.push_back(zeile);
            zeile.clear();
        }
        zeile += (zeile.empty() ? "" : " ") + wort;
        // Steps over the blank; after the last word this lies past the end and stops the loop.
        anfang = ende + 1;
    }
    if (!zeile.empty()) zeilen.push_back(zeile);
    return zeilen;
}

void FahrleistungsSeiteZeichnen(Canvas& c, const Fahrleistungseingabe& e, const Fahrleistungsergebnis& r,
                                const std::string& titel, const std::string& datum, const std::string& zeit, char t) {
    SeitenkopfZeichnen(c, datum, zeit);
    c.PinselStil(Pinselstil::Kreuzschraffur);
    c.TextOut(200, 400, "Fahrleistung: " + titel);

    const auto zahl = [t](double w) { return FloatToStr(w, t); };
    const Fahrzeug& f = e.Fahrzeugdaten;
    // The texts below read the first and last point, so the curve must not be empty.
    const auto& p = e.Kurve.Punkte;
    const std::string eingaben[] = {
        "Masse mit Fahrer: " + zahl(f.Masse) + " kg",
        "cw·A: " + zahl(f.CwA) + " m²",
        "Rollwiderstand: " + zahl(f.Rollwiderstand),
        "Wirkungsgrad: " + zahl(f.Wirkungsgrad) + " %",
        "Luftdichte: " + zahl(f.Luftdichte) + " kg/m³",
        "Schaltzeit: " + zahl(f.Schaltzeit) + " s",
        "Traktionsgrenze: " + (f.Traktion ? zahl(*f.Traktion) + " g" : std::string("keine")) +
            (f.Startdrehzahl ? ", Start bei " + zahl(*f.Startdrehzahl) + " U/min" : std::string()) +
            (f.Tempobegrenzer ? ", Tempobegrenzer " + zahl(*f.Tempobegrenzer) + " km/h" : std::string()),
        "Gerade: Einfahrt " + zahl(e.Gerade.Einfahrt) + " km/h, Länge " + zahl(e.Gerade.Laenge) + " m",
        "Motorkurve: " + std::to_string(p.size()) + " Punkte, " + DrehzahlText(p.front().Drehzahl) + " bis " +
            DrehzahlText(p.back().Drehzahl) + " U/min,",
        e.Kurve.Bezug == Messort::Hinterrad ? std::string("gemessen am Hinterrad") : std::string("gemessen an der Kurbelwelle"),
        "Drehzahlgrenze: " + DrehzahlText(r.Drehzahlgrenze) + " U/min"};
    int y = DruckEingabenOben;
    for (const std::string& zeile : eingaben) {
        c.TextOut(200, y, zeile);
        y += DruckZeilenhoehe;
    }

    // Back to the top: the results stand beside the inputs, not below them.
    y = DruckEingabenOben;
    for (const Ergebniszeile& z : Ergebniszeilen(r, t)) {
        c.TextOut(1250, y, z.Titel + ":");
        c.TextOut(2050, y, z.Wert);
        y += DruckZeilenhoehe;
    }
    c.TextOut(1250, y, Begrenzung(r));

    const Fahrmodell m = ModellAus(e);
    ZugkraftdiagrammZeichnen(c, ZugkraftPapier(DruckZugkraftOben), m);
    c.PinselStil(Pinselstil::Kreuzschraffur);
    c.StiftFarbe(farben::Schwarz);

    y = DruckSchaltOben;
    for (std::size_t s = 0; s < Schalttitel.size(); ++s) c.TextOut(SchaltSpalten[s], y, Schalttitel[s]);
    c.StiftFarbe(farben::Grau);
    c.MoveTo(SchaltSpalten[0], y + 42);
    c.LineTo(1900, y + 42);
    y += DruckZeilenhoehe + 8;
    for (const auto& zeile : Schaltzeilen(r)) {
        for (std::size_t s = 0; s < zeile.size(); ++s) c.TextOut(SchaltSpalten[s], y, zeile[s]);
        y += DruckZeilenhoehe;
    }
    // Six gears give at most five shifts, whose last row stands at 2250 + 58 + 4 * 50 = 2508; the
    // hint starts clear of it at 2590.
    y = DruckSchaltOben + 6 * DruckZeilenhoehe + 40;
    // The reason comes first and the hint follows after a blank; either may stand alone, and with
    // neither nothing is drawn.
    const std::string hinweis = r.Grund ? *r.Grund + (r.Hinweis ? " " + *r.Hinweis : std::string()) : r.Hinweis.value_or("");
    if (!hinweis.empty())
        for (const std::string& zeile : Umbrechen(hinweis, 90)) {
            c.TextOut(200, y, zeile);
            y += DruckZeilenhoehe;
        }
    SeitenfussZeichnen(c);
}

}  // namespace tarvolin
