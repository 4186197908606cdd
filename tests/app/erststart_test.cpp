// The first start under any locale: the built-in reals follow the system's decimal separator, the
// settings file is taken as it stands. A table over locale x settings file.
#include <QFile>

#include "platform/regional.h"
#include "support/fenster_test.h"

namespace tarvolin::test {
namespace {

QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Fixture(const QString& name) { return Inhalt(QString(TARVOLIN_TEST_DATA) + "/ini/" + name); }

// The settings of a first start as a system with the given separator writes them.
QByteArray ErststartMit(char trenner) {
    QByteArray inhalt = Fixture("erststart.ini");
    if (trenner == '.') {
        for (const char* zahl : {"1,84", "2,67", "1,93", "1,50", "1,23", "1,09", "1,00"}) {
            QByteArray punkt(zahl);
            punkt.replace(',', '.');
            inhalt.replace(QByteArray("=") + zahl + "\r\n", "=" + punkt + "\r\n");
        }
    }
    return inhalt;
}

enum class Datei { Keine, MitKomma, MitPunkt };

struct Fall {
    const char* name;
    const char* locale;
    Datei datei;
    QString fehler;  // the error box at start, empty for none
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Erststart : public FensterTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        // What Regional() reads from LC_NUMERIC/LANG under that locale.
        plattform::setzeRegional(plattform::RegionalFuer(QString::fromLatin1(GetParam().locale)));
    }
    char trenner() const { return plattform::Regional().dezimaltrenner; }
    QString mitTrenner(QString zahl) const { return zahl.replace(',', QLatin1Char(trenner())); }
    QString ini() const { return datei("Tarvolin.ini"); }

    // The panels of the worked example with red zone 11000, in this system's notation.
    void zeigtDieErgebnisse() {
        EXPECT_EQ(ui().Panel2->text(), mitTrenner("2,235"));
        QLabel* gesamt[] = {ui().Panel3, ui().Panel4, ui().Panel5, ui().Panel6, ui().Panel7, ui().Panel8};
        QLabel* vmax[] = {ui().P_Vmax1, ui().P_Vmax2, ui().P_Vmax3, ui().P_Vmax4, ui().P_Vmax5, ui().P_Vmax6};
        const char* g[] = {"10,982", "7,938", "6,169", "5,059", "4,483", "4,113"};
        const char* v[] = {"117", "162", "209", "247", "279", "304"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(gesamt[i]->text(), mitTrenner(g[i])) << "gear " << i + 1;
            EXPECT_EQ(vmax[i]->text(), v[i]) << "gear " << i + 1;
        }
        EXPECT_EQ(ui().Panel9->text(), "101");
        EXPECT_EQ(ui().EditRotBereich->text(), "11000");
        EXPECT_EQ(ui().Edit15->text(), "-Kein Kommentar gefunden-");
    }
};

TEST_P(Erststart, BuiltInRealsFollowTheLocaleAndFilesAreTakenAsTheyStand) {
    const Fall& f = GetParam();
    if (f.datei != Datei::Keine) {
        QFile datei(ini());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(ErststartMit(f.datei == Datei::MitKomma ? ',' : '.'));
    }
    starten();
    if (!f.fehler.isEmpty()) {
        // The documented error of a file from a system with the other separator, shown once;
        // the keys after the failing computation are loaded all the same.
        EXPECT_EQ(desktop.nimmFehler(), QStringList{f.fehler});
        EXPECT_EQ(ui().EditRotBereich->text(), "11000");
        EXPECT_EQ(ui().Edit15->text(), "-Kein Kommentar gefunden-");
        return;
    }
    EXPECT_EQ(desktop.nimmFehler(), QStringList{});
    EXPECT_EQ(ui().Edit6->text(), mitTrenner("1,84"));
    EXPECT_EQ(ui().Edit12->text(), mitTrenner("1,00"));
    zeigtDieErgebnisse();

    // The file written at the end is read again at the next start, with the same results.
    fenster.reset();
    if (f.datei == Datei::Keine) {
        EXPECT_EQ(Inhalt(ini()), ErststartMit(trenner()));
    }
    starten();
    EXPECT_EQ(desktop.nimmFehler(), QStringList{});
    zeigtDieErgebnisse();
}

INSTANTIATE_TEST_SUITE_P(
    LocaleUndDatei, Erststart,
    ::testing::Values(Fall{"C_OhneDatei", "C.UTF-8", Datei::Keine, {}},
                      Fall{"DeutschOhneDatei", "de_DE.UTF-8", Datei::Keine, {}},
                      Fall{"EnglischOhneDatei", "en_US.UTF-8", Datei::Keine, {}},
                      Fall{"DeutschMitKommadatei", "de_DE.UTF-8", Datei::MitKomma, {}},
                      Fall{"EnglischMitPunktdatei", "en_US.UTF-8", Datei::MitPunkt, {}},
                      Fall{"EnglischMitKommadatei", "en_US.UTF-8", Datei::MitKomma,
                           "'1,84' ist kein gültiger Gleitkommawert"},
                      Fall{"DeutschMitPunktdatei", "de_DE.UTF-8", Datei::MitPunkt,
                           "'1.84' ist kein gültiger Gleitkommawert"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin::test
