/*
 * Turns the content of a recorded ride into laps and preselects one of them, or gives back a
 * German message instead. RundenLesen checks the bounds and hands the content to TextLesen or
 * GpxLesen. Both turn entries into points and append them to the current Gruppe, while a Sammler
 * collects what was passed over. Zusammenstellen then decides on refusal, may cut an undivided
 * session at its start line, and derives each lap's time and completeness. The order of the groups
 * matters throughout, as a lap's end time comes from the group after it.
 */
#include "core/strecke/rundendatei.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/numeric/tausender.h"
#include "core/strecke/rundentext.h"
#include "core/strecke/streckenlinie.h"

namespace tarvolin {

namespace {

constexpr std::size_t EinzelnGenannt = 5;  // passed-over lines named one by one, the rest counted
constexpr double OffenAb = 50;             // m between a lap's end and start before it counts as open
constexpr double OffenAnteil = 0.05;       // ... and this share of its length
constexpr double RundeMin = 300;           // m ridden before a session's start line counts as crossed again
constexpr double ZiellinieBreite = 30;     // m either side of the first point

enum class Art { Zeit, Breite, Laenge, Tempo, Runde };
enum class Zeiteinheit { Sekunden, Millisekunden };

struct Kopf {
    char trenner = ',';
    std::size_t zeit = SIZE_MAX, breite = SIZE_MAX, laenge = SIZE_MAX, tempo = SIZE_MAX, runde = SIZE_MAX;
    std::size_t drehzahl = SIZE_MAX, gang = SIZE_MAX;  // optional channels: a short line lacks them only
    Zeiteinheit zeiteinheit = Zeiteinheit::Sekunden;
    double tempoFaktor = 1;  // to m/s
};

// Lower case for ASCII and the German capitals with umlauts; quotes and blanks around removed.
std::string Name(std::string_view s) {
    s = Getrimmt(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = Getrimmt(s.substr(1, s.size() - 2));
    std::string k;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // In UTF-8 Ä is C3 84 and ä is C3 A4, so adding 0x20 to the second byte lowers the letter.
        // Both bytes are consumed together, which keeps tolower from seeing them singly.
        if (c == 0xC3 && i + 1 < s.size()) {
            const unsigned char d = static_cast<unsigned char>(s[i + 1]);
            k += static_cast<char>(c);
            k += static_cast<char>(d == 0x84 || d == 0x96 || d == 0x9C ? d + 0x20 : d);  // Ä Ö Ü
            ++i;
        } else {
            k += static_cast<char>(std::tolower(c));
        }
    }
    return k;
}

// The comparison is exact, so the name must have gone through Name first and the lists must be in
// lower case.
bool Eines(const std::string& name, std::initializer_list<const char*> namen) {
    return std::any_of(namen.begin(), namen.end(), [&](const char* n) { return name == n; });
}

// Succeeds only when the line, split at trenner, names both a latitude and a longitude column;
// that pair tells a header from the metadata above it. Time, speed and lap may be absent and stay
// SIZE_MAX.
std::optional<Kopf> KopfAus(std::string_view zeile, char trenner) {
    const std::vector<std::string> felder = Felder(zeile, trenner);
    if (felder.size() < 2) return std::nullopt;
    Kopf k;
    k.trenner = trenner;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const std::string n = Name(felder[i]);
        // The first column with a matching name wins; later synonyms are ignored.
        const auto setzen = [&](std::size_t& ziel) {
            if (ziel == SIZE_MAX) ziel = i;
        };
        if (Eines(n, {"time", "zeit", "time (s)", "zeit (s)", "time (sec)", "elapsed time (s)"})) {
            setzen(k.zeit);
        } else if (Eines(n, {"gps time in ms", "time (ms)", "zeit (ms)"})) {
            // The unit must be set before setzen, while the column is still free: with Time first
            // and GPS Time in ms later, the first column stays and keeps seconds. The speed
            // factors below follow the same rule.
            if (k.zeit == SIZE_MAX) k.zeiteinheit = Zeiteinheit::Millisekunden;
            setzen(k.zeit);
        } else if (Eines(n, {"latitude", "lat", "breite", "breitengrad", "latitude (deg)"})) {
            setzen(k.breite);
        } else if (Eines(n, {"longitude", "lon", "lng", "long", "länge", "laenge", "längengrad", "longitude (deg)"})) {
            setzen(k.laenge);
        } else if (Eines(n, {"speed (km/h)", "kph", "km/h", "speed (kph)", "geschwindigkeit (km/h)", "tempo (km/h)"})) {
            if (k.tempo == SIZE_MAX) k.tempoFaktor = 1 / 3.6;
            setzen(k.tempo);
        } else if (Eines(n, {"mph", "speed (mph)"})) {
            if (k.tempo == SIZE_MAX) k.tempoFaktor = 0.44704;
            setzen(k.tempo);
        } else if (Eines(n, {"speed (m/s)", "m/s", "geschwindigkeit (m/s)"})) {
            if (k.tempo == SIZE_MAX) k.tempoFaktor = 1;
            setzen(k.tempo);
        } else if (Eines(n, {"lap", "runde", "lap #", "lap number", "rundennummer"})) {
            setzen(k.runde);
        } else if (Eines(n, {"rpm", "u/min", "drehzahl", "engine speed", "engine rpm", "engine speed (rpm)",
                             "drehzahl (u/min)"})) {
            setzen(k.drehzahl);
        } else if (Eines(n, {"gear", "gang"})) {
            setzen(k.gang);
        }
    }
    if (k.breite == SIZE_MAX || k.laenge == SIZE_MAX) return std::nullopt;
    return k;
}

struct Rohpunkt {
    Rundenpunkt punkt;
    std::optional<double> runde;
};

enum class Rundenwort { Keines, Aus, Ein };  // "Out" and "In" in the lap column

// Points grouped by the lap column's changes (or the GPX segments) into laps.
struct Gruppe {
    double runde = 0;
    std::vector<Rundenpunkt> punkte;
    Rundenwort wort = Rundenwort::Keines;
};

class Sammler {
public:
    // Bad lines are all counted, but only the first EinzelnGenannt are kept as text. The very
    // first is also stored in a second wording, as it can become the refusal message for the whole
    // file.
    void Uebergehen(std::size_t zeile, const std::string& grund) {
        ++schlecht_;
        if (!ersteSchlechte_) ersteSchlechte_ = "Zeile " + std::to_string(zeile) + ": " + grund;
        if (genannt_.size() < EinzelnGenannt) genannt_.push_back("Zeile " + std::to_string(zeile) + " übergangen: " + grund);
    }
    // Counted apart from schlecht_, so points without a position never add to the bad lines that
    // can get a file refused.
    void OhneFix() { ++ohneFix_; }
    std::size_t Schlecht() const { return schlecht_; }
    const std::optional<std::string>& ErsteSchlechte() const { return ersteSchlechte_; }

    std::vector<std::string> Hinweise() const {
        std::vector<std::string> h = genannt_;
        // With 8 bad lines, five are named and this line counts the other 3.
        if (schlecht_ > genannt_.size())
            h.push_back("… und " + std::to_string(schlecht_ - genannt_.size()) + " weitere Zeilen übergangen.");
        if (ohneFix_ > 0) h.push_back(std::to_string(ohneFix_) + " Punkte ohne GPS-Position (0/0) übergangen.");
        return h;
    }

private:
    std::size_t schlecht_ = 0, ohneFix_ = 0;
    std::optional<std::string> ersteSchlechte_;
    std::vector<std::string> genannt_;
};

std::string ZuVielePunkte() {
    return "Die Datei hat mehr als " + Tausenderpunkte(RundenpunkteMax) +
           " Punkte; gelesen werden höchstens so viele (eine Stunde bei 50 Hz).";
}

// Relies on AufEbene placing its first point at the origin: only the second point's coordinates
// are read.
double Abstand(const Rundenpunkt& a, const Rundenpunkt& b) {
    const std::vector<Ebenenpunkt> e = AufEbene({a, b});
    return std::hypot(e[1].Ost, e[1].Nord);
}

// A session recorded without laps cut where it crosses its first point's line again: the line
// across the direction of travel there, within ZiellinieBreite either side, crossed forwards after
// at least RundeMin metres.
std::vector<Gruppe> AnDerZiellinieTeilen(Gruppe sitzung) {
    std::vector<Gruppe> teile;
    const std::vector<Ebenenpunkt> e = AufEbene(sitzung.punkte);
    // The direction of travel comes from the first point at least 10 m away from the start; a
    // nearer one could reflect position noise more than movement. If no point gets that far, the
    // session stays whole.
    std::size_t weiter = 1;
    while (weiter < e.size() && std::hypot(e[weiter].Ost, e[weiter].Nord) < 10) ++weiter;
    if (weiter >= e.size()) return {std::move(sitzung)};
    const double betrag = std::hypot(e[weiter].Ost, e[weiter].Nord);
    const double ro = e[weiter].Ost / betrag, rn = e[weiter].Nord / betrag;
    std::vector<std::size_t> schnitte;
    // Distance since the last cut, or since the start. Points scattered around the line cannot cut
    // the same passage twice, because RundeMin has to be covered again first.
    double gefahren = 0;
    for (std::size_t i = 1; i < e.size(); ++i) {
        gefahren += std::hypot(e[i].Ost - e[i - 1].Ost, e[i].Nord - e[i - 1].Nord);
        // Projection on the direction of travel: negative before the line, zero or positive from
        // it on. Only a change from negative counts, so crossing backwards makes no cut.
        const double vorher = e[i - 1].Ost * ro + e[i - 1].Nord * rn, jetzt = e[i].Ost * ro + e[i].Nord * rn;
        if (gefahren < RundeMin || !(vorher < 0 && jetzt >= 0)) continue;
        // Share of the step at which the line is met: from -2 m to 6 m it is -2 / -8 = 0.25. The
        // divisor cannot be zero, as vorher is negative here and jetzt is not.
        const double q = vorher / (vorher - jetzt);
        // Sideways offset of the crossing from the first point, so a parallel stretch further off
        // is not taken for the start line.
        const double quer = (e[i - 1].Ost + q * (e[i].Ost - e[i - 1].Ost)) * rn -
                            (e[i - 1].Nord + q * (e[i].Nord - e[i - 1].Nord)) * ro;
        if (std::abs(quer) > ZiellinieBreite) continue;
        schnitte.push_back(i);
        gefahren = 0;
    }
    if (schnitte.empty()) return {std::move(sitzung)};
    // The end of the points closes the last piece. Each piece excludes bis, so the first point
    // past the line opens the next lap.
    schnitte.push_back(e.size());
    std::size_t von = 0;
    for (std::size_t bis : schnitte) {
        Gruppe g;
        g.runde = static_cast<double>(teile.size() + 1);
        g.punkte.assign(sitzung.punkte.begin() + static_cast<std::ptrdiff_t>(von),
                        sitzung.punkte.begin() + static_cast<std::ptrdiff_t>(bis));
        teile.push_back(std::move(g));
        von = bis;
    }
    return teile;
}

std::variant<GeleseneRunden, std::string> Zusammenstellen(std::vector<Gruppe> gruppen, const Sammler& sammler,
                                                          std::size_t gute, bool ohneRunden) {
    // Needs strictly more bad lines than good points: 10 against 10 is still read, 11 against 10
    // is refused.
    if (sammler.Schlecht() > gute && sammler.ErsteSchlechte()) return *sammler.ErsteSchlechte();
    // Several groups mean that the file brought its own division, such as GPX segments, and that
    // one is kept.
    if (ohneRunden && gruppen.size() == 1) gruppen = AnDerZiellinieTeilen(std::move(gruppen.front()));
    const bool mitWorten = std::any_of(gruppen.begin(), gruppen.end(), [](const Gruppe& gr) { return gr.wort != Rundenwort::Keines; });
    double hoechste = 0;
    for (const Gruppe& gr : gruppen)
        if (gr.wort == Rundenwort::Keines) hoechste = std::max(hoechste, gr.runde);
    GeleseneRunden g;
    g.Hinweise = sammler.Hinweise();
    std::size_t meiste = 0, kurze = 0;
    std::string ersteKurze;
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        Gruppe& gr = gruppen[i];
        meiste = std::max(meiste, gr.punkte.size());
        // Short groups yield no lap but stay in gruppen: they still count when the first and last
        // are determined, and still supply the end time of the lap before them.
        if (gr.punkte.size() < static_cast<std::size_t>(RundenpunkteMin)) {
            if (kurze++ == 0)
                ersteKurze = "Runde " + Zahltext(gr.runde) + " mit nur " + std::to_string(gr.punkte.size()) +
                             " Punkten übergangen.";
            continue;
        }
        Runde r;
        // An in-lap has no number of its own and gets the one after the highest; an out-lap
        // carries 0. The clamp keeps absurd lap numbers within the range of int.
        r.Nummer = static_cast<int>(std::clamp(gr.wort == Rundenwort::Ein ? hoechste + 1 : gr.runde, -1e9, 1e9));
        const bool alleZeiten = std::all_of(gr.punkte.begin(), gr.punkte.end(),
                                            [](const Rundenpunkt& p) { return p.Zeit.has_value(); });
        if (alleZeiten) {
            const double anfang = *gr.punkte.front().Zeit;
            double ende;
            // The next group still has its points, since the loop moves them out only of the group
            // it has finished.
            if (i + 1 < gruppen.size() && !gruppen[i + 1].punkte.empty() && gruppen[i + 1].punkte.front().Zeit) {
                ende = *gruppen[i + 1].punkte.front().Zeit;
            } else {
                const double letzte = *gr.punkte.back().Zeit;
                // Ten points from 0 s to 9 s have a mean step of 1 s, so the lap ends at 10 s. The
                // check against RundenpunkteMin above keeps the divisor from being zero.
                ende = letzte + (letzte - anfang) / static_cast<double>(gr.punkte.size() - 1);
            }
            // Times that stand still or run backwards leave the lap without a recorded time.
            if (std::isfinite(ende - anfang) && ende > anfang) r.AufgezeichneteZeit = ende - anfang;
        }
        // Rough length along some 200 chords, needed only for the share below. With 1000 points
        // the step is 5 and the chords join points 0, 1, 6, 11 and so on; the inner min keeps the
        // first index from falling below 0.
        double laenge = 0;
        for (std::size_t k = 1; k < gr.punkte.size(); k += std::max<std::size_t>(1, gr.punkte.size() / 200))
            laenge += Abstand(gr.punkte[k - std::min(k, std::max<std::size_t>(1, gr.punkte.size() / 200))], gr.punkte[k]);
        const double luecke = Abstand(gr.punkte.back(), gr.punkte.front());
        // The larger bound applies: a lap of 800 m may have a gap of 50 m, one of 4000 m a gap of
        // 200 m.
        r.Vollstaendig = luecke <= std::max(OffenAb, OffenAnteil * laenge);
        // Once the lap column marks out-laps or in-laps by word, position in the file no longer
        // decides, so a numbered first or last lap can be complete.
        if (mitWorten) {
            if (gr.wort != Rundenwort::Keines) r.Vollstaendig = false;
        } else if (gruppen.size() >= 3 && (i == 0 || i + 1 == gruppen.size())) {
            r.Vollstaendig = false;
        }
        r.Punkte = std::move(gr.punkte);
        g.Runden.push_back(std::move(r));
    }
    if (kurze == 1 && !g.Runden.empty()) g.Hinweise.push_back(ersteKurze);
    if (kurze > 1 && !g.Runden.empty())
        g.Hinweise.push_back(std::to_string(kurze) + " Runden mit weniger als " + std::to_string(RundenpunkteMin) +
                             " Punkten übergangen.");
    if (g.Runden.empty()) {
        if (gute == 0 && sammler.ErsteSchlechte()) return *sammler.ErsteSchlechte();
        return "Die Runde hat zu wenige Punkte: " + std::to_string(meiste) + ", nötig sind mindestens " +
               std::to_string(RundenpunkteMin) + ".";
    }
    // The first complete lap stands until a faster one replaces it; a timed lap beats an untimed
    // one, and a tie keeps the earlier. With no complete lap the choice is index 0, which exists
    // because an empty list has already returned.
    std::optional<std::size_t> beste;
    for (std::size_t i = 0; i < g.Runden.size(); ++i) {
        const Runde& r = g.Runden[i];
        if (!r.Vollstaendig) continue;
        if (!beste) beste = i;
        const auto& b = g.Runden[*beste].AufgezeichneteZeit;
        if (r.AufgezeichneteZeit && (!b || *r.AufgezeichneteZeit < *b)) beste = i;
    }
    g.Vorauswahl = beste.value_or(0);
    return g;
}

