/*
 * Turns a computed result into the texts of the result list and the shift table. Rounding happens
 * on the way into the text, so the result itself keeps its full precision. Captions and values are
 * matched by position only: the value array in Ergebniszeilen has to follow the order of
 * Ergebnistitel, and the cells in Schaltzeilen that of Schalttitel. A value that was not reached
 * becomes the dash NichtErreicht instead of a zero. The help text on the model is kept here as
 * well.
 */
#include "core/fahrleistung/fahrleistungstexte.h"

#include <cmath>
#include <cstdint>

#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

// llround takes halves away from zero, so 99.5 is shown as 100.
std::string Ganz(double wert) { return IntToStr(static_cast<std::int64_t>(std::llround(wert))); }

// An empty optional means the speed or distance was not reached, which differs from a time of
// zero.
std::string Zeit(const std::optional<double>& t, char trenner) {
    return t ? Sekundentext(*t, trenner) : std::string(NichtErreicht);
}

}  // namespace

// Works in whole numbers after a single rounding: 1116.05 s becomes 111605 hundredths, split into
// 1116 and 5, and gives "1116,05" with a comma as separator.
std::string Sekundentext(double sekunden, char trenner) {
    // whole hundredths: five significant digits would drop the second decimal from 1000 s on
    const std::int64_t hundertstel = std::llround(sekunden * 100);
    // The sign is taken off first and put back in front as text. For -0.25 s the whole part is 0,
    // so its minus would otherwise be lost, and the remainder of a negative number would carry a
    // sign of its own behind the separator.
    const std::int64_t betrag = hundertstel < 0 ? -hundertstel : hundertstel;
    const std::string rest = IntToStr(betrag % 100);
    // The remainder is padded to two digits; without the zero, 5 hundredths would read as 5
    // tenths.
    return (hundertstel < 0 ? "-" : "") + IntToStr(betrag / 100) + trenner + (rest.size() < 2 ? "0" : "") + rest;
}

// Returns a string literal: it lives as long as the program and must not be freed. The figures in
// it (slip in gears 4 to 6, step widths, the 36000 s limit, the thresholds of the gearing hint)
// are plain text and not tied to the constants of the calculation, so a change to the model has to
// be carried over here by hand.
const char* Modellbeschreibung() {
    return "Fahrleistung: so wird gerechnet\n\n"
           "Zugkraft am Hinterrad im Gang k bei der Motordrehzahl n: F = M(n) · i_k · η / r. "
           "i_k ist die Gesamtübersetzung, wie das Hauptfenster sie zeigt, r = Reifenumfang / 2π, "
           "η der Wirkungsgrad des Antriebs (bei einer am Hinterrad gemessenen Kurve 1, denn sie enthält "
           "die Verluste schon). M ist zwischen den Punkten der Motorkurve linear; außerhalb der Kurve und "
           "über der Drehzahlgrenze (dem kleineren Wert aus rotem Bereich und letztem Kurvenpunkt) gibt es "
           "keine Zugkraft.\n\n"
           "Geschwindigkeit bei n wie in der Spalte der Höchstgeschwindigkeiten des Hauptfensters: "
           "n / i_k · Reifenumfang, der Schlupf zählt nur im 4. bis 6. Gang.\n\n"
           "Fahrwiderstand: F_R = m · g · c_R + ½ · ρ · cw·A · v², g = 9,81 m/s².\n\n"
           "Bewegung: m · dv/dt = min(F, m · a_max · g) − F_R (a_max ist die Traktionsgrenze, falls "
           "angegeben). Gerechnet wird mit dem klassischen Runge-Kutta-Verfahren vierter Ordnung in festen "
           "Schritten (25 ms, im letzten Gang 100 ms); Schaltpunkte, Schaltende und Drehzahlgrenze beenden "
           "einen Schritt genau an ihrer Stelle. Die Zeiten stimmen auf 0,01 s.\n\n"
           "Anfahren im 1. Gang: unterhalb der Geschwindigkeit des untersten Kurvenpunkts schleift die "
           "Kupplung, die Zugkraft ist die des 1. Gangs an diesem Punkt.\n\n"
           "Schalten: vom Gang k in den Gang k+1 bei der Geschwindigkeit, bei der die Zugkraft von k+1 die "
           "von k erreicht (bester Schaltpunkt), oder an der Drehzahlgrenze, wenn die früher kommt. Während "
           "der Schaltzeit wirkt keine Zugkraft. Landet die Drehzahl nach dem Schalten unter der Kurve, "
           "schleift die Kupplung wie beim Anfahren.\n\n"
           "Gerade: Beginn mit der Einfahrgeschwindigkeit im Gang mit der meisten Zugkraft, Ende nach ihrer "
           "Länge. Liegt die Einfahrt über der Höchstgeschwindigkeit, wird das Motorrad langsamer. Im "
           "letzten Gang hält der Begrenzer die Drehzahlgrenze.\n\n"
           "Höchstgeschwindigkeit: die höchste Geschwindigkeit, bei der die Zugkraft des besten Gangs den "
           "Widerstand noch erreicht, begrenzt durch Drehzahl oder durch Leistung (oder durch die "
           "Traktionsgrenze, wenn sie den Widerstand nicht mehr deckt).\n\n"
           "Startdrehzahl (wahlweise): beim Anfahren schleift die Kupplung bei dieser Drehzahl statt am "
           "untersten Kurvenpunkt, bis der 1. Gang sie erreicht. Tempobegrenzer (wahlweise): die "
           "Geschwindigkeit endet dort, das Motorrad hält sie. Leer gelassen gilt das Modell oben.\n\n"
           "Eine am Hinterrad gemessene Kurve enthält die Verluste schon: der Wirkungsgrad ist dann "
           "gesperrt.\n\n"
           "Hinweis zur Übersetzung: jedes Paar aus den Bereichen der Ritzelsuche (mit der heutigen Kette "
           "des Kettenrechners nur die Paare, für die eine Kette mit höchstens 20 mm Achsverschiebung passt) "
           "wird mit dem Modell bis zu seiner Höchstgeschwindigkeit gerechnet, mit den Übersetzungen, die das "
           "Hauptfenster mit diesem Paar zeigen würde. Bringt das schnellste Paar mindestens 2 km/h (wie "
           "angezeigt, ganze km/h) mehr als das heutige, wird es vorgeschlagen: länger oder kürzer übersetzt, "
           "mit beiden Geschwindigkeiten, dem Gewinn und der Drehzahl, bei der es sie erreicht; „an der "
           "Drehzahlgrenze“ nur, wenn es sie dort erreicht. Unter gleich schnellen Paaren gilt das mit der "
           "kleinsten Änderung der Übersetzung, dann das mit dem heutigen Ritzel. Hilft kein Paar, endet die Höchstgeschwindigkeit aber an der "
           "Drehzahlgrenze mit mehr als 10 % Zugkraft über dem Widerstand, steht das da.\n\n"
           "Die Fahrt wird bis zum Ziel gerechnet; ändert sich die Geschwindigkeit nicht mehr, wird der Rest "
           "der Strecke mit ihr gerechnet. Nach 36000 s bricht sie ab und sagt es.";
}

