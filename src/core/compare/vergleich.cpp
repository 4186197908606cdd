#include "core/compare/vergleich.h"

#include "core/gear/berechnung.h"
#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

constexpr long double Minuten = 60.0L;
constexpr long double MmJeKm = 1e-6L;
constexpr long double DrehzahlDiagrammende = 15960.0L;

constexpr bool MitSchlupf(int gang) { return gang >= 4; }  // the main window's rule: gears 4..6

// One side parsed and computed up to the overall ratios, as the main window's steps 3 to 8 do.
struct Seite {
    std::int32_t nRot = 0, marke = 0, umfang = 0;
    std::array<long double, 6> g{};  // overall ratio as shown; 0 marks a missing gear
    std::array<std::string, 6> gText;
};

Seite SeiteRechnen(const VergleichsSeite& s, const VergleichsEingabe& e, char trenner) {
    Seite r;
    r.nRot = StrToInt(s.RoterBereich);
    const double felge = AlsDouble(StrToFloat(s.Felge, trenner));
    const double breite = AlsDouble(StrToFloat(s.Breite, trenner));
    const double hoeheAnteil = AlsDouble(Ext(StrToFloat(s.Hoehe, trenner)) / Ext(100.0L));
    r.umfang = e.CB_Edit ? StrToInt(e.Umfang) : Reifenumfang(felge, breite, hoeheAnteil);
    const std::int32_t ritzel = StrToInt(s.Ritzel);
    const std::int32_t kettenrad = StrToInt(s.Kettenrad);
    const double primaer = AlsDouble(StrToFloat(s.Primaer, trenner));
    const double sekundaer = AlsDouble(Ext(kettenrad) / Ext(ritzel));
    for (std::size_t i = 0; i < 6; ++i) {
        const long double gang = StrToFloat(s.Gaenge[i], trenner);
        r.gText[i] = FormatFixed((Ext(gang) * (Ext(primaer) * Ext(sekundaer))).wert(), 3, trenner);
        r.g[i] = StrToFloat(r.gText[i], trenner);
    }
    r.marke = StrToInt(s.Schaltpunkt);
    return r;
}

bool Vorhanden(const Seite& s, std::size_t i) { return s.g[i] != 0.0L; }

// Road speed of gear i (0-based) at an engine speed, as the main window's steps 11 and 12.
std::int64_t Tempo(long double drehzahl, const Seite& s, std::size_t i, double q) {
    Ext v = Ext(drehzahl) / Ext(s.g[i]) * Ext(s.umfang) * Ext(Minuten) * Ext(MmJeKm);
    if (MitSchlupf(static_cast<int>(i) + 1)) v = v * Ext(q);
    return RoundEven(v.wert());
}

// Engine speed at a road speed, the inverse of the main window's step 10: gears 4..6 carry the
// ratio stretched by the slip. Rounded to 10 rpm, finer than any rev counter shows.
std::int64_t Drehzahl(long double kmh, const Seite& s, std::size_t i, double q) {
    const Ext g(s.g[i]);
    const double gangUebers =
        MitSchlupf(static_cast<int>(i) + 1) ? AlsDouble(g * ((Ext(1.0L) - Ext(q)) + Ext(1.0L))) : AlsDouble(g);
    const Ext n = Ext(kmh) / (Ext(s.umfang) * Ext(Minuten) * Ext(MmJeKm)) * Ext(gangUebers);
    return RoundEven((n / Ext(10.0L)).wert()) * 10;
}

// Engine speed lost when shifting up from gear i into gear i + 1 at the shift mark.
std::string Abfall(const Seite& s, std::size_t i) {
    if (i + 1 >= 6 || !Vorhanden(s, i) || !Vorhanden(s, i + 1)) return KeinWert;
    const Ext abfall = Ext(s.marke) * (Ext(1.0L) - Ext(s.g[i + 1]) / Ext(s.g[i]));
    return IntToStr(RoundEven(abfall.wert()));
}

