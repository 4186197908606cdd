/*
 * Turns the bytes of a measured curve into points of engine speed and torque in Nm, or into a
 * message saying why that fails. KurveLesen works in a fixed order, each stage using the one
 * before: decode, choose the separator, find the header, settle the decimal separator, read the
 * rows, cut off a roll-down, settle the units, then build, sort, average and thin the points. Rows
 * that cannot be read are skipped and reported as a note, while contradictory units or impossible
 * engine values reject the whole file. KurveSchreiben writes points out as text with a header.
 */
#include "core/fahrleistung/kurvendatei.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/fahrleistung/kurvenkopf.h"
#include "core/fahrleistung/kurventext.h"
#include "core/storage/dateizugriff.h"

namespace tarvolin {

namespace {

using kurvenkopf::Art;
using kurvenkopf::Einheit;
using kurventext::Auszug;
using kurventext::Dezimal;

constexpr std::size_t Probezeilen = 200;  // lines that decide separator and decimal separator
constexpr double Toleranz = 0.03;         // torque and power agree within this share
// Beyond these no motorcycle engine goes: a file that says so is misread.
constexpr double MotorDrehzahlHoechstens = 30000;  // U/min
constexpr double MotorMomentHoechstens = 2000;     // Nm
constexpr double MotorLeistungHoechstens = 1000;   // kW

// Indices count from 0 and messages from 1: index 0 is "Zeile 1".
std::string Zeilenname(std::size_t index) { return "Zeile " + std::to_string(index + 1); }

bool Leer(std::string_view z) { return z.find_first_not_of(" \t") == std::string_view::npos; }

// Counts with the decimal separator left open, because the separator between columns and the
// header are sought before the decimal separator is known.
std::size_t Zahlen(const std::vector<std::string>& felder) {
    std::size_t n = 0;
    for (const std::string& f : felder)
        if (kurventext::Zahl(f, Dezimal::Offen, false)) ++n;
    return n;
}

// The separator under which most of the opening lines hold two numbers; on a tie tab, ';', ',',
// blanks. Without any such line the one found in most lines.
char TrennerWaehlen(const std::vector<std::string_view>& zeilen) {
    // The order is the rule for ties: the comparisons below are strict, so an equal count keeps
    // the earlier candidate. Blanks come last and are also the answer when no separator occurs.
    const char kandidaten[] = {'\t', ';', ',', kurventext::Leerraum};
    std::size_t punkte[4] = {}, vorkommen[4] = {};
    std::vector<std::string> felder;
    std::size_t gesehen = 0;
    for (std::size_t i = 0; i < zeilen.size() && gesehen < Probezeilen; ++i) {
        // Blank lines do not use up the sample.
        if (Leer(zeilen[i])) continue;
        ++gesehen;
        for (std::size_t k = 0; k < 4; ++k) {
            if (k < 3 && zeilen[i].find(kandidaten[k]) != std::string_view::npos) ++vorkommen[k];
            kurventext::Felder(zeilen[i], kandidaten[k], felder);
            if (Zahlen(felder) >= 2) ++punkte[k];
        }
    }
    std::size_t beste = 0;
    for (std::size_t k = 1; k < 4; ++k)
        if (punkte[k] > punkte[beste]) beste = k;
    if (punkte[beste] > 0) return kandidaten[beste];
    // No candidate yields two numbers in a line, so mere occurrence decides. Blanks take no part
    // in this count, being the fallback.
    beste = 0;
    for (std::size_t k = 1; k < 3; ++k)
        if (vorkommen[k] > vorkommen[beste]) beste = k;
    return vorkommen[beste] > 0 ? kandidaten[beste] : kurventext::Leerraum;
}

// A header of space-aligned columns keeps names with one blank ("Engine Speed (RPM)") together
// where two blanks part the columns.
void Kopffelder(std::string_view zeile, char trenner, std::vector<std::string>& felder) {
    kurventext::Felder(zeile, trenner, felder);
    if (trenner != kurventext::Leerraum) return;
    // "Engine Speed (RPM)  Torque (Nm)" becomes two fields: single blanks are put back into the
    // name, and the double blank closes it.
    std::vector<std::string> breit;
    std::string jetzt;
    std::size_t blanks = 0;
    for (const char c : zeile) {
        if (c == ' ' || c == '\t') {
            ++blanks;
            // One tab counts as a column gap, just like two blanks.
            if (c == '\t') blanks = 2;
            continue;
        }
        // The string is moved from and then cleared, so that the next name starts empty. Leading
        // blanks add no field because jetzt is still empty then.
        if (blanks >= 2 && !jetzt.empty()) breit.push_back(std::move(jetzt)), jetzt.clear();
        else if (blanks == 1 && !jetzt.empty()) jetzt += ' ';
        blanks = 0;
        jetzt += c;
    }
    if (!jetzt.empty()) breit.push_back(jetzt);
    // With fewer than two wide fields the columns are parted by single blanks, and the plain split
    // from above stands.
    if (breit.size() >= 2) felder = std::move(breit);
}

// The columns chosen from a header: n, m and p are field indices for engine speed, torque and
// power. At least one of m and p is set. A unit of Keine means the header named none, and a later
// line of units or the comparison of torque with power may still supply it.
struct Spaltenwahl {
    std::size_t n = 0;
    std::optional<std::size_t> m, p;
    Einheit em = Einheit::Keine, ep = Einheit::Keine;
    std::string nameM, nameP;
    kurvenkopf::Ort ortM = kurvenkopf::Ort::Offen, ortP = kurvenkopf::Ort::Offen;
    std::size_t zeile = 0;  // the header's line
};

const char* Gesucht =
    "gebraucht werden eine Drehzahl (U/min, rpm, 1/min, Giri/min) und ein Drehmoment (Nm, lb-ft, kgf·m) "
    "oder eine Leistung (kW, PS, CV, hp)";

// A header, a reason why a line that looks like one cannot be read, or nothing (a title).
std::variant<std::monostate, Spaltenwahl, std::string> KopfAus(const std::vector<std::string>& felder,
                                                              std::string_view zeile, std::size_t index) {
    std::optional<std::size_t> n, m, p;
    bool erkannt = false, tempo = false;
    Spaltenwahl w;
    std::size_t belegt = 0;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (!felder[i].empty()) ++belegt;
        const kurvenkopf::Spalte s = kurvenkopf::SpalteAus(felder[i]);
        if (s.art != Art::Keine) erkannt = true;
        if (s.art == Art::Tempo) tempo = true;
        if ((s.art == Art::Moment || (s.art == Art::Leistung && !p)) && !s.unbekannt.empty())
            return Zeilenname(index) + ": die Einheit „" + Auszug(s.unbekannt) + "“ der Spalte „" + Auszug(felder[i]) +
                   "“ ist unbekannt; erkannt werden Nm, lb-ft, kgf·m, kW, PS, CV und hp.";
        // The first engine speed column wins, as do the first torque and the first power column;
        // later ones of the same kind leave the choice unchanged.
        if (s.art == Art::Drehzahl && !n) n = i;
        else if (s.art == Art::Moment && !m) m = i, w.em = s.einheit, w.nameM = felder[i], w.ortM = s.ort;
        else if (s.art == Art::Leistung && !p) p = i, w.ep = s.einheit, w.nameP = felder[i], w.ortP = s.ort;
    }
    if (n && (m || p)) {
        w.zeile = index;
        w.n = *n;
        w.m = m;
        w.p = p;
        return w;
    }
    // A line with fewer than two filled fields and no known column name is a title and raises no
    // complaint. Two or more filled fields look like a header and earn a reason.
    if (belegt < 2 && !erkannt) return std::monostate{};
    std::string grund = "die Kopfzeile „" + Auszug(zeile) + "“ ";
    if (erkannt && !n)
        grund += tempo ? "nennt eine Geschwindigkeit, aber keine Drehzahl" : "nennt keine Drehzahl";
    else if (erkannt)
        grund += "nennt weder Drehmoment noch Leistung";
    else
        grund += "ist unbekannt";
    return Zeilenname(index) + ": " + grund + "; " + Gesucht + ".";
}

// One line of data as read.
struct Roh {
    std::size_t zeile;
    double n, m, p;
    bool nOk, mOk, pOk, genug;
};

// Takes its own copy, since nth_element reorders it. The list must not be empty. For an even count
// it gives the upper of the two middle values: 1, 2, 3, 4 yields 3.
double Median(std::vector<double> werte) {
    const auto mitte = werte.begin() + static_cast<std::ptrdiff_t>(werte.size() / 2);
    std::nth_element(werte.begin(), mitte, werte.end());
    return *mitte;
}

// Evenly spaced engine speeds from the first to the last point, torque linear between the points
// (one pass over the points, however many there are).
std::vector<Kurvenpunkt> Ausduennen(const std::vector<Kurvenpunkt>& p) {
    // Needs at least two points with strictly rising engine speeds, otherwise the interpolation
    // would divide by 0. With 64 points from 2000 to 8300 U/min the 63 gaps are 100 U/min each.
    std::vector<Kurvenpunkt> r;
    const double von = p.front().Drehzahl, bis = p.back().Drehzahl;
    // j is the right end of the current segment. It only moves forward because n rises with i,
    // which is what makes one pass enough.
    std::size_t j = 1;
    for (int i = 0; i < KurvenpunkteMax; ++i) {
        // The last speed is taken directly, so rounding cannot place it beside the curve's end.
        const double n = i + 1 == KurvenpunkteMax ? bis : von + (bis - von) * i / (KurvenpunkteMax - 1);
        while (j + 1 < p.size() && p[j].Drehzahl < n) ++j;
        const Kurvenpunkt& a = p[j - 1];
        const Kurvenpunkt& b = p[j];
        r.push_back({n, n <= a.Drehzahl ? a.Moment : a.Moment + (b.Moment - a.Moment) * (n - a.Drehzahl) / (b.Drehzahl - a.Drehzahl)});
    }
    return r;
}

std::string Drehzahltext(double n) {
    char puffer[32];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::round(n));
    return std::string(puffer, fehler == std::errc() ? ende : puffer);
}

}  // namespace