// Rounds to tens before making the text: 8746 gives 874.6, then 875, then "8750".
std::string DrehzahlText(double drehzahl) { return Ganz(std::round(drehzahl / 10) * 10); }

std::vector<Ergebniszeile> Ergebniszeilen(const Fahrleistungsergebnis& r, char trenner) {
    // Gear 0 marks a result without a top speed; its speed and engine speed then mean nothing, so
    // all three rows show the dash.
    const bool hoechst = r.Hoechst.Gang > 0;
    // The top speed is held in m/s and is converted before rounding; rounding first would make the
    // shown km/h wrong by up to nearly 2.
    const std::string werte[8] = {
        hoechst ? Ganz(r.Hoechst.Tempo * KmhJeMs) : NichtErreicht,
        hoechst ? std::to_string(r.Hoechst.Gang) : NichtErreicht,
        hoechst ? DrehzahlText(r.Hoechst.Drehzahl) : NichtErreicht,
        Zeit(r.Zeit0bis100, trenner),
        Zeit(r.Zeit0bis200, trenner),
        Zeit(r.Zeit400m, trenner),
        Zeit(r.GeradeZeit, trenner),
        r.GeradeTempo ? Ganz(*r.GeradeTempo) : NichtErreicht};
    std::vector<Ergebniszeile> zeilen;
    // Pairs by index, so a new caption in Ergebnistitel needs its value at the same place in the
    // array above and a larger array.
    for (std::size_t i = 0; i < Ergebnistitel.size(); ++i) zeilen.push_back({Ergebnistitel[i], werte[i]});
    return zeilen;
}

// Names a single cause. The speed limiter is asked first; Fahrmodell clears the engine speed and
// traction flags when it applies. Power is what remains when no flag is set: the thrust curve then
// meets the resistance before the rev limit.
std::string Begrenzung(const Fahrleistungsergebnis& r) {
    if (r.Hoechst.Gang == 0) return {};
    if (r.Hoechst.DurchTempobegrenzer) return "begrenzt durch den Tempobegrenzer";
    if (r.Hoechst.DurchTraktion) return "begrenzt durch die Traktionsgrenze";
    return r.Hoechst.DurchDrehzahl ? "begrenzt durch Drehzahl" : "begrenzt durch Leistung";
}

// One row per shift in the order of the result; the list is empty when there is no shift, for
// example with a single gear. Road speed is given once, as it is the same for both engine speeds
// of a shift.
std::vector<std::array<std::string, 5>> Schaltzeilen(const Fahrleistungsergebnis& r) {
    std::vector<std::array<std::string, 5>> zeilen;
    for (const Schaltpunkt& s : r.Schaltpunkte)
        zeilen.push_back({std::to_string(s.VonGang) + " → " + std::to_string(s.NachGang), DrehzahlText(s.Drehzahl),
                          Ganz(s.Tempo * KmhJeMs), DrehzahlText(s.DrehzahlNach),
                          s.Grund == Schaltgrund::Zugkraft ? "Zugkräfte gleich" : "Drehzahlgrenze"});
    return zeilen;
}

}  // namespace tarvolin