// B against A in per cent, one decimal, the sign always shown unless the change is nil.
std::string Aenderung(const Seite& a, const Seite& b, std::size_t i, char trenner) {
    if (!Vorhanden(a, i) || !Vorhanden(b, i)) return KeinWert;
    const Ext prozent = (Ext(b.g[i]) - Ext(a.g[i])) / Ext(a.g[i]) * Ext(100.0L);
    std::string text = FormatFixed(prozent.wert(), 1, trenner);
    if (text.front() != '-' && text.find_first_of("123456789") != std::string::npos) text.insert(0, "+");
    return text + " %";
}

struct Spalten {
    std::string uebers, vmax, upm, abfall;
};

Spalten SpaltenEinerSeite(const Seite& s, std::size_t i, double q, long double kmh) {
    if (!Vorhanden(s, i)) return {KeinWert, KeinWert, KeinWert, KeinWert};
    return {s.gText[i], IntToStr(Tempo(s.nRot, s, i, q)), IntToStr(Drehzahl(kmh, s, i, q)), Abfall(s, i)};
}

SeitenWerte Werte(const VergleichsSeite& eingabe, const Seite& s, double q) {
    SeitenWerte w;
    for (std::size_t i = 0; i < 6; ++i)
        if (Vorhanden(s, i)) w.VDiagramm[i] = Tempo(DrehzahlDiagrammende, s, i, q);
    w.Schaltpunkt = s.marke;
    w.RoterBereich = s.nRot;
    w.Name = eingabe.Name;
    w.Datei = eingabe.Datei;
    return w;
}

}  // namespace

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

VergleichsErgebnis Vergleichen(const VergleichsEingabe& e, const Regionaleinstellungen& regional) {
    const char trenner = regional.dezimaltrenner;
    const std::int32_t schlupf = StrToInt(e.Schlupf);
    const double q = AlsDouble(Ext(1.0L) - Ext(schlupf) / Ext(100.0L));
    const Seite a = SeiteRechnen(e.A, e, trenner);
    const std::optional<Seite> b = e.B ? std::optional(SeiteRechnen(*e.B, e, trenner)) : std::nullopt;
    const long double kmh = StrToFloat(e.Tempo, trenner);

    VergleichsErgebnis r;
    r.GangSichtbar = e.GangSichtbar;
    r.Schlupf = e.Schlupf;
    r.Tempo = e.Tempo;
    r.A = Werte(e.A, a, q);
    if (b) r.B = Werte(*e.B, *b, q);
    for (std::size_t i = 0; i < 6; ++i) {
        if (!e.GangSichtbar[i]) continue;
        const Spalten sa = SpaltenEinerSeite(a, i, q, kmh);
        const Spalten sb = b ? SpaltenEinerSeite(*b, i, q, kmh) : Spalten{};
        const std::string aenderung = b ? Aenderung(a, *b, i, trenner) : "";
        r.zeilen.push_back({static_cast<int>(i) + 1,
                            {IntToStr(static_cast<std::int64_t>(i) + 1), sa.uebers, sb.uebers, aenderung, sa.vmax,
                             sb.vmax, sa.upm, sb.upm, sa.abfall, sb.abfall}});
    }
    return r;
}

std::vector<std::string> Erlaeuterungen(const VergleichsErgebnis& r) {
    const auto beide = [&r](std::int32_t SeitenWerte::*feld) {
        std::string text = "A " + IntToStr(r.A.*feld) + " U/min";
        if (r.B) text += ", B " + IntToStr((*r.B).*feld) + " U/min";
        return text;
    };
    return {
        "Vmax: km/h bei Beginn des roten Bereichs, " + beide(&SeitenWerte::RoterBereich) +
            ", Gänge 4 bis 6 mit " + r.Schlupf + "% Schlupf",
        "U/min: Drehzahl bei " + r.Tempo + " km/h, auf 10 U/min gerundet",
        "Abfall: Drehzahlabfall beim Hochschalten an der Schaltmarke, " +
            beide(&SeitenWerte::Schaltpunkt),
    };
}

}  // namespace tarvolin
