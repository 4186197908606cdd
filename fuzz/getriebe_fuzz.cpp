// The gear computation on any field texts, then the screen chart and the print page drawn onto a
// recording canvas, as the main window does it. The computation ends or fails with a conversion or
// floating-point error only, reports what it returns; the chart and the page draw every element at
// the coordinates of their scales, exact for speeds inside the coordinate limit and clamped beyond
// it, and no coordinate ever leaves the limit by more than the drawing's own offsets.
//
// A finished computation also agrees with the gear formulas worked out here on their own: the
// secondary ratio, each overall ratio as shown (rounded to 3 decimals and 5 significant digits),
// the circumference of the tyre, the road speed in the chosen gear, the chart's end speeds and the
// top speeds (km/h = rpm / ratio × mm × 60 / 1e6, slip taken off gears 4 to 6 as the rules say).
//
// Input: one field per line, in the order of Feld below; a missing line keeps the field's default.
// The last line holds flags: '0' hides gear 1..6 by position, 'm' hides the shift mark, 'r' the red
// zone, '.' reads numbers with a decimal point.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas/aufzeichnung.h"
#include "core/canvas/koordinaten.h"
#include "core/fehler.h"
#include "core/gear/berechnung.h"
#include "core/gear/diagramm.h"
#include "core/numeric/konvertierung.h"
#include "core/print/getriebeausdruck.h"
#include "pruefung.h"

