// Which data set files may reach the main window: a table of files as a rider might meet them,
// from the program's own to random bytes, each refused with the fault it has.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/storage/datensatzpruefung.h"

namespace tarvolin {
namespace {

struct Fall {
    const char* datei;
    std::string mangel;  // empty: the file is a data set
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.datei; }

class DateiPruefen : public ::testing::TestWithParam<Fall> {};

TEST_P(DateiPruefen, NamesTheFaultOrNone) {
    const auto pfad = std::filesystem::path(TARVOLIN_TEST_DATA) / "datensatz" / GetParam().datei;
    EXPECT_EQ(DateiMangel(DatensatzLesen(pfad)), GetParam().mangel);
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, DateiPruefen,
    ::testing::Values(
        Fall{"beispiel.tvn", ""}, Fall{"ueberlang.tvn", ""},  // beyond 192 bytes nothing counts
        Fall{"kurz184.tvn", ""},                              // an older data set without shift mark
        Fall{"ohne_marken.tvn", ""}, Fall{"titel100.tvn", ""},
        Fall{"fuenfgang.tvn", ""},  // gear 6 is 0: a five-speed box
        Fall{"leer.tvn", "sie ist 0 Bytes groß statt 192"}, Fall{"kurz100.tvn", "sie ist 100 Bytes groß statt 192"},
        Fall{"kurz191.tvn", "sie ist 191 Bytes groß statt 192"},
        Fall{"zufall100.tvn", "sie ist 100 Bytes groß statt 192"},
        Fall{"zufall192.tvn", "Ritzel ist negativ (-1836519625)"},
        Fall{"laenge255.tvn", "Titellänge 255 ist größer als 100"},
        Fall{"umlaute.tvn", "Ritzel ist negativ (-1)"},
        Fall{"nan_gang3.tvn", "Gang 3 ist keine Zahl"}, Fall{"inf_primaer.tvn", "Primärübersetzung ist keine Zahl"},
        Fall{"minusinf_gang1.tvn", "Gang 1 ist keine Zahl"},
        Fall{"1e306_gang2.tvn", "Gang 2 ist unmöglich groß"}, Fall{"null_zaehne.tvn", "Ritzel ist 0"},
        Fall{"zaehne_2hoch31.tvn", "Kettenrad ist negativ (-2147483648)"},
        Fall{"titel_steuerzeichen.tvn", "Titel enthält Steuerzeichen"}),
    [](const auto& info) {
        std::string name = info.param.datei;
        name = name.substr(0, name.find('.'));
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

// Limits of the values a data set may hold, each just inside and just past.
struct Grenze {
    const char* name;
    void (*setzen)(TDatensatz&);
    std::string mangel;
};

void PrintTo(const Grenze& g, std::ostream* os) { *os << g.name; }

class Grenzen : public ::testing::TestWithParam<Grenze> {};

TEST_P(Grenzen, HoldWhereTheyShould) {
    TDatensatz d;
    d.Name = "Ü € œ";
    d.Ritzel = 17;
    d.Kettenrad = 38;
    d.Felge = 17;
    d.Breite = 190;
    d.Hoehe = 50;
    d.Primaer = 1.84;
    d.Gang = {2.67, 1.93, 1.5, 1.23, 1.09, 1.0};
    d.Schaltpunkt = 7000;
    d.RoterBereich = 11000;
    GetParam().setzen(d);
    EXPECT_EQ(DatensatzMangel(d), GetParam().mangel);
}

INSTANTIATE_TEST_SUITE_P(
    Werte, Grenzen,
    ::testing::Values(
        Grenze{"Gewoehnlich", [](TDatensatz&) {}, ""},
        Grenze{"Drehzahl50000", [](TDatensatz& d) { d.RoterBereich = 50000; }, ""},
        Grenze{"Drehzahl50001", [](TDatensatz& d) { d.RoterBereich = 50001; },
               "Roter Bereich ist unmöglich groß (50001)"},
        Grenze{"Schaltmarke", [](TDatensatz& d) { d.Schaltpunkt = 1000000; },
               "Schaltmarke ist unmöglich groß (1000000)"},
        // pi x (2 x 1000 x 1000 / 100 + 25,4 x 100) = 70811 mm: rim, width and height each in range
        Grenze{"Riesenrad", [](TDatensatz& d) { d.Felge = 100; d.Breite = 1000; d.Hoehe = 1000; },
               "Reifenumfang ist unmöglich groß (70811 mm)"},
        // pi x (2 x 400 x 300 / 100 + 25,4 x 21) = 9215 mm, the largest wheel still taken
        Grenze{"GrossesRad", [](TDatensatz& d) { d.Felge = 21; d.Breite = 400; d.Hoehe = 300; }, ""},
        Grenze{"TitelMitDel", [](TDatensatz& d) { d.Name = "a\x7F"; }, "Titel enthält Steuerzeichen"},
        // the byte 81 hex, which Windows-1252 leaves free
        Grenze{"TitelMitFreiemByte", [](TDatensatz& d) { d.Name = "a\xC2\x81"; }, "Titel enthält Steuerzeichen"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin
