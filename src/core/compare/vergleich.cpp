/*
 * Turns two set-ups, held as field texts, into the rows of a comparison table, the speeds a chart
 * draws and the notes printed under the table. Vergleichen reads the slip first, then sends each
 * side through Versuchen, which parses and computes it or leaves a reason in that side's error
 * text. The rows are then built gear by gear from the sides that succeeded, with a dash where a
 * value does not exist. Failures thus travel as texts inside the result, and Erlaeuterungen later
 * turns them into sentences.
 */
#include "core/compare/vergleich.h"

#include <cmath>

#include "core/gear/berechnung.h"
#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

constexpr long double Minuten = 60.0L;
constexpr long double MmJeKm = 1e-6L;
// The chart draws a gear as a straight line up to this engine speed, so Werte stores one road
// speed per gear, taken here, and that fixes the whole line.
constexpr long double DrehzahlDiagrammende = 15960.0L;

constexpr bool MitSchlupf(int gang) { return gang >= 4; }  // the main window's rule: gears 4..6

// One side parsed and computed up to the overall ratios, as the main window's steps 3 to 8 do.
struct Seite {
    std::int32_t nRot = 0, marke = 0, umfang = 0;
    // The speeds, engine speeds and rpm drops use this rounded value, so they agree with the ratio
    // printed beside them.
    std::array<long double, 6> g{};      // overall ratio as shown; 0 marks a missing gear
    std::array<long double, 6> exakt{};  // the same before rounding, for the change in per cent
    std::array<std::string, 6> gText;
};

// Throws on the first field that cannot be read; Versuchen turns a Fehler into the side's error
// text. The arithmetic steps between Ext and double on purpose-like fixed points, so moving a
// conversion can change a last digit.
Seite SeiteRechnen(const VergleichsSeite& s, char trenner) {
    Seite r;
    r.nRot = StrToInt(s.RoterBereich);
    const double felge = AlsDouble(StrToFloat(s.Felge, trenner));
    const double breite = AlsDouble(StrToFloat(s.Breite, trenner));
    // The aspect field is in per cent of the width: 50 becomes 0.5.
    const double hoeheAnteil = AlsDouble(Ext(StrToFloat(s.Hoehe, trenner)) / Ext(100.0L));
    // A typed circumference wins over the tyre size, but the three tyre fields above are parsed in
    // either case, so a bad one fails the side even when its circumference is typed.
    r.umfang = !s.Umfang.empty() ? StrToInt(s.Umfang) : Reifenumfang(felge, breite, hoeheAnteil);
    const std::int32_t ritzel = StrToInt(s.Ritzel);
    const std::int32_t kettenrad = StrToInt(s.Kettenrad);
    const double primaer = AlsDouble(StrToFloat(s.Primaer, trenner));
    const double sekundaer = AlsDouble(Ext(kettenrad) / Ext(ritzel));
    for (std::size_t i = 0; i < 6; ++i) {
        const long double gang = StrToFloat(s.Gaenge[i], trenner);
        // With 38 and 17 teeth, primary 1.84 and gear 2.67 this is 2.67 * 1.84 * 38 / 17, about
        // 10.98155. The text becomes "10,982", and reading it back gives g = 10.982.
        r.exakt[i] = (Ext(gang) * (Ext(primaer) * Ext(sekundaer))).wert();
        r.gText[i] = FormatFixed(r.exakt[i], 3, trenner);
        r.g[i] = StrToFloat(r.gText[i], trenner);
    }
    r.marke = StrToInt(s.Schaltpunkt);
    return r;
}

// Because g is read back from three decimals, a ratio of 0.0004 also counts as missing. This test
// has to come before Tempo and Abfall, which divide by g.
bool Vorhanden(const Seite& s, std::size_t i) { return s.g[i] != 0.0L; }

// Road speed of gear i (0-based) at an engine speed, as the main window's steps 11 and 12.
std::int64_t Tempo(long double drehzahl, const Seite& s, std::size_t i, double q) {
    // Wheel revolutions per minute times the circumference in mm, times 60, scaled from mm to km.
    // At 11000 rpm, ratio 10.982 and 2000 mm: 1001.639 * 2000 * 60 * 1e-6 = 120.2, shown as 120
    // km/h.
    Ext v = Ext(drehzahl) / Ext(s.g[i]) * Ext(s.umfang) * Ext(Minuten) * Ext(MmJeKm);
    if (MitSchlupf(static_cast<int>(i) + 1)) v = v * Ext(q);
    return RoundEven(v.wert());
}

// Engine speed at a road speed, the inverse of the main window's step 10: gears 4..6 carry the
// ratio stretched by the slip. Rounded to 10 rpm, finer than any rev counter shows.
std::int64_t Drehzahl(long double kmh, const Seite& s, std::size_t i, double q) {
    const Ext g(s.g[i]);
    // The stretch factor is 2 - q, so 3 per cent slip gives 1.03. Tempo multiplies the speed by
    // 0.97 instead, so converting there and back agrees closely but not to the last digit.
    const double gangUebers =
        MitSchlupf(static_cast<int>(i) + 1) ? AlsDouble(g * ((Ext(1.0L) - Ext(q)) + Ext(1.0L))) : AlsDouble(g);
    const Ext n = Ext(kmh) / (Ext(s.umfang) * Ext(Minuten) * Ext(MmJeKm)) * Ext(gangUebers);
    // Dividing by ten before rounding yields whole tens. At 100 km/h, 2000 mm and ratio 10.982 the
    // engine turns at 9151.7 rpm, which becomes 9150.
    return RoundEven((n / Ext(10.0L)).wert()) * 10;
}

// Engine speed lost when shifting up from gear i into gear i + 1 at the shift mark.
std::string Abfall(const Seite& s, std::size_t i) {
    // The bound is tested first, so gear 6 returns before an element past the end of g is read.
    if (i + 1 >= 6 || !Vorhanden(s, i) || !Vorhanden(s, i + 1)) return KeinWert;
    // Road speed stays the same during the shift, so the engine speed falls in the proportion of
    // the two ratios. From 10.982 to 7.938 at 7000 rpm: 7000 * (1 - 0.72282) gives a drop of 1940
    // rpm.
    const Ext abfall = Ext(s.marke) * (Ext(1.0L) - Ext(s.g[i + 1]) / Ext(s.g[i]));
    return IntToStr(RoundEven(abfall.wert()));
}

// The change in per cent from the unrounded ratios, two decimals as the finder shows it, with
// its direction in words: a higher overall ratio is a shorter gearing.
std::string Aenderung(const Seite& bezug, const Seite& neu, std::size_t i, char trenner) {
    // Also keeps the division below away from a reference gear whose shown ratio is zero.
    if (!Vorhanden(bezug, i) || !Vorhanden(neu, i)) return KeinWert;
    // Going from 38 to 40 teeth on the Kettenrad gives 40 / 38 - 1, so the cell reads "+5,26 %
    // kürzer".
    const long double prozent = ((Ext(neu.exakt[i]) - Ext(bezug.exakt[i])) / Ext(bezug.exakt[i]) * Ext(100.0L)).wert();
    const std::string betrag = FormatFixed(std::fabs(prozent), 2, trenner);
    // Decided on the rounded text: a change of 0.004 per cent prints as "0,00 %" with neither sign
    // nor direction, so no row claims a difference its digits do not show.
    if (betrag.find_first_of("123456789") == std::string::npos) return betrag + " %";
    return (prozent < 0 ? "-" : "+") + betrag + (prozent < 0 ? " % länger" : " % kürzer");
}

// The cells one side contributes to a row. A default one holds empty strings, which is what the
// table shows for B when there is none.
struct Spalten {
    std::string uebers, vmax, upm, abfall;
};

// Can throw EMathError from Drehzahl for an extreme typed speed; the caller in Vergleichen catches
// it and keeps the other cells.
Spalten SpaltenEinerSeite(const Seite& s, std::size_t i, double q, std::optional<long double> kmh) {
    if (!Vorhanden(s, i)) return {KeinWert, KeinWert, KeinWert, KeinWert};
    std::string upm = KeinWert;
    if (kmh) {
        const std::int64_t n = Drehzahl(*kmh, s, i, q);
        // Compares the value already rounded to 10 rpm, and strictly: with the red zone at 11000,
        // a computed 11004 shows as 11000 and gets no mark.
        upm = IntToStr(n) + (n > s.nRot ? RotMarke : "");
    }
    return {s.gText[i], IntToStr(Tempo(s.nRot, s, i, q)), upm, Abfall(s, i)};
}

// Name, file and tyre texts are filled in even for a side that failed, so headings and notes can
// still name it. Its chart speeds stay empty and gueltig is false.
SeitenWerte Werte(const VergleichsSeite& eingabe, const std::optional<Seite>& s, double q, Reifenquelle reifen) {
    SeitenWerte w;
    w.Name = eingabe.Name;
    w.Datei = eingabe.Datei;
    w.gueltig = s.has_value();
    w.Reifen = reifen;
    w.Reifengroesse = eingabe.Breite + "/" + eingabe.Hoehe + "-" + eingabe.Felge;
    if (!s) return w;
    w.Umfang = s->umfang;
    for (std::size_t i = 0; i < 6; ++i)
        if (Vorhanden(*s, i)) w.VDiagramm[i] = Tempo(DrehzahlDiagrammende, *s, i, q);
    w.Schaltpunkt = s->marke;
    w.RoterBereich = s->nRot;
    return w;
}

// A side computed, or the reason why not.
std::optional<Seite> Versuchen(const VergleichsSeite& seite, char trenner, std::string& fehler) {
    // An error already present, such as a slip that could not be read, stops the side here and
    // keeps its message.
    if (!fehler.empty()) return std::nullopt;
    try {
        Seite s = SeiteRechnen(seite, trenner);
        // Every figure of the columns, so that a fault shows here and not half way through a row.
        for (std::size_t i = 0; i < 6; ++i) {
            if (!Vorhanden(s, i)) continue;
            // The results of these calls are dropped; they run for the exception they may throw.
            // Drehzahl is not tried, since a fault there comes from the typed speed and should
            // blank one column, not the side.
            Tempo(s.nRot, s, i, 1.0);
            Tempo(DrehzahlDiagrammende, s, i, 1.0);
            Abfall(s, i);
        }
        return s;
    } catch (const Fehler& f) {
        fehler = f.what();
        return std::nullopt;
    }
}

// A typed speed: its value, or the reason in `fehler`.
std::optional<long double> Geschwindigkeit(const std::string& text, char trenner, const char* was,
                                           std::string& fehler) {
    // An empty text and one of spaces alone both land here and get a request for input instead of
    // a conversion message.
    if (text.find_first_not_of(' ') == std::string::npos) {
        fehler = std::string("Bitte eine ") + was + " eingeben.";
        return std::nullopt;
    }
    try {
        const long double wert = StrToFloat(text, trenner);
        // Zero passes; at 0 km/h the engine-speed column then shows 0.
        if (wert < 0) {
            fehler = std::string("Die ") + was + " kann nicht negativ sein.";
            return std::nullopt;
        }
        return wert;
    } catch (const EConvertError& f) {
        fehler = f.what();
        return std::nullopt;
    }
}

