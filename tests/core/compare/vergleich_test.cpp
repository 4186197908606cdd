#include "core/compare/vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "core/gear/berechnung.h"

namespace tarvolin {
namespace {

using Zellen = std::array<std::string, Spaltenzahl>;

Regionaleinstellungen Komma() { return Regionaleinstellungen{}; }

// The main window's first-start data set: 17/38, 190/50 on 17", shift mark 7000, red zone 11000.
VergleichsSeite Grundsatz() {
    VergleichsSeite s;
    s.Name = "-Kein Kommentar gefunden-";
    return s;
}

// One tooth less at the front, two more at the rear, a 180/55 tyre, a shorter first gear.
VergleichsSeite Kuerzer() {
    VergleichsSeite s = Grundsatz();
    s.Name = "16/40 auf 180/55";
    s.Ritzel = "16";
    s.Kettenrad = "40";
    s.Breite = "180";
    s.Hoehe = "55";
    s.Gaenge[0] = "2,80";
    s.Schaltpunkt = "7500";
    s.RoterBereich = "11500";
    return s;
}

// One tooth more at the front and only five gears: the sixth ratio is 0.
VergleichsSeite FuenfGaenge() {
    VergleichsSeite s = Grundsatz();
    s.Name = "18/38, fünf Gänge";
    s.Ritzel = "18";
    s.Gaenge[5] = "0";
    return s;
}

struct Fall {
    const char* name;
    VergleichsEingabe eingabe;
    std::vector<Zellen> zeilen;
};

VergleichsEingabe Eingabe(std::optional<VergleichsSeite> b, std::array<bool, 6> sichtbar = {true, true, true, true, true, true}) {
    VergleichsEingabe e;
    e.A = Grundsatz();
    e.B = std::move(b);
    e.GangSichtbar = sichtbar;
    return e;
}

// Worked out by hand at full precision from the ratios as shown (3 decimals): circumference
// pi x (2 x 190 x 0,5 + 25,4 x 17) = 1953 mm (180/55: 1979 mm); Vmax = red zone / G x U x 60e-6,
// x 0,97 in gears 4 to 6; rpm = 100 km/h / (U x 60e-6) x G, G x 1,03 in gears 4 to 6, to 10;
// drop = shift mark x (1 - G(i+1) / G(i)).
const Fall Faelle[] = {
    // B equal to A: 0,0 % everywhere.
    {"BGleichA",
     Eingabe(Grundsatz()),
     {{"1", "10,982", "10,982", "0,00 %", "117", "117", "9370", "9370", "1940", "1940"},
      {"2", "7,938", "7,938", "0,00 %", "162", "162", "6770", "6770", "1560", "1560"},
      {"3", "6,169", "6,169", "0,00 %", "209", "209", "5260", "5260", "1260", "1260"},
      {"4", "5,059", "5,059", "0,00 %", "247", "247", "4450", "4450", "797", "797"},
      {"5", "4,483", "4,483", "0,00 %", "279", "279", "3940", "3940", "578", "578"},
      {"6", "4,113", "4,113", "0,00 %", "304", "304", "3620", "3620", "–", "–"}}},
    // Shorter B from a file, B against A: G1 (2,80 / 2,67) x (40/16) / (38/17) = 1,172876, +17,29 %;
    // the final drive alone 2,5 / (38/17) = 42,5 / 38 = 1,118421, +11,84 %.
    {"KuerzeresB",
     Eingabe(Kuerzer()),
     {{"1", "10,982", "12,880", "+17,29 % kürzer", "117", "106", "9370", "10850", "1940", "2330"},
      {"2", "7,938", "8,878", "+11,84 % kürzer", "162", "154", "6770", "7480", "1560", "1671"},
      {"3", "6,169", "6,900", "+11,84 % kürzer", "209", "198", "5260", "5810", "1260", "1350"},
      {"4", "5,059", "5,658", "+11,84 % kürzer", "247", "234", "4450", "4910", "797", "854"},
      {"5", "4,483", "5,014", "+11,84 % kürzer", "279", "264", "3940", "4350", "578", "619"},
      {"6", "4,113", "4,600", "+11,84 % kürzer", "304", "288", "3620", "3990", "–", "–"}}},
    // B with a zero sixth gear, gear 2 not ticked: no values for the missing gear nor the shift into
    // it; 18 teeth against 17 is 17/18 - 1 = -5,56 % in every gear, longer.
    {"BMitNullgang",
     Eingabe(FuenfGaenge(), {true, false, true, true, true, true}),
     {{"1", "10,982", "10,371", "-5,56 % länger", "117", "124", "9370", "8850", "1940", "1940"},
      {"3", "6,169", "5,827", "-5,56 % länger", "209", "221", "5260", "4970", "1260", "1260"},
      {"4", "5,059", "4,778", "-5,56 % länger", "247", "262", "4450", "4200", "797", "797"},
      {"5", "4,483", "4,234", "-5,56 % länger", "279", "295", "3940", "3720", "578", "–"},
      {"6", "4,113", "–", "–", "304", "–", "3620", "–", "–", "–"}}},
    // No B yet: its cells stay empty.
    {"OhneB",
     Eingabe(std::nullopt, {true, false, false, false, false, true}),
     {{"1", "10,982", "", "", "117", "", "9370", "", "1940", ""},
      {"6", "4,113", "", "", "304", "", "3620", "", "–", ""}}},
    // No gear ticked: no row.
    {"KeinGangAngehakt", Eingabe(Grundsatz(), {false, false, false, false, false, false}), {}},
};

class VergleichsFall : public testing::TestWithParam<Fall> {};

TEST_P(VergleichsFall, TableRowsAsWorkedOutByHand) {
    const Fall& f = GetParam();
    const VergleichsErgebnis r = Vergleichen(f.eingabe, Komma());
    ASSERT_EQ(r.zeilen.size(), f.zeilen.size());
    for (std::size_t z = 0; z < f.zeilen.size(); ++z) {
        SCOPED_TRACE("row " + f.zeilen[z][0]);
        EXPECT_EQ(r.zeilen[z].gang, std::stoi(f.zeilen[z][0]));
        EXPECT_EQ(r.zeilen[z].zellen, f.zeilen[z]);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabelle, VergleichsFall, testing::ValuesIn(Faelle),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Vergleich, SlipZeroAndAFractionalSpeedWithTheSystemSeparator) {
    for (const char trenner : {',', '.'}) {
        SCOPED_TRACE(trenner);
        const auto mit = [trenner](std::string text) {
            for (char& z : text)
                if (z == ',') z = trenner;
            return text;
        };
        VergleichsEingabe e = Eingabe(std::nullopt);
        e.A.Primaer = mit(e.A.Primaer);
        for (std::string& g : e.A.Gaenge) g = mit(g);
        e.Schlupf = "0";
        e.Tempo = mit("62,5");
        Regionaleinstellungen regional;
        regional.dezimaltrenner = trenner;
        const VergleichsErgebnis r = Vergleichen(e, regional);
        // Without slip gears 4 to 6 are worked out like gears 1 to 3.
        const std::vector<Zellen> erwartet = {
            {"1", mit("10,982"), "", "", "117", "", "5860", "", "1940", ""},
            {"2", mit("7,938"), "", "", "162", "", "4230", "", "1560", ""},
            {"3", mit("6,169"), "", "", "209", "", "3290", "", "1260", ""},
            {"4", mit("5,059"), "", "", "255", "", "2700", "", "797", ""},
            {"5", mit("4,483"), "", "", "288", "", "2390", "", "578", ""},
            {"6", mit("4,113"), "", "", "313", "", "2190", "", "–", ""}};
        ASSERT_EQ(r.zeilen.size(), 6u);
        for (std::size_t z = 0; z < 6; ++z) EXPECT_EQ(r.zeilen[z].zellen, erwartet[z]);
    }
}

// After "A als B merken" with 17/45 and 47 typed in the main window the change is the new set-up's
// against the kept one: 47/45 - 1 = +4,44 % in every gear, shorter. The same for the file A was
// saved to; a file opened as B reads B against A: 45/47 - 1 = -4,26 %, longer.
struct RichtungsFall {
    const char* name;
    BHerkunft herkunft;
    const char* aenderung;
    const char* notiz;
};

const RichtungsFall RichtungsFaelle[] = {
    {"Gemerkt", BHerkunft::Gemerkt, "+4,44 % kürzer",
     "Änderung A gegenüber B (gemerkt): + = kürzer, - = länger übersetzt"},
    {"GespeicherteDateiVonA", BHerkunft::DateiVonA, "+4,44 % kürzer",
     "Änderung A gegenüber B (gespeichert): + = kürzer, - = länger übersetzt"},
    {"GeoeffneteDatei", BHerkunft::Datei, "-4,26 % länger", "Änderung B gegenüber A: + = kürzer, - = länger übersetzt"},
};

class Richtung : public testing::TestWithParam<RichtungsFall> {};

TEST_P(Richtung, ChangeOfTheCurrentSetUpAgainstTheKeptOne) {
    const RichtungsFall& f = GetParam();
    VergleichsEingabe e = Eingabe(Grundsatz());
    e.B->Kettenrad = "45";
    e.A.Kettenrad = "47";
    e.Herkunft = f.herkunft;
    const VergleichsErgebnis r = Vergleichen(e, Komma());
    ASSERT_EQ(r.zeilen.size(), 6u);
    for (const VergleichsZeile& z : r.zeilen) EXPECT_EQ(z.zellen[3], f.aenderung) << "gear " << z.gang;
    EXPECT_EQ(Erlaeuterungen(r)[0], f.notiz);
}

INSTANTIATE_TEST_SUITE_P(Aenderung, Richtung, testing::ValuesIn(RichtungsFaelle),
                         [](const testing::TestParamInfo<RichtungsFall>& info) { return std::string(info.param.name); });

// Each side on its own tyre unless B is to ride on A's. Circumferences: 190/50-17 pi x (431,8 +
// 190) = 1953 mm, 180/55-17 pi x (431,8 + 198) = 1979 mm. Vmax = red zone / G x U x 60e-6, x 0,97
// in gear 6: A gear 1 11000 / 10,982 x U, B (12,880, red zone 11500) 11500 / 12,88 x U, B gear 6
// 11500 / 4,6 x U x 0,97.
struct ReifenFall {
    const char* name;
    void (*aendern)(VergleichsEingabe&);
    Zellen erste;  // gear 1
    const char* vmaxB6;
    const char* notiz;
};

const ReifenFall ReifenFaelle[] = {
    {"JedeSeiteEigenerReifen", [](VergleichsEingabe&) {},
     {"1", "10,982", "12,880", "+17,29 % kürzer", "117", "106", "9370", "10850", "1940", "2330"}, "288",
     "Reifen: A 190/50-17, 1953 mm; B eigener Reifen 180/55-17, 1979 mm"},
    // 11000 / 10,982 x 0,12 = 120,2; 100 / 0,12 x 10,982 = 9152; B stays on 1979 mm.
    {"GetippterUmfangNurFuerA", [](VergleichsEingabe& e) { e.A.Umfang = "2000"; },
     {"1", "10,982", "12,880", "+17,29 % kürzer", "120", "106", "9150", "10850", "1940", "2330"}, "288",
     "Reifen: A Umfang getippt, 2000 mm; B eigener Reifen 180/55-17, 1979 mm"},
    // B on 2000 mm: 11500 / 12,88 x 0,12 = 107,1, 100 / 0,12 x 12,88 = 10733; gear 6 2500 x 0,12 x 0,97 = 291.
    {"UmfangVonAAuchFuerB",
     [](VergleichsEingabe& e) {
         e.A.Umfang = "2000";
         e.UmfangAFuerB = true;
     },
     {"1", "10,982", "12,880", "+17,29 % kürzer", "120", "107", "9150", "10730", "1940", "2330"}, "291",
     "Reifen: A Umfang getippt, 2000 mm; B mit dem Umfang von A, 2000 mm"},
    // A's own tyre for B: 11500 / 12,88 x 0,11718 = 104,6; gear 6 2500 x 0,11718 x 0,97 = 284,2.
    {"ReifenVonAOhneGetipptenUmfang", [](VergleichsEingabe& e) { e.UmfangAFuerB = true; },
     {"1", "10,982", "12,880", "+17,29 % kürzer", "117", "105", "9370", "10990", "1940", "2330"}, "284",
     "Reifen: A 190/50-17, 1953 mm; B mit dem Umfang von A, 1953 mm"},
    // A kept with its typed 2000 mm keeps it after the main window goes back to its tyre:
    // 11000 / 10,982 x 0,12 = 120 for B, 117 for A; gear 6 11000 / 4,113 x 0,12 x 0,97 = 311,3.
    {"GemerktMitGetipptemUmfang",
     [](VergleichsEingabe& e) {
         e.B = e.A;
         e.B->Umfang = "2000";
         e.Herkunft = BHerkunft::Gemerkt;
     },
     {"1", "10,982", "10,982", "0,00 %", "117", "120", "9370", "9150", "1940", "1940"}, "311",
     "Reifen: A 190/50-17, 1953 mm; B eigener Umfang (gemerkt), 2000 mm"},
};

class Reifen : public testing::TestWithParam<ReifenFall> {};

TEST_P(Reifen, BRidesOnItsOwnTyreUnlessTold) {
    const ReifenFall& f = GetParam();
    VergleichsEingabe e = Eingabe(Kuerzer());
    f.aendern(e);
    const VergleichsErgebnis r = Vergleichen(e, Komma());
    ASSERT_EQ(r.zeilen.size(), 6u);
    EXPECT_EQ(r.zeilen[0].zellen, f.erste);
    EXPECT_EQ(r.zeilen[5].zellen[5], f.vmaxB6);
    EXPECT_EQ(Erlaeuterungen(r)[4], f.notiz);
}

INSTANTIATE_TEST_SUITE_P(Umfang, Reifen, testing::ValuesIn(ReifenFaelle),
                         [](const testing::TestParamInfo<ReifenFall>& info) { return std::string(info.param.name); });

// The panels of the main window, as the gear computation fills them.
struct Panels : TErgebnisAnzeige {
    std::array<std::string, 6> gesUebers, vmax;
    void GesUebers(int gang, const std::string& t) override { gesUebers[gang - 1] = t; }
    void Vmax(int gang, const std::string& t) override { vmax[gang - 1] = t; }
};

TEST(Vergleich, SideAOfTheTableIsWhatTheMainWindowShows) {
    TEingabe haupt;
    haupt.RoterBereich = "11000";
    haupt.Gaenge[0] = "2,80";
    haupt.Ritzel = "16";
    TGetriebeZustand zustand;
    Panels panels;
    const TErgebnis h = Berechnen(haupt, zustand, Komma(), panels);

    VergleichsEingabe e = Eingabe(std::nullopt);
    e.A.Gaenge[0] = "2,80";
    e.A.Ritzel = "16";
    const VergleichsErgebnis r = Vergleichen(e, Komma());
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(r.zeilen[i].zellen[1], panels.gesUebers[i]);
        EXPECT_EQ(r.zeilen[i].zellen[4], panels.vmax[i]);
        EXPECT_EQ(r.A.VDiagramm[i], h.VDiagramm[i]);
    }
}

TEST(Vergleich, ShortFileGetsTheFallBackShiftMarkAndRedZone) {
    const auto datei = std::filesystem::path(TARVOLIN_TEST_DATA) / "datensatz" / "kurz184.tvn";
    const GelesenerDatensatz gelesen = DatensatzLesen(datei);
    ASSERT_FALSE(gelesen.vollstaendig);
    const VergleichsSeite b = SeiteAusDatensatz(gelesen, "kurz184.tvn", ',');
    EXPECT_EQ(b.Name, "-Kein Kommentar gefunden-");
    EXPECT_EQ(b.Datei, "kurz184.tvn");
    EXPECT_EQ(b.Schaltpunkt, "10000");
    EXPECT_EQ(b.RoterBereich, "10500");
    EXPECT_EQ(b.Primaer, "1,84");
    EXPECT_EQ(b.Gaenge, (std::array<std::string, 6>{"2,67", "1,93", "1,5", "1,23", "1,09", "1"}));

    const VergleichsErgebnis r = Vergleichen(Eingabe(b), Komma());
    // Vmax at 10500 rpm, drops at 10000 rpm; ratios and rpm at 100 km/h as A's.
    const std::vector<Zellen> erwartet = {
        {"1", "10,982", "10,982", "0,00 %", "117", "112", "9370", "9370", "1940", "2772"},
        {"2", "7,938", "7,938", "0,00 %", "162", "155", "6770", "6770", "1560", "2229"},
        {"3", "6,169", "6,169", "0,00 %", "209", "199", "5260", "5260", "1260", "1799"},
        {"4", "5,059", "5,059", "0,00 %", "247", "236", "4450", "4450", "797", "1139"},
        {"5", "4,483", "4,483", "0,00 %", "279", "266", "3940", "3940", "578", "825"},
        {"6", "4,113", "4,113", "0,00 %", "304", "290", "3620", "3620", "–", "–"}};
    ASSERT_EQ(r.zeilen.size(), 6u);
    for (std::size_t z = 0; z < 6; ++z) EXPECT_EQ(r.zeilen[z].zellen, erwartet[z]);
    EXPECT_EQ(r.B->Schaltpunkt, 10000);
    EXPECT_EQ(r.B->RoterBereich, 10500);
}

TEST(Vergleich, CompleteFileKeepsItsOwnMarks) {
    const auto datei = std::filesystem::path(TARVOLIN_TEST_DATA) / "datensatz" / "beispiel.tvn";
    const VergleichsSeite b = SeiteAusDatensatz(DatensatzLesen(datei), "beispiel.tvn", '.');
    EXPECT_EQ(b.Schaltpunkt, "7000");
    EXPECT_EQ(b.RoterBereich, "11000");
    EXPECT_EQ(b.Primaer, "1.84");
}

TEST(Vergleich, ChartValuesLeaveOutMissingGears) {
    const VergleichsErgebnis r = Vergleichen(Eingabe(FuenfGaenge()), Komma());
    EXPECT_EQ(r.A.VDiagramm[5], 441);
    EXPECT_EQ(r.B->VDiagramm[4], 428);
    EXPECT_FALSE(r.B->VDiagramm[5]);
    EXPECT_EQ(r.B->Name, "18/38, fünf Gänge");
}

// Which columns a fault blanks: a side's own fields only that side, slip and a typed
// circumference both sides, the typed speed only the engine speeds.
enum class Betroffen { A, B, Beide, Tempo };

struct FehlerFall {
    const char* name;
    void (*aendern)(VergleichsEingabe&);
    Betroffen betroffen;
    std::string text;
};

const FehlerFall FehlerFaelle[] = {
    {"TempoKeineZahl", [](VergleichsEingabe& e) { e.Tempo = "abc"; }, Betroffen::Tempo,
     "'abc' ist kein gültiger Gleitkommawert"},
    {"TempoMitPunktBeiKomma", [](VergleichsEingabe& e) { e.Tempo = "62.5"; }, Betroffen::Tempo,
     "'62.5' ist kein gültiger Gleitkommawert"},
    {"TempoLeer", [](VergleichsEingabe& e) { e.Tempo = ""; }, Betroffen::Tempo, "Bitte eine Geschwindigkeit eingeben."},
    {"TempoNegativ", [](VergleichsEingabe& e) { e.Tempo = "-5"; }, Betroffen::Tempo,
     "Die Geschwindigkeit kann nicht negativ sein."},
    {"SchlupfMitKomma", [](VergleichsEingabe& e) { e.Schlupf = "3,5"; }, Betroffen::Beide,
     "'3,5' ist kein gültiger Integerwert"},
    {"RoterBereichA", [](VergleichsEingabe& e) { e.A.RoterBereich = "11 000"; }, Betroffen::A,
     "'11 000' ist kein gültiger Integerwert"},
    {"SchaltpunktB", [](VergleichsEingabe& e) { e.B->Schaltpunkt = "7x"; }, Betroffen::B,
     "'7x' ist kein gültiger Integerwert"},
    {"RitzelBNull", [](VergleichsEingabe& e) { e.B->Ritzel = "0"; }, Betroffen::B, "Gleitkommadivision durch Null"},
    {"BeideZahnraederBNull", [](VergleichsEingabe& e) { e.B->Ritzel = e.B->Kettenrad = "0"; }, Betroffen::B,
     "Ungültige Gleitkommaoperation"},
    // A zero circumference has no engine speed for a road speed.
    {"UmfangNull",
     [](VergleichsEingabe& e) {
         e.A.Umfang = "0";
         e.UmfangAFuerB = true;
     },
     Betroffen::Tempo, "Gleitkommadivision durch Null"},
};

class VergleichsFehler : public testing::TestWithParam<FehlerFall> {};

TEST_P(VergleichsFehler, BlanksOnlyTheColumnsTheFaultFeedsAndSaysWhy) {
    const FehlerFall& f = GetParam();
    VergleichsEingabe e = Eingabe(Kuerzer());
    f.aendern(e);
    const VergleichsErgebnis r = Vergleichen(e, Komma());
    ASSERT_EQ(r.zeilen.size(), 6u);
    const Zellen& erste = r.zeilen[0].zellen;
    // Gear 1 as worked out by hand when nothing is wrong: A 10,982 / 117 / 9370 / 1940,
    // B 12,880 / 106 / 10850 / 2330.
    const bool a = f.betroffen == Betroffen::A || f.betroffen == Betroffen::Beide;
    const bool b = f.betroffen == Betroffen::B || f.betroffen == Betroffen::Beide;
    const bool tempo = f.betroffen == Betroffen::Tempo;
    EXPECT_EQ(erste[1], a ? "–" : "10,982");
    // A zero circumference gives 0 km/h, as in the main window.
    const bool umfangNull = std::string(f.name) == "UmfangNull";
    EXPECT_EQ(erste[4], a ? "–" : umfangNull ? "0" : "117");
    EXPECT_EQ(erste[2], b ? "–" : "12,880");
    EXPECT_EQ(erste[5], b ? "–" : umfangNull ? "0" : "106");
    EXPECT_EQ(erste[3], a || b ? "–" : "+17,29 % kürzer");
    EXPECT_EQ(erste[6], a || tempo ? "–" : "9370");
    EXPECT_EQ(erste[7], b || tempo ? "–" : "10850");
    EXPECT_EQ(r.FehlerA, a ? f.text : "");
    EXPECT_EQ(r.FehlerB, b ? f.text : "");
    EXPECT_EQ(r.FehlerTempo, tempo ? f.text : "");
    EXPECT_EQ(r.A.gueltig, !a);
    EXPECT_EQ(r.B->gueltig, !b);
}

INSTANTIATE_TEST_SUITE_P(Eingaben, VergleichsFehler, testing::ValuesIn(FehlerFaelle),
                         [](const testing::TestParamInfo<FehlerFall>& info) { return std::string(info.param.name); });

TEST(Vergleich, NotesSayTheDirectionAndNameTheSpeedsOfBothSides) {
    VergleichsEingabe e = Eingabe(Kuerzer());
    e.Tempo = "100";
    EXPECT_EQ(Erlaeuterungen(Vergleichen(e, Komma())),
              (std::vector<std::string>{
                  "Änderung B gegenüber A: + = kürzer, - = länger übersetzt",
                  "Vmax: km/h bei Beginn des roten Bereichs, A 11000 U/min, B 11500 U/min, Gänge 4 bis 6 mit 3% Schlupf",
                  "U/min: Drehzahl bei 100 km/h, auf 10 U/min gerundet; km/h: Geschwindigkeit bei 6000 U/min",
                  "Abfall: Drehzahlabfall beim Hochschalten an der Schaltmarke, A 7000 U/min, B 7500 U/min",
                  "Reifen: A 190/50-17, 1953 mm; B eigener Reifen 180/55-17, 1979 mm"}));
    EXPECT_EQ(Erlaeuterungen(Vergleichen(Eingabe(std::nullopt), Komma()))[3],
              "Abfall: Drehzahlabfall beim Hochschalten an der Schaltmarke, A 7000 U/min");
    e.Tempo = "";
    e.B->Ritzel = "0";
    const std::vector<std::string> notizen = Erlaeuterungen(Vergleichen(e, Komma()));
    EXPECT_EQ(notizen[2], "U/min: keine Werte – Bitte eine Geschwindigkeit eingeben.; km/h: Geschwindigkeit bei 6000 U/min");
    EXPECT_EQ(notizen.back(), "B ohne Werte: Gleitkommadivision durch Null");
}

// 130 km/h in gear 1: 130 / (1953 mm x 60e-6) x 10,982 = 12184 rpm, above A's 11000; B's gear 1
// (12,880, 1979 mm): 130 / 0,11874 x 12,88 = 14101, above its 11500. Gear 2 of A: 7,938 -> 8807.
TEST(Vergleich, EngineSpeedsAboveTheRedZoneAreMarkedAndNoted) {
    VergleichsEingabe e = Eingabe(Kuerzer());
    e.Tempo = "130";
    const VergleichsErgebnis r = Vergleichen(e, Komma());
    EXPECT_EQ(r.zeilen[0].zellen[6], "12180*");
    EXPECT_EQ(r.zeilen[0].zellen[7], "14100*");
    EXPECT_TRUE(r.zeilen[0].ueberRot[6] && r.zeilen[0].ueberRot[7]);
    EXPECT_EQ(r.zeilen[1].zellen[6], "8810");
    EXPECT_FALSE(r.zeilen[1].ueberRot[6]);
    EXPECT_TRUE(r.ueberRot);
    EXPECT_EQ(Erlaeuterungen(r).back(), "* Drehzahl über dem roten Bereich");
    e.Tempo = "100";
    EXPECT_FALSE(Vergleichen(e, Komma()).ueberRot);
}

// The road speed at a typed engine speed, as the main window's Vmax: 6000 / G x 1953 x 60e-6,
// x 0,97 in gears 4 to 6: gear 1 (10,982) 64,02 km/h, gear 6 (4,113) 165,81 km/h.
TEST(Vergleich, RoadSpeedAtATypedEngineSpeed) {
    VergleichsEingabe e = Eingabe(FuenfGaenge());
    const VergleichsErgebnis r = Vergleichen(e, Komma());
    EXPECT_EQ(r.zeilen[0].tempo[0], "64");
    EXPECT_EQ(r.zeilen[5].tempo[0], "166");
    EXPECT_EQ(r.zeilen[5].tempo[1], "–");  // B has no sixth gear
    e.Drehzahl = "-1";
    const VergleichsErgebnis negativ = Vergleichen(e, Komma());
    EXPECT_EQ(negativ.zeilen[0].tempo[0], "–");
    EXPECT_EQ(negativ.FehlerDrehzahl, "Die Drehzahl kann nicht negativ sein.");
    EXPECT_EQ(Vergleichen(Eingabe(std::nullopt), Komma()).zeilen[0].tempo[1], "");
}

TEST(Vergleich, DataSetFileThatCannotBeComparedIsNamed) {
    const TDatensatz gut = DatensatzLesen(std::filesystem::path(TARVOLIN_TEST_DATA) / "datensatz" / "beispiel.tvn").datensatz;
    EXPECT_EQ(DatensatzMangel(gut), "");
    struct Fall {
        void (*aendern)(TDatensatz&);
        const char* mangel;
    };
    const Fall faelle[] = {
        {[](TDatensatz& d) { d.Ritzel = 0; }, "Ritzel ist 0"},
        {[](TDatensatz& d) { d = TDatensatz{}; }, "Ritzel ist 0"},  // a file of no bytes reads as zeros
        {[](TDatensatz& d) { d.Kettenrad = -3; }, "Kettenrad ist negativ (-3)"},
        {[](TDatensatz& d) { d.Ritzel = 1684300900; }, "Ritzel ist unmöglich groß (1684300900)"},
        {[](TDatensatz& d) { d.Gang[2] = std::nan(""); }, "Gang 3 ist keine Zahl"},
        {[](TDatensatz& d) { d.Primaer = 1e300; }, "Primärübersetzung ist unmöglich groß"},
        {[](TDatensatz& d) { d.Gang[0] = 0; }, "Gang 1 ist 0"},
        {[](TDatensatz& d) { d.Gang[5] = 0; }, ""},  // a five-speed box
    };
    for (const Fall& f : faelle) {
        TDatensatz d = gut;
        f.aendern(d);
        EXPECT_EQ(DatensatzMangel(d), f.mangel);
    }
}

TEST(Vergleich, KeptAGetsATitleWithTheTime) {
    EXPECT_EQ(GemerktTitel("Suzuki TL 1000 S", "14:07"), "Suzuki TL 1000 S (gemerkt 14:07)");
    EXPECT_EQ(GemerktTitel("", "14:07"), "A (gemerkt 14:07)");
}

// Gear 1's cyan darkened for text on the grey table: contrast of at least 4,5 : 1 on (240, 240, 240)
// by the relative luminance of the sRGB colours; the other gears keep their colours.
TEST(Vergleich, GearOneTextIsADarkerCyan) {
    const auto linear = [](double c) {
        c /= 255;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto helligkeit = [&](Farbe f) { return 0.2126 * linear(f.r) + 0.7152 * linear(f.g) + 0.0722 * linear(f.b); };
    const Farbe text = Gangtextfarbe(1);
    const double kontrast = (helligkeit(Farbe{240, 240, 240}) + 0.05) / (helligkeit(text) + 0.05);
    EXPECT_GE(kontrast, 4.5);
    EXPECT_GT(text.g, text.r);  // still a cyan
    for (int gang = 2; gang <= 6; ++gang) EXPECT_EQ(Gangtextfarbe(gang), Gangfarben[gang - 1]);
}

}  // namespace
}  // namespace tarvolin
