// Dyno files as they come from the field: each layout gives its points in Nm or a refusal that
// names what is wrong; nothing is read silently wrong, no message quotes more than an excerpt, and
// the reader says what it took.
#include <gtest/gtest.h>

#include "core/fahrleistung/kurvendatei.h"

namespace tarvolin {
namespace {

struct Importfall {
    const char* name;
    std::string inhalt;
    std::vector<Kurvenpunkt> punkte;     // worked out by hand; empty when refused
    std::string meldung;                 // the refusal, empty when read
    std::vector<std::string> hinweise;   // the notes, exactly
    std::string gelesen = "";            // the "Gelesen: ..." line, where the case checks it
    std::optional<Messort> bezug = std::nullopt;  // where the header says it was measured
};

std::ostream& operator<<(std::ostream& os, const Importfall& f) { return os << f.name; }

std::string Utf16Le(const std::string& ascii) {
    std::string s = "\xFF\xFE";
    for (const char c : ascii) s += c, s += '\0';
    return s;
}

template <std::size_t N>
std::string MitNull(const char (&text)[N]) {
    return std::string(text, N - 1);
}

std::string Zeilen(const std::string& kopf, int anzahl, const std::string& zeile) {
    std::string s = kopf;
    for (int i = 0; i < anzahl; ++i) s += zeile;
    return s;
}

const std::string Gesucht =
    "gebraucht werden eine Drehzahl (U/min, rpm, 1/min, Giri/min) und ein Drehmoment (Nm, lb-ft, kgf·m) oder eine "
    "Leistung (kW, PS, CV, hp).";

std::vector<Importfall> Faelle() {
    std::vector<Importfall> f;
    // hp = lb-ft x rpm / 5252: 40 lb-ft at 5000 = 38,1 hp. TQ has no unit; its numbers fit lb-ft:
    // 40 x 1,35582 = 54,2327 Nm, 50 -> 67,7909, 45 -> 61,0118.
    f.push_back({"tq_ohne_einheit_passt_zu_lbft", "RPM\tHP\tTQ\n5000\t38.1\t40.0\n7500\t71.4\t50.0\n10000\t85.7\t45.0\n",
                 {{5000, 54.23272}, {7500, 67.79090}, {10000, 61.01181}}, "",
                 {"Das Drehmoment „TQ“ steht ohne Einheit; zur Leistung passt lb-ft, so ist es gelesen."}});
    // thousands dots in the engine speed beside a decimal comma
    f.push_back({"tausenderpunkte", "U/min;Nm\n9.500;52,5\n12.500;57,0\n", {{9500, 52.5}, {12500, 57}}, "", {}});
    // kgf·m x 9,80665: 5,0 -> 49,03325 Nm, 6,2 -> 60,80123 Nm
    f.push_back({"kgf_m", "RPM,Torque (kgf-m)\n6000,5.0\n9000,6.2\n", {{6000, 49.03325}, {9000, 60.80123}}, "", {}});
    f.push_back({"tempo_statt_drehzahl", "v [km/h];P-Rad [PS]\n100;40\n200;90\n", {},
                 "Zeile 1: die Kopfzeile „v [km/h];P-Rad [PS]“ nennt eine Geschwindigkeit, aber keine Drehzahl; " + Gesucht,
                 {}});
    // 53,6 Nm at 8000 = 44,904 kW = 61,05 CV; 61,5 Nm at 11000 = 70,843 kW = 96,32 CV: the torque is used
    f.push_back({"italienisch", "Giri/min;Potenza [CV];Coppia [Nm]\n8000;61,1;53,6\n11000;96,3;61,5\n",
                 {{8000, 53.6}, {11000, 61.5}}, "", {}});
    f.push_back({"unbekannter_kopf", "Zeit;Wert\n1;2\n3;4\n", {},
                 "Zeile 1: die Kopfzeile „Zeit;Wert“ ist unbekannt; " + Gesucht, {}});
    f.push_back({"unbekannte_einheit", "RPM;Torque (daNm)\n6000;5\n9000;6\n", {},
                 "Zeile 1: die Einheit „danm“ der Spalte „Torque (daNm)“ ist unbekannt; erkannt werden Nm, lb-ft, kgf·m, "
                 "kW, PS, CV und hp.",
                 {}});
    // the stated kW and Nm contradict each other; the numbers are hp and lb-ft (first case)
    f.push_back({"einheiten_widersprechen", "RPM;Power (kW);Torque (Nm)\n5000;38.1;40.0\n7500;71.4;50.0\n10000;85.7;45.0\n",
                 {},
                 "Drehmoment „Torque (Nm)“ und Leistung „Power (kW)“ passen nicht zusammen (P = M · n): die Zahlen passen "
                 "zu Drehmoment in lb-ft mit Leistung in hp. Bitte die Einheiten in der Kopfzeile angeben.",
                 {}});
    // a full run: up to 12000 and down again with the drag measured on the roll-down
    f.push_back({"auslauf", "U/min;Nm\n4000;40\n6000;45\n8000;50\n10000;52\n12000;48\n10000;5\n8000;4\n6000;3\n4000;2\n",
                 {{4000, 40}, {6000, 45}, {8000, 50}, {10000, 52}, {12000, 48}}, "",
                 {"Die Messung fällt nach 12000 U/min (Zeile 6) wieder ab: übernommen ist der steigende Teil, 4 Zeilen "
                  "des Auslaufs sind weggelassen."}});
    // the same with the jitter of dyno samples: two in three steps rise before the top, fall after it
    f.push_back({"auslauf_verrauscht",
                 "U/min;Nm\n4000;40\n5000;44\n4900;43\n6000;47\n7000;50\n6900;49\n8000;52\n7000;20\n7100;21\n"
                 "6000;18\n5000;15\n5100;16\n4000;12\n",
                 {{4000, 40}, {4900, 43}, {5000, 44}, {6000, 47}, {6900, 49}, {7000, 50}, {8000, 52}}, "",
                 {"Die Messung fällt nach 8000 U/min (Zeile 8) wieder ab: übernommen ist der steigende Teil, 6 Zeilen "
                  "des Auslaufs sind weggelassen."}});
    f.push_back({"utf16_mit_bom", Utf16Le("U/min;Nm\r\n4000;40\r\n8000;50\r\n"), {{4000, 40}, {8000, 50}}, "", {}});
    f.push_back({"utf16_ohne_bom", Utf16Le("U/min;Nm\r\n4000;40\r\n8000;50\r\n").substr(2), {},
                 "Die Datei ist offenbar UTF-16 ohne Byte-Order-Mark (jedes zweite Byte ist 0). Bitte als UTF-8 oder als "
                 "Unicode-Text mit Byte-Order-Mark speichern.",
                 {}});
    f.push_back({"leerzeichen_ausgerichtet", "Engine Speed (RPM)   Torque (Nm)\n      4000          40.5\n      8000          50.0\n",
                 {{4000, 40.5}, {8000, 50}}, "", {}});
    f.push_back({"nur_cr", "U/min;Nm\r4000;40\r8000;50\r", {{4000, 40}, {8000, 50}}, "", {}});
    f.push_back({"viele_schlechte_zeilen", Zeilen("U/min;Nm\n4000;40\n8000;50\n", 37, "x;y\n"), {{4000, 40}, {8000, 50}}, "",
                 {"37 Zeilen übergangen, erste: Zeile 4: 'x' ist keine Drehzahl."}});
    f.push_back({"300000_schlechte_zeilen", Zeilen("U/min;Nm\n4000;40\n8000;50\n", 300000, "1;x\n"),
                 {{4000, 40}, {8000, 50}}, "", {"300000 Zeilen übergangen, erste: Zeile 4: 'x' ist keine Zahl."}});
    f.push_back({"ein_mib_feld", "U/min;Nm\n4000;40\n5000;" + std::string(1 << 20, 'x') + "\n8000;50\n",
                 {{4000, 40}, {8000, 50}}, "", {"Zeile 3: '" + std::string(40, 'x') + "…' ist keine Zahl, übergangen."}});
    f.push_back({"nullbyte", MitNull("U/min;Nm\n4000;40\n5000;4\0" "5\n8000;50\n"), {{4000, 40}, {8000, 50}}, "",
                 {"Zeile 3: '4?5' ist keine Zahl, übergangen."}});
    f.push_back({"zu_gross", Zeilen("U/min;Nm\n", 1000000, "10000;55,5\n"), {},
                 "Die Datei ist zu groß: 11.000.009 Bytes; gelesen werden höchstens 8.388.608 Bytes (8 MiB).", {}});
    // An online spreadsheet set to German writes a comma-separated file with its decimal commas in
    // quotes: 48,038 Nm at 6000 = 30,183 kW, 55,5 Nm at 9000 = 52,307 kW (read as thousands, both
    // would be 1000 times too large and still agree).
    f.push_back({"zitierte_dezimalkommas", "U/min,Nm,kW\n6000,\"48,038\",\"30,183\"\n9000,\"55,500\",\"52,307\"\n",
                 {{6000, 48.038}, {9000, 55.5}}, "", {},
                 "Gelesen: Drehzahl (U/min), Drehmoment (Nm), Leistung (kW), Dezimalkomma"});
    // Metadata with numbers above the header: 48 Nm at 6000 = 41,005 PS, 55,5 Nm at 9000 = 71,118 PS.
    const std::string daten = "U/min;PS;Nm\n6000;41,0;48,0\n9000;71,1;55,5\n";
    f.push_back({"metadaten_mit_zahlen", "Luftdruck [hPa];1013;Temperatur [°C];21,5\n" + daten,
                 {{6000, 48}, {9000, 55.5}}, "", {},
                 "Gelesen: Drehzahl (U/min), Drehmoment (Nm), Leistung (PS), Dezimalkomma"});
    // one more such line: still the header below them
    f.push_back({"zwei_metadatenzeilen", "Prüfstand;Nr. 3\nLuftdruck [hPa];1013;Temperatur [°C];21,5\nLuftfeuchte [%];45;Wind;0\n" + daten,
                 {{6000, 48}, {9000, 55.5}}, "", {}});
    // A single value column without a unit: lb-ft or Nm, hp or kW, nothing tells.
    f.push_back({"tq_allein_ohne_einheit", "RPM,TQ\n5000,40.0\n7500,50.0\n", {},
                 "Zeile 1: die Spalte „TQ“ nennt keine Einheit, und ohne Leistung daneben lässt sie sich nicht prüfen. "
                 "Bitte die Einheit in der Kopfzeile angeben (Nm, lb-ft oder kgf·m).",
                 {}});
    f.push_back({"leistung_allein_ohne_einheit", "RPM,Power\n5000,38.1\n7500,71.4\n", {},
                 "Zeile 1: die Spalte „Power“ nennt keine Einheit, und ohne Drehmoment daneben lässt sie sich nicht prüfen. "
                 "Bitte die Einheit in der Kopfzeile angeben (kW, PS, CV oder hp).",
                 {}});
    // Measured at the wheel: the lb-ft and hp of the first case, named for the wheel.
    f.push_back({"am_hinterrad", "RPM;Wheel Torque (lb-ft);WHP\n5000;40.0;38.1\n7500;50.0;71.4\n10000;45.0;85.7\n",
                 {{5000, 54.23272}, {7500, 67.79090}, {10000, 61.01181}}, "",
                 {"Die Spalte „Wheel Torque (lb-ft)“ nennt das Hinterrad: „gemessen an“ steht auf Hinterrad."},
                 "Gelesen: Drehzahl (U/min), Drehmoment (lb-ft), Leistung (hp), am Hinterrad, Dezimalpunkt",
                 Messort::Hinterrad});
    // 41,0 PS = 30,155 kW at 6000: 47,9939 Nm; 71,1 PS = 52,294 kW at 9000: 55,4856 Nm.
    f.push_back({"radleistung", "U/min;Radleistung [PS]\n6000;41,0\n9000;71,1\n", {{6000, 47.99390}, {9000, 55.48564}}, "",
                 {"Die Spalte „Radleistung [PS]“ nennt das Hinterrad: „gemessen an“ steht auf Hinterrad."},
                 "Gelesen: Drehzahl (U/min), Leistung (PS), am Hinterrad, Dezimalkomma", Messort::Hinterrad});
    f.push_back({"kurbelwelle", "RPM;Crank Torque (Nm)\n6000;48\n9000;55.5\n", {{6000, 48}, {9000, 55.5}}, "",
                 {"Die Spalte „Crank Torque (Nm)“ nennt die Kurbelwelle: „gemessen an“ steht auf Kurbelwelle."},
                 "Gelesen: Drehzahl (U/min), Drehmoment (Nm), an der Kurbelwelle, Dezimalpunkt", Messort::Kurbelwelle});
    // Numbers no motorcycle engine gives.
    // whole numbers only: no decimal separator to tell
    f.push_back({"ganze_zahlen", "RPM;Torque (Nm)\n6000;48\n9000;55\n", {{6000, 48}, {9000, 55}}, "", {},
                 "Gelesen: Drehzahl (U/min), Drehmoment (Nm), ganze Zahlen"});
    f.push_back({"drehmoment_1e308", "U/min;Nm\n6000;1e308\n9000;50\n", {},
                 "Zeile 2: ein Drehmoment von „1e308“ Nm gibt kein Motorradmotor (höchstens 2000 Nm).", {}});
    f.push_back({"drehzahl_1e300", "U/min;Nm\n1;40\n1E300;50\n", {},
                 "Zeile 3: eine Drehzahl von „1E300“ U/min gibt kein Motorradmotor (höchstens 30000 U/min).", {}});
    f.push_back({"leistung_1500_kw", "U/min;kW\n6000;1500\n9000;50\n", {},
                 "Zeile 2: eine Leistung von „1500“ kW gibt kein Motorradmotor (höchstens 1000 kW).", {}});
    // 1000 Nm x 20000 / 9549,3 = 2094 kW
    f.push_back({"moment_mal_drehzahl_zu_viel", "U/min;Nm\n6000;50\n20000;1000\n", {},
                 "Zeile 3: „1000“ Nm bei „20000“ U/min sind 2094 kW; so viel Leistung gibt kein Motorradmotor (höchstens "
                 "1000 kW).",
                 {}});
    return f;
}

class Kurvenimport : public ::testing::TestWithParam<Importfall> {};

TEST_P(Kurvenimport, LayoutGivesItsPointsOrARefusalNamingTheFault) {
    const Importfall& f = GetParam();
    const auto gelesen = KurveLesen(f.inhalt);
    if (!f.meldung.empty()) {
        ASSERT_TRUE(std::holds_alternative<std::string>(gelesen));
        EXPECT_EQ(std::get<std::string>(gelesen), f.meldung);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<GeleseneKurve>(gelesen)) << std::get<std::string>(gelesen);
    const GeleseneKurve& k = std::get<GeleseneKurve>(gelesen);
    ASSERT_EQ(k.Punkte.size(), f.punkte.size());
    for (std::size_t i = 0; i < k.Punkte.size(); ++i) {
        EXPECT_DOUBLE_EQ(k.Punkte[i].Drehzahl, f.punkte[i].Drehzahl) << i;
        EXPECT_NEAR(k.Punkte[i].Moment, f.punkte[i].Moment, 1e-5) << i;
    }
    EXPECT_EQ(k.Hinweise, f.hinweise);
    if (!f.gelesen.empty()) {
        EXPECT_EQ(k.Gelesen, f.gelesen);
    }
    EXPECT_EQ(k.Bezug, f.bezug);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Kurvenimport, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin
