// Reads bikes as tests/core/fahrleistung/hinweis_unabhaengig.py writes them on standard input and
// prints each one's top speed and gearing hint: the program's side of the independent check.
#include <charconv>
#include <iostream>
#include <stdexcept>
#include <string>

#include "core/fahrleistung/fahrleistung.h"

namespace {

// Turns a stream of whitespace-separated words into one calculation per case. main collects the
// blocks between "fall" and "ende" into an input and a drive setup, and every number passes
// through Lesen and Zahl, which throw on a missing or malformed one. After "ende" the setup is
// converted to a drive and the whole input is checked; only then is it calculated and printed. The
// first error ends the run with exit code 1.
double Zahl(const std::string& s) {
    double w = 0;
    const auto [p, fehler] = std::from_chars(s.data(), s.data() + s.size(), w);
    // from_chars stops at the first character it cannot use without calling that an error, so the
    // end pointer is compared too: "1,5" would otherwise pass as 1.
    if (fehler != std::errc() || p != s.data() + s.size()) throw std::runtime_error("keine Zahl: " + s);
    return w;
}

double Lesen() {
    std::string s;
    if (!(std::cin >> s)) throw std::runtime_error("Eingabe zu kurz");
    return Zahl(s);
}

// The text form has six decimals, so 0.5 becomes "0.500000", while the value keeps its full
// precision.
tarvolin::Feldwert Feld(double wert) { return {std::to_string(wert), wert}; }

}  // namespace

int main() {
    using namespace tarvolin;
    try {
        std::string wort, name;
        while (std::cin >> wort) {
            if (wort != "fall") throw std::runtime_error("„fall“ erwartet: " + wort);
            std::cin >> name;
            // New for each case, so curve points and optional blocks do not carry over from the
            // previous one.
            Fahrleistungseingabe e;
            Aufbau a;
            while (std::cin >> wort && wort != "ende") {
                if (wort == "kurve") {
                    const auto n = static_cast<std::size_t>(Lesen());
                    std::string bezug;
                    std::cin >> bezug;
                    e.Kurve.Bezug = bezug == "hinterrad" ? Messort::Hinterrad : Messort::Kurbelwelle;
                    for (std::size_t i = 0; i < n; ++i) {
                        const double drehzahl = Lesen();
                        e.Kurve.Punkte.push_back({drehzahl, Lesen()});
                    }
                } else if (wort == "fahrzeug") {
                    Fahrzeug& f = e.Fahrzeugdaten;
                    // The comma operator evaluates left to right, so the numbers are taken from
                    // the input in exactly this order; as function arguments they would have no
                    // fixed order.
                    f.Masse = Lesen(), f.CwA = Lesen(), f.Rollwiderstand = Lesen(), f.Wirkungsgrad = Lesen();
                    f.Luftdichte = Lesen(), f.Schaltzeit = Lesen();
                } else if (wort == "antrieb") {
                    a.Umfang = Feld(Lesen());
                    a.Schlupf = Feld(Lesen());
                    a.RoterBereich = Feld(Lesen());
                    a.Primaer = Feld(Lesen());
                    // The input must hold as many numbers here as a.Gaenge has elements; with one
                    // fewer, the last gear would swallow the number meant for Ritzel.
                    for (Feldwert& g : a.Gaenge) g = Feld(Lesen());
                    a.Ritzel = Feld(Lesen());
                    a.Kettenrad = Feld(Lesen());
                } else if (wort == "bereich") {
                    e.RitzelVon = static_cast<int>(Lesen()), e.RitzelBis = static_cast<int>(Lesen());
                    e.KettenradVon = static_cast<int>(Lesen()), e.KettenradBis = static_cast<int>(Lesen());
                } else if (wort == "kette") {
                    HeutigeKette k;
                    k.glieder = Lesen(), k.gliedlaenge = Lesen(), k.durchhang = Lesen();
                    e.Kette = k;
                } else {
                    throw std::runtime_error("unbekannt: " + wort);
                }
            }
            const auto antrieb = AntriebAusAufbau(a);
            // The error text has to be ruled out first, because std::get<Antrieb> throws when the
            // variant holds the string.
            if (const auto* fehler = std::get_if<std::string>(&antrieb)) throw std::runtime_error(name + ": " + *fehler);
            e.Getriebe = std::get<Antrieb>(antrieb);
            e.Ritzel = static_cast<int>(*a.Ritzel.Wert);
            e.Kettenrad = static_cast<int>(*a.Kettenrad.Wert);
            e.Hauptaufbau = a;
            if (const auto mangel = EingabeMangel(e)) throw std::runtime_error(name + ": " + *mangel);
            const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
            std::cout << "fall " << name << "\nvmax " << r.Hoechst.Tempo * KmhJeMs << "\nhinweis "
                      << r.Hinweis.value_or("-") << "\n";
        }
    } catch (const std::exception& fehler) {
        std::cerr << fehler.what() << "\n";
        return 1;
    }
    return 0;
}