std::string ZuGrossMeldung(std::uintmax_t bytes) { return dateizugriff::ZuGrossText(bytes, KurvendateiHoechstens); }

std::variant<GeleseneKurve, std::string> KurveLesen(std::string_view inhalt) {
    // Tested before decoding, so an oversized file costs no conversion.
    if (inhalt.size() > KurvendateiHoechstens) return ZuGrossMeldung(inhalt.size());
    auto dekodiert = kurventext::AlsUtf8(inhalt);
    if (dekodiert.index() == 1) return std::get<1>(dekodiert);
    // The lines are views into this string, and fehlerText and the range checks still split them
    // near the end, so it must stay alive and unchanged until the function returns.
    const std::string text = std::move(std::get<0>(dekodiert));
    const std::vector<std::string_view> zeilen = kurventext::Zeilen(text);
    const char trenner = TrennerWaehlen(zeilen);
    bool ohneKopf = false;

    // The header: the last line naming an engine speed and a torque or power above the first run
    // of numeric lines after it; numeric lines above it (air pressure, temperature) are metadata.
    // Without such a line the data start at the first numeric line.
    std::vector<std::string> felder;
    std::optional<Spaltenwahl> kopf;
    std::optional<std::string> kopfProblem;
    std::optional<std::size_t> ersteZahlen;
    // Stays past the end when no numeric line follows a header. The loops over the data then do
    // nothing and the function ends with the message about too few points.
    std::size_t anfang = zeilen.size();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (Leer(zeilen[i])) continue;
        kurventext::Felder(zeilen[i], trenner, felder);
        // Two numbers make a line of data. Before a header is found it is only remembered as a
        // possible start; after one it ends the search.
        if (Zahlen(felder) >= 2) {
            if (kopf) {
                anfang = i;
                break;
            }
            if (!ersteZahlen) ersteZahlen = i;
            continue;
        }
        // Once a header is held, later lines without two numbers can only add missing units; they
        // do not replace it.
        if (kopf) {
            // a line of units below the header
            Kopffelder(zeilen[i], trenner, felder);
            const auto einheit = [&](std::optional<std::size_t> spalte, Einheit& e, bool moment) {
                // Only a missing unit is filled, and only by one of the right kind: lb-ft below a
                // torque column without a unit is taken, kW there is ignored.
                if (!spalte || e != Einheit::Keine || *spalte >= felder.size()) return;
                const Einheit neu = kurvenkopf::EinheitAus(felder[*spalte]);
                const bool istMoment = neu == Einheit::Nm || neu == Einheit::LbFt || neu == Einheit::KgfM;
                if (neu != Einheit::Keine && istMoment == moment) e = neu;
            };
            einheit(kopf->m, kopf->em, true);
            einheit(kopf->p, kopf->ep, false);
            continue;
        }
        Kopffelder(zeilen[i], trenner, felder);
        auto k = KopfAus(felder, zeilen[i], i);
        // A later header still wins over an unreadable one above it. Problems count only before
        // the first numeric line, so text further down cannot spoil a file without a header.
        if (auto* w = std::get_if<Spaltenwahl>(&k)) kopf = *w;
        else if (auto* problem = std::get_if<std::string>(&k); problem && !ersteZahlen) kopfProblem = *problem;
    }
    if (!kopf) {
        // a line that looks like a header but cannot be read stands above the data
        if (kopfProblem) return *kopfProblem;
        if (ersteZahlen) anfang = *ersteZahlen;
        // Without a header the first column is engine speed and the second torque in Nm.
        kopf = Spaltenwahl{0, 1, std::nullopt, Einheit::Nm, Einheit::Keine, {}, {}, {}, {}, 0};
        ohneKopf = true;
    }
    // A single value column must say its unit: nothing checks it against the other one.
    if (!ohneKopf && (!kopf->m || !kopf->p)) {
        const bool moment = kopf->m.has_value();
        const Einheit e = moment ? kopf->em : kopf->ep;
        if (e == Einheit::Keine)
            return Zeilenname(kopf->zeile) + ": die Spalte „" + Auszug(moment ? kopf->nameM : kopf->nameP) +
                   "“ nennt keine Einheit, und ohne " + (moment ? "Leistung" : "Drehmoment") +
                   " daneben lässt sie sich nicht prüfen. Bitte die Einheit in der Kopfzeile angeben (" +
                   (moment ? "Nm, lb-ft oder kgf·m" : "kW, PS, CV oder hp") + ").";
    }

    // The decimal separator as the opening lines of data show it.
    kurventext::Dezimalzeugnis zeugnis;
    // The sample starts at the data, so numbers in the lines above have no say in the decimal
    // separator.
    for (std::size_t i = anfang, gesehen = 0; i < zeilen.size() && gesehen < Probezeilen; ++i) {
        if (Leer(zeilen[i])) continue;
        ++gesehen;
        kurventext::Felder(zeilen[i], trenner, felder);
        for (const std::string& f : felder) kurventext::DezimalBezeugen(f, trenner, zeugnis);
        kurventext::ZitateBezeugen(zeilen[i], zeugnis);
    }
    const Dezimal dezimal = kurventext::DezimalAus(zeugnis, trenner);

    GeleseneKurve ergebnis;
    std::vector<Roh> rohe;
    const Spaltenwahl w = *kopf;
    // Torque is the value read when both columns exist; power then serves only to check the units.
    const std::size_t wertspalte = w.m ? *w.m : w.p.value_or(1);
    for (std::size_t i = anfang; i < zeilen.size(); ++i) {
        if (Leer(zeilen[i])) continue;
        kurventext::Felder(zeilen[i], trenner, felder);
        Roh r{i, 0, 0, 0, false, false, false, false};
        r.genug = felder.size() > std::max(w.n, wertspalte);
        if (w.n < felder.size())
            if (auto n = kurventext::Zahl(felder[w.n], dezimal, true)) r.n = *n, r.nOk = true;
        if (w.m && *w.m < felder.size())
            if (auto m = kurventext::Zahl(felder[*w.m], dezimal, false)) r.m = *m, r.mOk = true;
        if (w.p && *w.p < felder.size())
            if (auto p = kurventext::Zahl(felder[*w.p], dezimal, false)) r.p = *p, r.pOk = true;
        // Unreadable rows are kept too, so that they can be counted and the first one explained
        // later.
        rohe.push_back(r);
    }

    // A roll-down: the engine speed rises to its highest value and falls from there on.
    {
        // rohe.size() stands for "none found". The strict comparison keeps the first of several
        // equal highest speeds, so the cut falls right after it.
        std::size_t hoechst = rohe.size(), gueltig = 0;
        for (std::size_t k = 0; k < rohe.size(); ++k)
            if (rohe[k].nOk && rohe[k].n > 0) {
                ++gueltig;
                if (hoechst == rohe.size() || rohe[k].n > rohe[hoechst].n) hoechst = k;
            }
        // Fewer than five usable speeds are too few to tell a roll-down from jitter.
        if (gueltig >= 5 && hoechst < rohe.size()) {
            std::size_t steigend = 0, schritteVor = 0, fallend = 0, schritteNach = 0;
            double vorher = -1;
            for (std::size_t k = 0; k < rohe.size(); ++k) {
                if (!rohe[k].nOk || rohe[k].n <= 0) continue;
                // A step runs from one usable speed to the next; unreadable rows between them are
                // passed over. The step that reaches the highest speed still counts as before it.
                if (vorher >= 0) {
                    if (k <= hoechst) ++schritteVor, steigend += rohe[k].n > vorher;
                    else ++schritteNach, fallend += rohe[k].n < vorher;
                }
                vorher = rohe[k].n;
            }
            // mostly rising up to the highest speed, mostly falling after it and well down at the end
            // (dyno samples jitter, so "mostly" is three in five steps)
            double tiefst = rohe[hoechst].n;
            for (const Roh& r : rohe)
                if (r.nOk && r.n > 0) tiefst = std::min(tiefst, r.n);
            // This ends because at least five rows have a usable speed.
            std::size_t letzter = rohe.size() - 1;
            while (!rohe[letzter].nOk || rohe[letzter].n <= 0) --letzter;
            // The last speed must lie at least a fifth of the whole range below the highest. With
            // 10000 as highest and 3000 as lowest it must be 8600 or less, so a small dip at the
            // end of a run is no roll-down.
            const bool tiefer = rohe[letzter].n <= rohe[hoechst].n - 0.2 * (rohe[hoechst].n - tiefst);
            // Whole-number form of "at least 60 per cent": of ten steps before the highest speed,
            // six must rise.
            if (schritteVor >= 2 && schritteNach >= 2 && steigend * 5 >= schritteVor * 3 && fallend * 5 >= schritteNach * 3 &&
                tiefer) {
                const std::size_t weg = rohe.size() - hoechst - 1;
                ergebnis.Hinweise.push_back("Die Messung fällt nach " + Drehzahltext(rohe[hoechst].n) + " U/min (" +
                                            Zeilenname(rohe[hoechst].zeile) + ") wieder ab: übernommen ist der steigende "
                                            "Teil, " + std::to_string(weg) + " Zeilen des Auslaufs sind weggelassen.");
                // The row with the highest speed stays. Dropping the rest here, before the points
                // are built, keeps those rows out of the count of skipped lines.
                rohe.resize(hoechst + 1);
            }
        }
    }

    // Units: torque and power checked against each other through P = M n.
    Einheit em = w.em, ep = w.ep;
    if (w.m && w.p) {
        // Each ratio divides the power as written by the power that follows from torque and engine
        // speed as if they were Nm and kW. Nm beside kW gives 1, Nm beside PS about 1.36. Values
        // of 0 or below are left out, as they say nothing about units.
        std::vector<double> verhaeltnis;
        for (const Roh& r : rohe)
            if (r.nOk && r.mOk && r.pOk && r.n > 0 && r.m > 0 && r.p > 0)
                verhaeltnis.push_back(r.p / (r.m * r.n / LeistungsFaktor));
        if (!verhaeltnis.empty()) {
            // The median keeps single bad rows from shifting the result.
            const double median = Median(std::move(verhaeltnis));
            const auto abweichung = [&](Einheit m, Einheit p) {
                // Converts the ratio as if the columns had units m and p; the right pair brings it
                // to 1. For 1.36, PS gives 1.36 x 0.7355 = 1.00 and hp 1.36 x 0.7457 = 1.014. Both
                // are within the tolerance, which is why the closest is chosen and not the first.
                return std::fabs(median * kurvenkopf::KwJe(p) / kurvenkopf::NmJe(m) - 1);
            };
            const Einheit momente[] = {Einheit::Nm, Einheit::LbFt, Einheit::KgfM};
            const Einheit leistungen[] = {Einheit::Kw, Einheit::Ps, Einheit::Hp};
            // The power unit that fits a torque unit best (PS and hp lie 1,4 % apart), if any fits.
            const auto beste = [&](Einheit m, Einheit erlaubt) -> std::optional<Einheit> {
                std::optional<Einheit> b;
                for (const Einheit p : leistungen)
                    if ((erlaubt == Einheit::Keine || erlaubt == p) && abweichung(m, p) <= Toleranz &&
                        (!b || abweichung(m, p) < abweichung(m, *b)))
                        b = p;
                return b;
            };
            std::optional<std::pair<Einheit, Einheit>> gefunden;
            // The first torque unit that fits wins, so the order matters: a ratio near 1.36 suits
            // Nm with PS and also lb-ft with kW, and Nm is tried first. A unit named in the header
            // restricts the search to itself.
            for (const Einheit m : momente)
                if (!gefunden && (w.em == Einheit::Keine || w.em == m))
                    if (const auto p = beste(m, w.ep)) gefunden = std::pair{m, *p};
            if (!gefunden) {
                std::string text = "Drehmoment „" + Auszug(w.nameM) + "“ und Leistung „" + Auszug(w.nameP) +
                                   "“ passen nicht zusammen (P = M · n)";
                std::string passend;
                // Named units are ignored here, so the message can offer the pairs the numbers do
                // fit.
                for (const Einheit m : momente)
                    if (const auto p = beste(m, Einheit::Keine))
                        passend += std::string(passend.empty() ? "" : " oder ") + "Drehmoment in " + kurvenkopf::Name(m) +
                                   " mit Leistung in " + kurvenkopf::Name(*p);
                text += passend.empty() ? ": die Zahlen passen zu keiner bekannten Einheit."
                                        : ": die Zahlen passen zu " + passend + ".";
                return text + " Bitte die Einheiten in der Kopfzeile angeben.";
            }
            // The reader is told only when a torque without a unit turned out to be something
            // other than Nm.
            if (w.em == Einheit::Keine && gefunden->first != Einheit::Nm)
                ergebnis.Hinweise.push_back("Das Drehmoment „" + Auszug(w.nameM) + "“ steht ohne Einheit; zur Leistung passt " +
                                            kurvenkopf::Name(gefunden->first) + ", so ist es gelesen.");
            em = gefunden->first;
            ep = gefunden->second;
        }
    }
    // Still open here if a column does not exist, or if no row held engine speed, torque and power
    // all above 0 to compare.
    if (em == Einheit::Keine) em = Einheit::Nm;
    if (ep == Einheit::Keine) ep = Einheit::Kw;

    // Where it was measured, as the names of the columns say.
    const kurvenkopf::Ort ort = w.m && w.ortM != kurvenkopf::Ort::Offen ? w.ortM : w.p ? w.ortP : kurvenkopf::Ort::Offen;
    if (ort != kurvenkopf::Ort::Offen) {
        const bool rad = ort == kurvenkopf::Ort::Hinterrad;
        ergebnis.Bezug = rad ? Messort::Hinterrad : Messort::Kurbelwelle;
        const std::string& name = w.m && w.ortM != kurvenkopf::Ort::Offen ? w.nameM : w.nameP;
        ergebnis.Hinweise.push_back(std::string("Die Spalte „") + Auszug(name) + "“ nennt " +
                                    (rad ? "das Hinterrad" : "die Kurbelwelle") + ": „gemessen an“ steht auf " +
                                    (rad ? "Hinterrad." : "Kurbelwelle."));
    }
    ergebnis.Gelesen = "Gelesen: " + std::string(ohneKopf ? "ohne Kopfzeile Spalte 1 als " : "") + "Drehzahl (U/min)";
    if (w.m) ergebnis.Gelesen += std::string(ohneKopf ? ", Spalte 2 als " : ", ") + "Drehmoment (" + kurvenkopf::Name(em) + ")";
    if (w.p) ergebnis.Gelesen += std::string(", Leistung (") + kurvenkopf::Name(ep) + ")";
    if (ergebnis.Bezug)
        ergebnis.Gelesen += *ergebnis.Bezug == Messort::Hinterrad ? ", am Hinterrad" : ", an der Kurbelwelle";
    // No point and no comma in the sample: the numbers are reported as whole ones when no decimal
    // separator was settled.
    const bool ganz = !zeugnis.punkt && !zeugnis.komma && !zeugnis.kommaZitiert;
    ergebnis.Gelesen += dezimal == Dezimal::Punkt   ? ", Dezimalpunkt"
                        : dezimal == Dezimal::Komma ? ", Dezimalkomma"
                        : ganz                      ? ", ganze Zahlen"
                                                    : ", Dezimaltrenner je Zahl";

    // The points, and the lines that give none.
    const auto fehlerText = [&](const Roh& r) -> std::string {
        kurventext::Felder(zeilen[r.zeile], trenner, felder);
        const bool wertOk = w.m ? r.mOk : r.pOk;
        const double moment = w.m ? r.m * kurvenkopf::NmJe(em) : MomentAusLeistung(r.p * kurvenkopf::KwJe(ep), r.n);
        if (!r.genug) return "zu wenige Spalten";
        if (!r.nOk) return "'" + Auszug(felder[w.n]) + "' ist keine Drehzahl";
        if (!wertOk) return "'" + Auszug(felder[wertspalte]) + "' ist keine Zahl";
        if (r.n <= 0) return "die Drehzahl muss größer als 0 sein";
        if (moment < 0) return "das Drehmoment darf nicht negativ sein";
        if (!std::isfinite(moment)) return "das Drehmoment ist zu groß";
        return {};
    };
    std::vector<Kurvenpunkt> punkte;
    std::optional<std::string> ersterFehler;
    std::size_t uebergangen = 0;
    for (const Roh& r : rohe) {
        const bool wertOk = w.m ? r.mOk : r.pOk;
        // The 0 is a mere placeholder for rows without a readable speed or value; the condition
        // below rejects them by their flags.
        const double moment = !wertOk || !r.nOk ? 0
                              : w.m        ? r.m * kurvenkopf::NmJe(em)
                                           : MomentAusLeistung(r.p * kurvenkopf::KwJe(ep), r.n);
        if (r.genug && r.nOk && wertOk && r.n > 0 && moment >= 0 && std::isfinite(moment)) {
            // numbers no motorcycle engine gives are a misread file, not a curve
            kurventext::Felder(zeilen[r.zeile], trenner, felder);
            const auto feld = [&](std::size_t spalte) { return "„" + Auszug(felder[spalte]) + "“"; };
            const std::string zeile = Zeilenname(r.zeile) + ": ";
            // One impossible value returns from the whole function, unlike an unreadable row,
            // which is only skipped.
            if (r.n > MotorDrehzahlHoechstens)
                return zeile + "eine Drehzahl von " + feld(w.n) + " U/min gibt kein Motorradmotor (höchstens " +
                       Drehzahltext(MotorDrehzahlHoechstens) + " U/min).";
            // A power column is tested before the derived torque, so the message quotes the number
            // that stands in the file.
            if (!w.m && LeistungKw(moment, r.n) > MotorLeistungHoechstens)
                return zeile + "eine Leistung von " + feld(*w.p) + " " + kurvenkopf::Name(ep) +
                       " gibt kein Motorradmotor (höchstens " + Drehzahltext(MotorLeistungHoechstens) + " kW).";
            // Catches a power that is possible alone but not at its engine speed: 500 kW at 2000
            // U/min would need about 2387 Nm.
            if (moment > MotorMomentHoechstens)
                return zeile + (w.m ? "ein Drehmoment von " + feld(*w.m) + " " + kurvenkopf::Name(em)
                                    : feld(*w.p) + " " + kurvenkopf::Name(ep) + " bei " + feld(w.n) + " U/min sind " +
                                          Drehzahltext(moment) + " Nm; so viel Drehmoment") +
                       " gibt kein Motorradmotor (höchstens " + Drehzahltext(MotorMomentHoechstens) + " Nm).";
            // Only a torque column gets this far with too much power, as a power column was
            // already refused by the same comparison; so w.m holds a value. 400 Nm at 25000 U/min
            // keeps both single limits but makes about 1047 kW.
            if (const double kw = LeistungKw(moment, r.n); kw > MotorLeistungHoechstens)
                return zeile + feld(*w.m) + " " + kurvenkopf::Name(em) + " bei " + feld(w.n) + " U/min sind " +
                       Drehzahltext(kw) + " kW; so viel Leistung gibt kein Motorradmotor (höchstens " +
                       Drehzahltext(MotorLeistungHoechstens) + " kW).";
            punkte.push_back({r.n, moment});
            continue;
        }
        ++uebergangen;
        if (!ersterFehler) ersterFehler = Zeilenname(r.zeile) + ": " + fehlerText(r);
    }
    if (uebergangen == 1) ergebnis.Hinweise.push_back(*ersterFehler + ", übergangen.");
    else if (uebergangen > 1)
        ergebnis.Hinweise.push_back(std::to_string(uebergangen) + " Zeilen übergangen, erste: " + *ersterFehler + ".");

    // sorted by engine speed; equal engine speeds averaged
    if (!std::is_sorted(punkte.begin(), punkte.end(), [](const Kurvenpunkt& a, const Kurvenpunkt& b) {
            return a.Drehzahl < b.Drehzahl;
        }))
        std::stable_sort(punkte.begin(), punkte.end(),
                         [](const Kurvenpunkt& a, const Kurvenpunkt& b) { return a.Drehzahl < b.Drehzahl; });
    std::size_t anzahl = 0;
    for (const Kurvenpunkt& p : punkte) {
        if (!ergebnis.Punkte.empty() && ergebnis.Punkte.back().Drehzahl == p.Drehzahl) {
            ++anzahl;
            // A running mean, with anzahl counting the points merged so far: 50, 52 and 57 Nm go
            // from 50 to 51 to 53. Afterwards the engine speeds rise strictly, as Ausduennen
            // requires.
            ergebnis.Punkte.back().Moment += (p.Moment - ergebnis.Punkte.back().Moment) / static_cast<double>(anzahl);
        } else {
            ergebnis.Punkte.push_back(p);
            anzahl = 1;
        }
    }
    if (ergebnis.Punkte.size() < punkte.size()) ergebnis.Hinweise.push_back("Punkte mit gleicher Drehzahl sind gemittelt.");

    // Tested after averaging, so two rows with the same engine speed count as one point. The first
    // skipped row, if there is one, is given as the likely cause.
    if (ergebnis.Punkte.size() < static_cast<std::size_t>(KurvenpunkteMin)) {
        if (ersterFehler)
            return *ersterFehler + ". Die Datei ergibt weniger als zwei gültige Punkte.";
        return "Die Datei ergibt weniger als zwei gültige Punkte (gelesen bis " + Zeilenname(zeilen.size() - 1) + ").";
    }
    if (ergebnis.Punkte.size() > static_cast<std::size_t>(KurvenpunkteMax)) {
        ergebnis.Hinweise.push_back("Die Datei hat " + std::to_string(ergebnis.Punkte.size()) +
                                    " Punkte; übernommen sind 64 in gleichen Abständen.");
        // Thinning comes last, so the note above still states the number of points before it.
        ergebnis.Punkte = Ausduennen(ergebnis.Punkte);
    }
    return ergebnis;
}

namespace {

// The shortest text that reads back as the same double.
std::string Kurz(double wert, char dezimaltrenner) {
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    std::string text(puffer, fehler == std::errc() ? ende : puffer);
    // to_chars writes a point whatever the locale, so this replacement alone decides the decimal
    // separator.
    std::replace(text.begin(), text.end(), '.', dezimaltrenner);
    return text;
}

}  // namespace

std::string KurveSchreiben(const std::vector<Kurvenpunkt>& punkte, char dezimaltrenner) {
    // Columns are parted by ';', which leaves the comma free as decimal separator, and the header
    // names both units. An empty list gives the header alone.
    std::string text = "U/min;Nm\n";
    for (const Kurvenpunkt& p : punkte) text += Kurz(p.Drehzahl, dezimaltrenner) + ";" + Kurz(p.Moment, dezimaltrenner) + "\n";
    return text;
}

}  // namespace tarvolin
