#include "core/gear/berechnung.h"

#include <limits>

#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

// rpm x mm per revolution x 60 x 1e-6 = km/h; the chart's right end lies at 15960 rpm.
constexpr long double Minuten = 60.0L;
constexpr long double MmJeKm = 1e-6L;
constexpr long double DrehzahlDiagrammende = 15960.0L;

constexpr bool MitSchlupf(int gang) { return gang >= 4; }  // gears 4..6 carry the slip factor

// Road speed of a gear at an engine speed, every operation checked, left to right as written.
std::int64_t Tempo(long double drehzahl, long double uebersetzung, std::int32_t umfang, bool schlupf, double q) {
    Ext v = Ext(drehzahl) / Ext(uebersetzung) * Ext(umfang) * Ext(Minuten) * Ext(MmJeKm);
    if (schlupf) v = v * Ext(q);
    return RoundEven(v.wert());
}

}  // namespace

std::int32_t Reifenumfang(double felge, double breite, double hoeheAnteil) {
    const Ext umfang = Ext(Pi) * (Ext(2.0L) * Ext(breite) * Ext(hoeheAnteil) + Ext(25.4L) * Ext(felge));
    // The result lands in a 32-bit field: a value past its range is no circumference at all.
    const std::int64_t gerundet = RoundEven(umfang.wert());
    if (gerundet < std::numeric_limits<std::int32_t>::min() || gerundet > std::numeric_limits<std::int32_t>::max())
        throw EInvalidOp();
    return static_cast<std::int32_t>(gerundet);
}

TErgebnis Berechnen(const TEingabe& eingabe, TGetriebeZustand& zustand, const Regionaleinstellungen& regional,
                    TErgebnisAnzeige& anzeige) {
    const char trenner = regional.dezimaltrenner;
    TErgebnis ergebnis;

    // 1. slip factor
    const std::int32_t schlupf = StrToInt(eingabe.Schlupf);
    zustand.Q = AlsDouble(Ext(1.0L) - Ext(schlupf) / Ext(100.0L));

    // 2. engine speed of the top-speed column
    const std::int32_t nRot = StrToInt(eingabe.RoterBereich);

    // 3. tyre, each value stored as soon as it is read
    zustand.Felge = AlsDouble(StrToFloat(eingabe.Felge, trenner));
    zustand.Breite = AlsDouble(StrToFloat(eingabe.Breite, trenner));
    zustand.HoeheAnteil = AlsDouble(Ext(StrToFloat(eingabe.Hoehe, trenner)) / Ext(100.0L));

    // 4. circumference, typed or computed
    if (eingabe.CB_Edit) {
        zustand.Umfang = StrToInt(eingabe.Umfang);
    } else {
        zustand.Umfang = Reifenumfang(zustand.Felge, zustand.Breite, zustand.HoeheAnteil);
        anzeige.Umfang(IntToStr(zustand.Umfang));
    }
    ergebnis.Umfang = zustand.Umfang;

    // 5., 6. sprockets and primary ratio
    zustand.Ritzel = StrToInt(eingabe.Ritzel);
    zustand.Kettenrad = StrToInt(eingabe.Kettenrad);
    zustand.Primaer = AlsDouble(StrToFloat(eingabe.Primaer, trenner));

    // 7. secondary ratio
    zustand.Sekundaer = AlsDouble(Ext(zustand.Kettenrad) / Ext(zustand.Ritzel));
    ergebnis.Sekundaer = zustand.Sekundaer;
    anzeige.Sekundaer(FormatFixed(zustand.Sekundaer, 3, trenner));

    // 8. overall ratios; from here on each gear's ratio is the number its panel shows
    std::array<long double, 6> g{};
    for (int i = 0; i < 6; ++i) {
        const long double gang = StrToFloat(eingabe.Gaenge[static_cast<std::size_t>(i)], trenner);
        const Ext gesamt = Ext(gang) * (Ext(zustand.Primaer) * Ext(zustand.Sekundaer));
        const std::string text = FormatFixed(gesamt.wert(), 3, trenner);
        anzeige.GesUebers(i + 1, text);
        g[static_cast<std::size_t>(i)] = StrToFloat(text, trenner);
        // The shown number is kept as a double: one beyond its range overflows there. The panel's
        // own text is no invalid number.
        AlsDouble(Ext(g[static_cast<std::size_t>(i)]));
        ergebnis.GesUebers[static_cast<std::size_t>(i)] = StrToDouble(text, trenner);
    }

    // 9. chosen gear, compared as text; any other text keeps the ratio of the last valid choice
    static constexpr const char* Gangtexte[6] = {"1", "2", "3", "4", "5", "6"};
    for (int k = 1; k <= 6; ++k) {
        if (eingabe.Gang != Gangtexte[k - 1]) continue;
        const Ext gk = Ext(g[static_cast<std::size_t>(k - 1)]);
        zustand.GangUebers = MitSchlupf(k) ? AlsDouble(gk * ((Ext(1.0L) - Ext(zustand.Q)) + Ext(1.0L)))
                                           : AlsDouble(gk);
        break;
    }
    ergebnis.GangUebers = zustand.GangUebers;

    // 10. road speed in the chosen gear
    const std::int32_t drehzahl = StrToInt(eingabe.Drehzahl);
    zustand.Geschwindigkeit = Tempo(drehzahl, zustand.GangUebers, zustand.Umfang, false, zustand.Q);
    ergebnis.Geschwindigkeit = zustand.Geschwindigkeit;
    anzeige.Geschwindigkeit(IntToStr(zustand.Geschwindigkeit));

    // 11. speeds at the chart's right end
    for (int i = 1; i <= 6; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        zustand.VDiagramm[index] = Tempo(DrehzahlDiagrammende, g[index], zustand.Umfang, MitSchlupf(i), zustand.Q);
    }
    ergebnis.VDiagramm = zustand.VDiagramm;

    // 12. top speeds at the start of the red zone
    for (int i = 1; i <= 6; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        ergebnis.Vmax[index] = Tempo(nRot, g[index], zustand.Umfang, MitSchlupf(i), zustand.Q);
        anzeige.Vmax(i, IntToStr(ergebnis.Vmax[index]));
    }
    return ergebnis;
}

}  // namespace tarvolin