std::string Gross(std::string text) {
    // Changes ASCII letters alone. A text starting with an umlaut begins with a byte outside a to
    // z and is left as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

// Umfang stays empty, so a side from a file is computed on its own tyre size. The decimal
// separator must be the one later used for comparing, since these texts are parsed again.
VergleichsSeite SeiteAusDatensatz(const GelesenerDatensatz& gelesen, const std::string& datei, char trenner) {
    const TDatensatz& d = gelesen.datensatz;
    VergleichsSeite s;
    s.Name = d.Name;
    s.Datei = datei;
    s.Felge = IntToStr(d.Felge);
    s.Breite = IntToStr(d.Breite);
    s.Hoehe = IntToStr(d.Hoehe);
    s.Ritzel = IntToStr(d.Ritzel);
    s.Kettenrad = IntToStr(d.Kettenrad);
    s.Primaer = FloatToStr(d.Primaer, trenner);
    for (std::size_t i = 0; i < 6; ++i) s.Gaenge[i] = FloatToStr(d.Gang[i], trenner);
    s.Schaltpunkt = IntToStr(gelesen.vollstaendig ? d.Schaltpunkt : ErsatzSchaltpunkt);
    s.RoterBereich = IntToStr(gelesen.vollstaendig ? d.RoterBereich : ErsatzRoterBereich);
    return s;
}

// Failures of a side are kept per side and those of the typed speeds per field, so one bad input
// leaves the other columns filled.
VergleichsErgebnis Vergleichen(const VergleichsEingabe& e, const Regionaleinstellungen& regional) {
    const char trenner = regional.dezimaltrenner;
    VergleichsErgebnis r;
    r.GangSichtbar = e.GangSichtbar;
    r.Schlupf = e.Schlupf;
    r.Tempo = e.Tempo;
    r.Drehzahl = e.Drehzahl;

    // Slip feeds both sides.
    double q = 1;
    try {
        const std::int32_t schlupf = StrToInt(e.Schlupf);
        // A slip of "3" gives q = 0.97; q stays 1 when the text cannot be read.
        q = AlsDouble(Ext(1.0L) - Ext(schlupf) / Ext(100.0L));
    } catch (const Fehler& f) {
        // Setting the reason for both sides before they are computed makes Versuchen skip them, so
        // neither shows numbers based on a slip of nothing.
        r.FehlerA = f.what();
        if (e.B) r.FehlerB = f.what();
    }
    r.Herkunft = e.Herkunft;
    // The tyre has to be replaced before B is computed and described, so that its circumference
    // and its notes come from the same data.
    const std::optional<VergleichsSeite> seiteB = BWieGerechnet(e);
    const std::optional<Seite> a = Versuchen(e.A, trenner, r.FehlerA);
    std::optional<Seite> b;
    if (seiteB) b = Versuchen(*seiteB, trenner, r.FehlerB);
    const std::optional<long double> kmh = Geschwindigkeit(e.Tempo, trenner, "Geschwindigkeit", r.FehlerTempo);
    const std::optional<long double> upm = Geschwindigkeit(e.Drehzahl, trenner, "Drehzahl", r.FehlerDrehzahl);

    const auto quelle = [](const VergleichsSeite& s) {
        return s.Umfang.empty() ? Reifenquelle::EigenerReifen : Reifenquelle::Getippt;
    };
    r.A = Werte(e.A, a, q, quelle(e.A));
    // VonA has to be decided from the tick box: once A's tyre is copied in, the side alone looks
    // like one with its own or a typed circumference.
    if (seiteB) r.B = Werte(*seiteB, b, q, e.UmfangAFuerB ? Reifenquelle::VonA : quelle(*seiteB));
    const auto spalten = [&](const std::optional<Seite>& s, std::size_t i) -> Spalten {
        if (!s) return {KeinWert, KeinWert, KeinWert, KeinWert};
        try {
            return SpaltenEinerSeite(*s, i, q, kmh);
        } catch (const EMathError& f) {
            // No engine speed for the typed speed (a zero circumference, a speed too large).
            if (r.FehlerTempo.empty()) r.FehlerTempo = f.what();
            // The failure concerns the typed speed, so the engine-speed cell alone turns into a
            // dash. The first such message is kept; later gears do not overwrite it.
            return {s->gText[i], IntToStr(Tempo(s->nRot, *s, i, q)), KeinWert, Abfall(*s, i)};
        }
    };
    // The road-speed cell for the typed engine speed. An arithmetic fault gives a dash here
    // without a message.
    const auto tempo = [&](const std::optional<Seite>& s, std::size_t i) -> std::string {
        if (!s || !upm || !Vorhanden(*s, i)) return KeinWert;
        try {
            return IntToStr(Tempo(*upm, *s, i, q));
        } catch (const EMathError&) {
            return KeinWert;
        }
    };
    for (std::size_t i = 0; i < 6; ++i) {
        // A hidden gear gets no row, so a position in zeilen is not a gear number; readers must
        // use the row's gang.
        if (!e.GangSichtbar[i]) continue;
        const Spalten sa = spalten(a, i);
        const Spalten sb = e.B ? spalten(b, i) : Spalten{};
        // A kept B is the state the rider changed from: the change is A's against it.
        const bool gegenB = e.Herkunft != BHerkunft::Datei;
        // Without B the cell is empty, and with a side that failed it is a dash. Aenderung takes
        // the reference first, so the argument order decides the sign.
        const std::string aenderung = !e.B            ? ""
                                      : !(a && b)     ? KeinWert
                                      : gegenB        ? Aenderung(*b, *a, i, trenner)
                                                      : Aenderung(*a, *b, i, trenner);
        // The cells must follow the order of Spaltentitel, because the heading and the value are
        // matched by index.
        VergleichsZeile zeile{static_cast<int>(i) + 1,
                              {IntToStr(static_cast<std::int64_t>(i) + 1), sa.uebers, sb.uebers, aenderung, sa.vmax,
                               sb.vmax, sa.upm, sb.upm, sa.abfall, sb.abfall},
                              {tempo(a, i), e.B ? tempo(b, i) : ""},
                              {}};
        for (std::size_t s : {std::size_t{6}, std::size_t{7}}) {
            const std::string& z = zeile.zellen[s];
            // Cells 6 and 7 are the two engine-speed columns. The flag is read from the last byte
            // of the text, so RotMarke has to remain a single byte and stand at the end.
            zeile.ueberRot[s] = !z.empty() && z.back() == *RotMarke;
            r.ueberRot = r.ueberRot || zeile.ueberRot[s];
        }
        r.zeilen.push_back(std::move(zeile));
    }
    return r;
}

// Works on a copy, so the caller's B keeps its own tyre and gets it back when the tick is removed.
// An empty circumference of A is copied too, which makes B use A's rim, width and aspect.
std::optional<VergleichsSeite> BWieGerechnet(const VergleichsEingabe& e) {
    std::optional<VergleichsSeite> b = e.B;
    if (b && e.UmfangAFuerB) {
        b->Felge = e.A.Felge;
        b->Breite = e.A.Breite;
        b->Hoehe = e.A.Hoehe;
        b->Umfang = e.A.Umfang;
    }
    return b;
}

std::string Aenderungsrichtung(BHerkunft herkunft) {
    switch (herkunft) {
        case BHerkunft::Gemerkt: return "A gegenüber B (gemerkt): + = kürzer, - = länger übersetzt";
        case BHerkunft::DateiVonA: return "A gegenüber B (gespeichert): + = kürzer, - = länger übersetzt";
        case BHerkunft::Datei: break;
    }
    return "B gegenüber A: + = kürzer, - = länger übersetzt";
}

std::string GemerktTitel(const std::string& titelA, const std::string& uhrzeit) {
    // An untitled A kept at 14:05 becomes "A (gemerkt 14:05)".
    return (titelA.empty() ? std::string("A") : titelA) + " (gemerkt " + uhrzeit + ")";
}

Farbe Gangtextfarbe(int gang) {
    if (gang == 1) return Farbe{0, 120, 130};  // a dark cyan: 4,9 : 1 on the button grey
    // Needs a gear from 1 to 6; a 0 would wrap round to a huge index.
    return Gangfarben[static_cast<std::size_t>(gang - 1)];
}

// Returns five lines in a fixed order, followed by up to three more for the red mark and for
// failed sides. Callers that place them must allow for a varying count.
std::vector<std::string> Erlaeuterungen(const VergleichsErgebnis& r) {
    // The member pointer lets one helper write both the red zone and the shift mark, with B added
    // when there is one.
    const auto beide = [&r](std::int32_t SeitenWerte::*feld) {
        const auto wert = [feld](const SeitenWerte& s) { return s.gueltig ? IntToStr(s.*feld) + " U/min" : KeinWert; };
        std::string text = "A " + wert(r.A);
        if (r.B) text += ", B " + wert(*r.B);
        return text;
    };
    const auto reifen = [](const SeitenWerte& s, bool seiteB) -> std::string {
        if (!s.gueltig) return KeinWert;
        const std::string mm = ", " + IntToStr(s.Umfang) + " mm";
        switch (s.Reifen) {
            case Reifenquelle::VonA: return "mit dem Umfang von A" + mm;
            case Reifenquelle::Getippt: return (seiteB ? "eigener Umfang (gemerkt)" : "Umfang getippt") + mm;
            case Reifenquelle::EigenerReifen: break;
        }
        // B is told apart by "eigener Reifen" in front of the size, since it could also have been
        // riding on A's tyre.
        return (seiteB ? "eigener Reifen " : "") + s.Reifengroesse + mm;
    };
    std::vector<std::string> zeilen = {
        "Änderung " + Aenderungsrichtung(r.Herkunft),
        "Vmax: km/h bei Beginn des roten Bereichs, " + beide(&SeitenWerte::RoterBereich) +
            ", Gänge 4 bis 6 mit " + r.Schlupf + "% Schlupf",
        (r.FehlerTempo.empty() ? "U/min: Drehzahl bei " + r.Tempo + " km/h, auf 10 U/min gerundet"
                               : "U/min: keine Werte – " + r.FehlerTempo) +
            (r.FehlerDrehzahl.empty() ? "; km/h: Geschwindigkeit bei " + r.Drehzahl + " U/min"
                                      : "; km/h: keine Werte – " + r.FehlerDrehzahl),
        "Abfall: Drehzahlabfall beim Hochschalten an der Schaltmarke, " +
            beide(&SeitenWerte::Schaltpunkt),
        "Reifen: A " + reifen(r.A, false) + (r.B ? "; B " + reifen(*r.B, true) : ""),
    };
    // The star is explained just when some engine-speed cell carries it.
    if (r.ueberRot) zeilen.push_back(std::string(RotMarke) + " Drehzahl über dem roten Bereich");
    if (!r.FehlerA.empty()) zeilen.push_back("A ohne Werte: " + Gross(r.FehlerA));
    if (r.B && !r.FehlerB.empty()) zeilen.push_back("B ohne Werte: " + Gross(r.FehlerB));
    return zeilen;
}

}  // namespace tarvolin
