/*
 * Prints the race sheet by walking down the page at fixed heights, one text call per line.
 * Captions come from the sheet itself, so the page follows whatever captions it holds. Values that
 * exist for front and rear go through vornHinten onto one line; single values are appended
 * straight to their caption, which already ends in a blank. Only the notes at the end use a
 * running position.
 */
#include "core/print/pistoraausdruck.h"

#include "core/print/seitenrahmen.h"

namespace tarvolin {
namespace {

// Zeilenabstand spaces the notes only; the fixed rows repeat the same step of 50 in their literals
// and do not follow a change here.
constexpr int Kopfspalte = 200, Wertspalte = 250, Zeilenabstand = 50;
// One step below the last fixed line at 2250, so a row added there has to push this down too.
constexpr int ErsteNotiz = 2300;

}  // namespace

void PistoraSeiteZeichnen(Canvas& canvas, const Rennblatt& b, const std::string& datum,
                          const std::string& zeit) {
    const RennblattBeschriftung& c = b.beschriftung;
    // A grid row: column caption, blank, then the front and the rear value.
    const auto vornHinten = [&](const std::string& spalte, const std::string& vorn, const std::string& hinten) {
        // The grid's column captions have no trailing blank, while vorn and hinten bring their
        // own: "Druck" with "2,3" and "2,5" gives "Druck vorn: 2,3; hinten: 2,5".
        return spalte + " " + c.vorn + vorn + "; " + c.hinten + hinten;
    };

    SeitenkopfZeichnen(canvas, datum, zeit);
    canvas.TextOut(Kopfspalte, 400, "Pistora " + b.Edit5);
    SeitenfussZeichnen(canvas);

    canvas.TextOut(Kopfspalte, 500, c.Reifen);
    canvas.TextOut(Wertspalte, 550, vornHinten(c.Groesse, b.Edit6, b.Edit11));
    canvas.TextOut(Wertspalte, 600, vornHinten(c.Hersteller, b.Edit7, b.Edit12));
    canvas.TextOut(Wertspalte, 650, vornHinten(c.Typ, b.Edit8, b.Edit13));
    canvas.TextOut(Wertspalte, 700, vornHinten(c.Mischung, b.Edit9, b.Edit14));
    canvas.TextOut(Wertspalte, 750, vornHinten(c.Druck, b.Edit10, b.Edit15));

    canvas.TextOut(Kopfspalte, 800, c.Uebersetzung);
    canvas.TextOut(Wertspalte, 850, c.Ritzel + b.Edit35);
    canvas.TextOut(Wertspalte, 900, c.Kettenrad + b.Edit36);
    canvas.TextOut(Wertspalte, 950, c.Primaer + b.Edit37);

    canvas.TextOut(Kopfspalte, 1000, c.Bremsen);
    canvas.TextOut(Wertspalte, 1050, vornHinten(c.Scheibe, b.Edit38, b.Edit40));
    canvas.TextOut(Wertspalte, 1100, vornHinten(c.Belaege, b.Edit39, b.Edit41));

    // The engine values in two blocks headed by their first line; the air filter is in both.
    canvas.TextOut(Kopfspalte, 1150, c.Vergaser + b.Edit26);
    canvas.TextOut(Wertspalte, 1200, c.Hauptduese + b.Edit27);
    canvas.TextOut(Wertspalte, 1250, c.Nadelposition + b.Edit28);
    canvas.TextOut(Wertspalte, 1300, c.Luftfilter + b.Edit29);
    canvas.TextOut(Kopfspalte, 1350, c.Einspritzung + b.Edit30);
    canvas.TextOut(Wertspalte, 1400, c.Eprom + b.Edit31);
    canvas.TextOut(Wertspalte, 1450, c.Mapping + b.Edit32);
    canvas.TextOut(Wertspalte, 1500, c.Luftfilter + b.Edit29);

    canvas.TextOut(Kopfspalte, 1550, c.Fahrwerk);
    // The rear fields are not in number order: Edit22 is the preload and Edit21 the spring rate,
    // as in Eintraege. Sorting them would print each under the other's caption.
    canvas.TextOut(Wertspalte, 1600, vornHinten(c.Vorspannung, b.Edit16, b.Edit22));
    canvas.TextOut(Wertspalte, 1650, vornHinten(c.Federrate, b.Edit17, b.Edit21));
    canvas.TextOut(Wertspalte, 1700, vornHinten(c.Druckstufe, b.Edit18, b.Edit23));
    canvas.TextOut(Wertspalte, 1750, vornHinten(c.Zugstufe, b.Edit19, b.Edit24));
    canvas.TextOut(Wertspalte, 1800, vornHinten(c.Hoehe, b.Edit20, b.Edit25));

    canvas.TextOut(Kopfspalte, 1850, c.Strecke);
    canvas.TextOut(Wertspalte, 1900, c.Name + b.Edit1);
    canvas.TextOut(Wertspalte, 1950, c.Lufttemperatur + b.Edit2);
    canvas.TextOut(Wertspalte, 2000, c.Streckentemperatur + b.Edit3);
    canvas.TextOut(Wertspalte, 2050, c.Witterung + b.CBox_Witterung);
    canvas.TextOut(Wertspalte, 2100, c.Datum + b.Edit4);
    canvas.TextOut(Wertspalte, 2150, c.Rundenzeit + b.Edit34);

    canvas.TextOut(Kopfspalte, 2200, "Sonstiges");
    canvas.TextOut(Wertspalte, 2250, c.TvnDatei + b.Panel1);

    // The 15th note is drawn at 2300 + 14 * 50 = 3000, level with the footer's first line.
    int y = ErsteNotiz;
    for (const std::string& zeile : b.Memo1) {
        canvas.TextOut(Wertspalte, y, zeile);
        y += Zeilenabstand;
    }
}

}  // namespace tarvolin