// NaN (never a good position) where the text is missing or no number.
bool PositionGut(double breite, double laenge) { return std::abs(breite) <= 90 && std::abs(laenge) <= 180; }

double Koordinate(std::optional<std::string_view> text) {
    if (!text) return std::numeric_limits<double>::quiet_NaN();
    return Zahl(*text, '.').value_or(std::numeric_limits<double>::quiet_NaN());
}

// Takes the first line that one of the three separators turns into a header, and splits the data
// lines with that separator. Lat;Lon split at tabs is a single field, so KopfAus turns it down and
// the semicolon is tried next.
std::variant<GeleseneRunden, std::string> TextLesen(const std::vector<std::string_view>& zeilen) {
    std::optional<Kopf> kopf;
    std::size_t kopfZeile = 0;
    for (std::size_t i = 0; i < zeilen.size() && !kopf; ++i)
        for (char t : {'\t', ';', ','})
            if ((kopf = KopfAus(zeilen[i], t))) {
                kopfZeile = i;
                break;
            }
    if (!kopf)
        return std::string("Keine Kopfzeile mit Breite und Länge gefunden (erwartet z. B. „Latitude“ und „Longitude“).");
    const char dezimal = ',';  // a point is read as well; with commas between fields only a quoted field holds one
    Sammler sammler;
    std::vector<Gruppe> gruppen;
    std::size_t gute = 0;
    // Highest required column plus one: with time 0, latitude 1 and longitude 2 a line needs 3
    // fields, even if engine speed sits in column 5.
    const std::size_t noetig = std::max({kopf->breite, kopf->laenge, kopf->zeit == SIZE_MAX ? 0 : kopf->zeit,
                                         kopf->tempo == SIZE_MAX ? 0 : kopf->tempo,
                                         kopf->runde == SIZE_MAX ? 0 : kopf->runde}) + 1;
    for (std::size_t i = kopfZeile + 1; i < zeilen.size(); ++i) {
        const std::string_view zeile = zeilen[i];
        if (Getrimmt(zeile).empty()) continue;
        const std::size_t nummer = i + 1;
        const std::vector<std::string> f = Felder(zeile, kopf->trenner);
        if (f.size() < noetig) {
            sammler.Uebergehen(nummer, "zu wenige Felder in „" + Auszug(zeile) + "“.");
            continue;
        }
        const auto zahl = [&](std::size_t spalte) { return Zahl(f[spalte], dezimal); };
        const auto breite = zahl(kopf->breite), laenge = zahl(kopf->laenge);
        if (!breite || !laenge || !PositionGut(*breite, *laenge)) {
            const std::string& falsch = !breite || std::abs(*breite) > 90 ? f[kopf->breite] : f[kopf->laenge];
            sammler.Uebergehen(nummer, "„" + Auszug(falsch) + "“ ist keine gültige " +
                                           (!breite || std::abs(*breite) > 90 ? "Breite." : "Länge."));
            continue;
        }
        Rohpunkt p;
        p.punkt.Breite = *breite;
        p.punkt.Laenge = *laenge;
        // An empty time only leaves the point untimed, which costs its lap the recorded time,
        // whereas text that is no time drops the line. Speed is treated alike below.
        if (kopf->zeit != SIZE_MAX && !Getrimmt(f[kopf->zeit]).empty()) {
            auto z = Zeitwert(f[kopf->zeit], dezimal);
            if (!z) {
                sammler.Uebergehen(nummer, "„" + Auszug(f[kopf->zeit]) + "“ ist keine gültige Zeit.");
                continue;
            }
            if (kopf->zeiteinheit == Zeiteinheit::Millisekunden) *z /= 1000;
            p.punkt.Zeit = z;
        }
        if (kopf->tempo != SIZE_MAX && !Getrimmt(f[kopf->tempo]).empty()) {
            const auto v = zahl(kopf->tempo);
            if (!v || *v < 0) {
                sammler.Uebergehen(nummer, "„" + Auszug(f[kopf->tempo]) + "“ ist keine gültige Geschwindigkeit.");
                continue;
            }
            p.punkt.Tempo = *v * kopf->tempoFaktor;
        }
        // An absent column is SIZE_MAX and fails this test as well, so f is not indexed out of
        // range.
        if (kopf->drehzahl < f.size())
            if (const auto n = zahl(kopf->drehzahl); n && *n >= 0 && std::isfinite(*n)) p.punkt.Drehzahl = *n;
        if (kopf->gang < f.size())
            if (const auto g = zahl(kopf->gang); g && *g >= 1 && *g <= 9 && *g == std::floor(*g))
                p.punkt.Gang = static_cast<int>(*g);
        // Without a lap column the points share one number and land in one group, which
        // Zusammenstellen may then cut.
        double runde = 1;
        Rundenwort wort = Rundenwort::Keines;
        if (kopf->runde != SIZE_MAX) {
            const auto r = zahl(kopf->runde);
            const std::string w = Name(f[kopf->runde]);
            // Words are tried only where the field is no number. Both kinds get 0; wort keeps them
            // apart from each other and from a lap numbered 0.
            if (!r && Eines(w, {"out", "out lap", "outlap", "out-lap", "ausfahrt"})) {
                wort = Rundenwort::Aus;
                runde = 0;
            } else if (!r && Eines(w, {"in", "in lap", "inlap", "in-lap", "einfahrt"})) {
                wort = Rundenwort::Ein;
                runde = 0;
            } else if (!r) {
                sammler.Uebergehen(nummer, "„" + Auszug(f[kopf->runde]) + "“ ist keine gültige Rundennummer.");
                continue;
            } else if (r) {
                runde = *r;
            }
        }
        if (*breite == 0 && *laenge == 0) {
            sammler.OhneFix();
            continue;
        }
        if (++gute > RundenpunkteMax) return ZuVielePunkte();
        // Compared with the last group only: lap values 1, 1, 2, 1 give three groups, in file
        // order.
        if (gruppen.empty() || gruppen.back().runde != runde || gruppen.back().wort != wort)
            gruppen.push_back({runde, {}, wort});
        gruppen.back().punkte.push_back(p.punkt);
    }
    return Zusammenstellen(std::move(gruppen), sammler, gute, kopf->runde == SIZE_MAX);
}