namespace {

using namespace tarvolin;

enum Feld { Felge, Breite, Hoehe, Schlupf, Aendern, Umfang, Ritzel, Kettenrad, Primaer, Gang1, Gang6 = Gang1 + 5,
            RoterBereich, Gang, Drehzahl, Schaltpunkt, Schalter, Felder };

struct Protokoll : TErgebnisAnzeige {
    std::string umfang, sekundaer, geschwindigkeit;
    std::array<std::string, 6> gesamt, vmax;
    void Umfang(const std::string& t) override { umfang = t; }
    void Sekundaer(const std::string& t) override { sekundaer = t; }
    void GesUebers(int gang, const std::string& t) override { gesamt.at(static_cast<std::size_t>(gang - 1)) = t; }
    void Geschwindigkeit(const std::string& t) override { geschwindigkeit = t; }
    void Vmax(int gang, const std::string& t) override { vmax.at(static_cast<std::size_t>(gang - 1)) = t; }
};

struct Steuerung : DiagrammSteuerung {
    std::vector<std::string> aufrufe;
    void MarkeAktiv(bool) override { aufrufe.push_back("Marke"); }
    void RotBereichAktiv(bool) override { aufrufe.push_back("RotBereich"); }
};

std::optional<std::int32_t> Ganzzahl(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// Every coordinate of every call lies within the limit plus the drawing's largest offset.
void KoordinatenBegrenzt(const AufzeichnungsCanvas& c, int faktor, int versatz) {
    const long long grenze = static_cast<long long>(faktor) * Koordinatengrenze + versatz;
    for (const Aufruf& a : c.Aufrufe())
        for (int wert : {a.x1, a.y1, a.x2, a.y2}) PRUEFEN(wert >= -grenze && wert <= grenze);
}

void BildschirmPruefen(const DiagrammEingabe& d) {
    AufzeichnungsCanvas c;
    Steuerung s;
    const auto marke = Ganzzahl(d.Schaltpunkt);
    try {
        DiagrammZeichnen(c, d, s);
        PRUEFEN(marke.has_value());
    } catch (const EConvertError&) {
        PRUEFEN(!marke && s.aufrufe.empty() && c.Rechtecke().empty());
    }
    KoordinatenBegrenzt(c, 1, 1000);

    std::size_t linien = 48;  // the grid first
    for (int i = 0; i < 6; ++i) {
        if (!d.GangSichtbar[static_cast<std::size_t>(i)]) continue;
        const auto linie = c.Linien(Gangfarben[i]);
        PRUEFEN(!linie.empty());
        const Aufruf& l = linie.back();
        PRUEFEN(l.x1 == 0 && l.y1 == d.H && l.x2 == 570 && l.y2 == 350 - Koordinate(d.VDiagramm[static_cast<std::size_t>(i)]));
        ++linien;
    }
    PRUEFEN(c.Linien().size() == linien);
    const auto punkt = c.Ellipsen();
    PRUEFEN(punkt.size() == 1);
    const int x = KoordinateGerundet(*Ganzzahl(d.Drehzahl) / 28.0L);
    const int y = 350 - Koordinate(d.Geschwindigkeit);
    PRUEFEN(punkt[0].x1 == x - 3 && punkt[0].x2 == x + 3 && punkt[0].y1 == y - 3 && punkt[0].y2 == y + 3);
    if (marke) {
        PRUEFEN(c.Rechtecke(farben::Lime).size() == (d.Marke ? 1u : 0u));
        PRUEFEN(c.Rechtecke(farben::Rot).size() == (d.RotBereich ? 1u : 0u));
    }
}

void SeitePruefen(const GetriebeAusdruck& a) {
    AufzeichnungsCanvas c;
    const auto marke = Ganzzahl(a.Schaltpunkt);
    const auto rot = Ganzzahl(a.RoterBereich);
    const bool scheitert = (a.Marke && !marke) || (a.RotBereich && !rot);
    try {
        GetriebeSeiteZeichnen(c, a);
        PRUEFEN(!scheitert);
        PRUEFEN(c.Texte().size() == 73u);
    } catch (const EConvertError&) {
        PRUEFEN(scheitert && c.Texte().empty());
    }
    KoordinatenBegrenzt(c, 4, 4000);
    PRUEFEN(c.Linien(farben::Grau).size() == 62u);
    for (int i = 0; i < 6; ++i) {
        if (!a.GangSichtbar[static_cast<std::size_t>(i)]) continue;
        const auto linie = c.Linien(Gangfarben[i]);
        PRUEFEN(!linie.empty());
        const Aufruf& l = linie.back();
        PRUEFEN(l.x1 == 300 && l.y1 == 1970 && l.x2 == 1900 &&
                l.y2 == 1970 - 4 * Koordinate(a.VDiagramm[static_cast<std::size_t>(i)]));
    }
    if (!scheitert && a.Marke) {
        const int x = 300 + KoordinateGerundet(*marke / 10.0L);
        const auto band = c.Rechtecke(farben::Gruen);
        PRUEFEN(band.size() == 1 && band[0].x1 == x - 10 && band[0].x2 == x + 10);
    }
}

// The shown value of a ratio may differ from the exact one by half its last shown digit: a
// thousandth, or the fifth significant digit for ratios of 100 and above.
bool AlsAngezeigt(long double gezeigt, long double genau) {
    if (!std::isfinite(genau) || std::fabs(genau) >= 1e5L) return true;  // exponent form: not judged here
    long double stelle = 0.001L;
    for (long double grenze = 100; std::fabs(genau) >= grenze * (1 - 1e-12L); grenze *= 10) stelle *= 10;
    return std::fabs(gezeigt - genau) <= stelle / 2 * (1 + 1e-9L) + std::fabs(genau) * 1e-15L;
}

// A rounded speed within half a km/h of the exact one (plus what the arithmetic's precision allows).
bool Gerundet(std::int64_t gezeigt, long double genau) {
    if (!std::isfinite(genau) || std::fabs(genau) > 1e15L) return true;
    return std::fabs(static_cast<long double>(gezeigt) - genau) <= 0.5L + std::fabs(genau) * 1e-12L;
}

// The rules of the gear computation, written out again on their own.
void FormelnPruefen(const TEingabe& e, const TErgebnis& r, const Regionaleinstellungen& regional) {
    const char t = regional.dezimaltrenner;
    const long double schlupf = StrToInt(e.Schlupf);
    const long double q = 1 - schlupf / 100;
    const long double ritzel = StrToInt(e.Ritzel), kettenrad = StrToInt(e.Kettenrad);
    const long double sekundaer = kettenrad / ritzel;
    PRUEFEN(std::fabs(r.Sekundaer - sekundaer) <= std::fabs(sekundaer) * 1e-15L);
    long double umfang = static_cast<long double>(r.Umfang);
    if (!e.CB_Edit) {
        const long double felge = StrToFloat(e.Felge, t), breite = StrToFloat(e.Breite, t);
        const long double hoehe = StrToFloat(e.Hoehe, t) / 100;
        const long double genau = 3.14159265358979323846L * (2 * breite * hoehe + 25.4L * felge);
        if (std::fabs(genau) < 2e9L) PRUEFEN(Gerundet(r.Umfang, genau));
    } else {
        umfang = StrToInt(e.Umfang);
        PRUEFEN(r.Umfang == static_cast<std::int64_t>(umfang));
    }
    const long double primaer = StrToFloat(e.Primaer, t);
    const auto kmh = [&](long double drehzahl, long double uebersetzung) {
        return drehzahl / uebersetzung * umfang * 60 / 1e6L;
    };
    for (std::size_t i = 0; i < 6; ++i) {
        const long double gang = StrToFloat(e.Gaenge[i], t);
        PRUEFEN(AlsAngezeigt(r.GesUebers[i], gang * (primaer * sekundaer)));
        // From here on the ratio as shown counts.
        const long double g = r.GesUebers[i];
        const long double schlupfFaktor = i >= 3 ? q : 1;
        PRUEFEN(Gerundet(r.VDiagramm[i], kmh(15960, g) * schlupfFaktor));
        PRUEFEN(Gerundet(r.Vmax[i], kmh(StrToInt(e.RoterBereich), g) * schlupfFaktor));
    }
    for (std::size_t k = 0; k < 6; ++k) {
        if (e.Gang != std::to_string(k + 1)) continue;
        const long double g = r.GesUebers[k] * (k >= 3 ? 1 + schlupf / 100 : 1);
        PRUEFEN(Gerundet(r.Geschwindigkeit, kmh(StrToInt(e.Drehzahl), g)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::vector<std::string> zeilen;
    for (std::string_view rest(reinterpret_cast<const char*>(daten), groesse); zeilen.size() < Felder;) {
        const auto ende = rest.find('\n');
        zeilen.emplace_back(rest.substr(0, ende));
        if (ende == std::string_view::npos) break;
        rest.remove_prefix(ende + 1);
    }
    const auto feld = [&](int f, std::string standard) {
        return static_cast<std::size_t>(f) < zeilen.size() ? zeilen[static_cast<std::size_t>(f)] : standard;
    };

    TEingabe e;
    e.Felge = feld(Felge, e.Felge);
    e.Breite = feld(Breite, e.Breite);
    e.Hoehe = feld(Hoehe, e.Hoehe);
    e.Schlupf = feld(Schlupf, e.Schlupf);
    e.CB_Edit = feld(Aendern, "0") == "1";
    e.Umfang = feld(Umfang, "1953");
    e.Ritzel = feld(Ritzel, e.Ritzel);
    e.Kettenrad = feld(Kettenrad, e.Kettenrad);
    e.Primaer = feld(Primaer, e.Primaer);
    for (int i = 0; i < 6; ++i) e.Gaenge[static_cast<std::size_t>(i)] = feld(Gang1 + i, e.Gaenge[static_cast<std::size_t>(i)]);
    e.RoterBereich = feld(RoterBereich, e.RoterBereich);
    e.Gang = feld(Gang, e.Gang);
    e.Drehzahl = feld(Drehzahl, e.Drehzahl);
    const std::string schaltpunkt = feld(Schaltpunkt, "7000");
    const std::string schalter = feld(Schalter, "");

    Regionaleinstellungen regional;
    if (schalter.find('.') != std::string::npos) regional.dezimaltrenner = '.';
    std::array<bool, 6> sichtbar{};
    for (std::size_t i = 0; i < 6; ++i) sichtbar[i] = !(i < schalter.size() && schalter[i] == '0');
    const bool mitMarke = schalter.find('m') == std::string::npos;
    const bool mitRot = schalter.find('r') == std::string::npos;

    TGetriebeZustand zustand;
    Protokoll p;
    bool fertig = false;
    try {
        const TErgebnis r = Berechnen(e, zustand, regional, p);
        fertig = true;
        PRUEFEN(p.geschwindigkeit == IntToStr(r.Geschwindigkeit));
        for (std::size_t i = 0; i < 6; ++i) PRUEFEN(p.vmax[i] == IntToStr(r.Vmax[i]));
        PRUEFEN(r.VDiagramm == zustand.VDiagramm && r.Geschwindigkeit == zustand.Geschwindigkeit);
        if (!e.CB_Edit) PRUEFEN(p.umfang == IntToStr(r.Umfang));
        FormelnPruefen(e, r, regional);
    } catch (const EConvertError&) {
    } catch (const EMathError&) {
    }

    if (fertig) {
        DiagrammEingabe d;
        d.VDiagramm = zustand.VDiagramm;
        d.Geschwindigkeit = zustand.Geschwindigkeit;
        d.Drehzahl = e.Drehzahl;
        d.Schaltpunkt = schaltpunkt;
        d.RoterBereich = e.RoterBereich;
        d.GangSichtbar = sichtbar;
        d.Marke = mitMarke;
        d.RotBereich = mitRot;
        BildschirmPruefen(d);
    }

    // The page prints whatever the last computation left, also one that stopped half-way.
    GetriebeAusdruck a;
    a.VDiagramm = zustand.VDiagramm;
    a.GangSichtbar = sichtbar;
    a.Marke = mitMarke;
    a.Schaltpunkt = schaltpunkt;
    a.RotBereich = mitRot;
    a.RoterBereich = e.RoterBereich;
    a.Edit1 = e.Felge, a.Edit2 = e.Breite, a.Edit3 = e.Hoehe, a.E_Umfang = e.Umfang, a.E_Schlupf = e.Schlupf;
    a.Panel2 = p.sekundaer;
    a.Panel3 = p.gesamt[0], a.Panel8 = p.gesamt[5];
    a.P_Vmax1 = p.vmax[0], a.P_Vmax6 = p.vmax[5];
    SeitePruefen(a);
    return 0;
}