std::variant<GeleseneRunden, std::string> GpxLesen(std::string_view inhalt) {
    Sammler sammler;
    std::vector<Gruppe> gruppen;
    std::size_t gute = 0;
    std::size_t pos = 0, zeile = 1, gezaehltBis = 0;
    // Counts line breaks from where the last call stopped, so positions must not decrease from
    // call to call; the loop only moves forward.
    const auto zeileBei = [&](std::size_t stelle) {
        zeile += static_cast<std::size_t>(std::count(inhalt.begin() + static_cast<std::ptrdiff_t>(gezaehltBis),
                                                     inhalt.begin() + static_cast<std::ptrdiff_t>(stelle), '\n'));
        gezaehltBis = stelle;
        return zeile;
    };
    // Route points are read only when the content has no track point at all.
    const bool mitTrk = inhalt.find("<trkpt") != std::string_view::npos;
    const std::string_view punktTag = mitTrk ? "<trkpt" : "<rtept";
    const std::string_view gruppenTag = mitTrk ? "<trkseg" : "<rte";
    const std::string schluss = "</" + std::string(punktTag.substr(1)) + ">";
    // Each tag's next place from a position on, remembered so that a large file is read once.
    struct Suche {
        std::string_view tag;
        std::size_t ab = 0, fund = std::string_view::npos;
        bool gesucht = false;
    };
    Suche punkte{punktTag}, gruppen_{gruppenTag}, schluesse{schluss};
    // Searches anew only if nothing was searched yet, ab lies before the earlier start, or ab has
    // passed the find. After a find at 500 from 100, a call with 400 returns 500 at once; a tag
    // not found stays so for later positions.
    const auto naechste = [&](Suche& s, std::size_t ab) {
        if (!s.gesucht || ab < s.ab || (s.fund != std::string_view::npos && ab > s.fund)) {
            s.fund = inhalt.find(s.tag, ab);
            s.ab = ab;
            s.gesucht = true;
        }
        return s.fund;
    };
    // Raised by a segment start but acted on by the next good point, so empty segments create no
    // group and the numbers have no gaps.
    bool neueGruppe = true;
    while (true) {
        const std::size_t p = naechste(punkte, pos);
        const std::size_t s = naechste(gruppen_, pos);
        // Strictly before: in a route both searches hit the same place at a point tag, and the
        // point has to win there.
        if (s != std::string_view::npos && (p == std::string_view::npos || s < p)) {
            // "<rte" also starts "<rtept": only a real segment start counts
            const char nach = s + gruppenTag.size() < inhalt.size() ? inhalt[s + gruppenTag.size()] : '>';
            if (nach == '>' || nach == ' ' || nach == '\t' || nach == '\r' || nach == '\n' || nach == '/') neueGruppe = true;
            pos = s + gruppenTag.size();
            continue;
        }
        if (p == std::string_view::npos) break;
        const std::size_t nummer = zeileBei(p);
        const std::size_t tagEnde = inhalt.find('>', p);
        if (tagEnde == std::string_view::npos) {
            sammler.Uebergehen(nummer, "„" + Auszug(inhalt.substr(p, 60)) + "“ endet nicht.");
            break;
        }
        const std::string_view tag = inhalt.substr(p, tagEnde - p + 1);
        std::size_t ende = tagEnde + 1;
        std::string_view koerper;
        // A self-closing tag has no body; looking for its closing tag would run into a later
        // point's.
        if (tag.size() < 2 || tag[tag.size() - 2] != '/') {
            const std::size_t z = naechste(schluesse, tagEnde);
            const std::size_t naechster = naechste(punkte, tagEnde);
            // The body ends at the closing tag or the next point, whichever comes first, so an
            // unclosed point does not take its successor's time.
            const std::size_t bis = std::min(z, naechster);
            koerper = inhalt.substr(tagEnde + 1, bis == std::string_view::npos ? std::string_view::npos : bis - tagEnde - 1);
            ende = z != std::string_view::npos && z <= naechster ? z + schluss.size() : bis;
        }
        // With neither end found, the next searches start at the end of the content, find nothing
        // and end the loop.
        pos = ende == std::string_view::npos ? inhalt.size() : ende;
        const double b = Koordinate(Attribut(tag, "lat")), l = Koordinate(Attribut(tag, "lon"));
        if (!PositionGut(b, l)) {
            sammler.Uebergehen(nummer, "„" + Auszug(tag) + "“ hat keine gültige Position.");
            continue;
        }
        Rundenpunkt punkt;
        punkt.Breite = b;
        punkt.Laenge = l;
        if (const auto t = Element(koerper, "time")) {
            const auto z = Iso8601(*t);
            if (!z) {
                sammler.Uebergehen(nummer, "„" + Auszug(*t) + "“ ist keine gültige Zeit.");
                continue;
            }
            punkt.Zeit = z;
        }
        if (b == 0 && l == 0) {
            sammler.OhneFix();
            continue;
        }
        if (++gute > RundenpunkteMax) return ZuVielePunkte();
        if (neueGruppe || gruppen.empty()) {
            gruppen.push_back({static_cast<double>(gruppen.size() + 1), {}});
            neueGruppe = false;
        }
        gruppen.back().punkte.push_back(punkt);
    }
    if (gute == 0 && sammler.Schlecht() == 0) return std::string("Die GPX-Datei enthält keine Trackpunkte (trkpt).");
    return Zusammenstellen(std::move(gruppen), sammler, gute, true);
}

}  // namespace

std::variant<GeleseneRunden, std::string> RundenLesen(std::string_view inhalt) {
    if (inhalt.size() > RundendateiMax)
        return "Die Datei ist mit " + std::to_string(inhalt.size() >> 20) + " MiB zu groß; höchstens " +
               std::to_string(RundendateiMax >> 20) + " MiB werden gelesen.";
    // Has to go before the look at the first character, which would otherwise see the mark and
    // miss the GPX bracket.
    if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3);
    const std::string_view anfang = Getrimmt(inhalt.substr(0, 4096));
    if (anfang.starts_with("<")) return GpxLesen(inhalt);
    // Counted before Zeilen builds its list, so a file of mere blank lines, which the limit on
    // points never stops, is bounded too.
    if (static_cast<std::size_t>(std::count(inhalt.begin(), inhalt.end(), '\n')) >= RundenzeilenMax)
        return "Die Datei hat mehr als " + Tausenderpunkte(RundenzeilenMax) +
               " Zeilen; gelesen werden höchstens so viele.";
    return TextLesen(Zeilen(inhalt));
}

}  // namespace tarvolin
