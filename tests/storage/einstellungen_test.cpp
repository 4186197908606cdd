// "Tarvolin.ini": loaded while the main window is created, saved by "&Beenden" and when it closes.
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QEvent>
#include <QFile>
#include <QTimer>

#include <csignal>
#include <utility>
#include <vector>

#include "platform/programmordner.h"
#include "support/als_nobody.h"
#include "support/fenster_test.h"
#include "tools/metrzoll.h"

namespace tarvolin::test {
namespace {

const QString kEingebauterTitel = "Übersetzungsdiagramm Suzuki TL 1000 S '97 original";

QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Fixture(const QString& name) { return Inhalt(QString(TARVOLIN_TEST_DATA) + "/ini/" + name); }

// The file of a first start with one line replaced, e.g. Geaendert("Primaer=1,84", "Primaer=1.84").
QByteArray Geaendert(const QByteArray& alt, const QByteArray& neu) {
    QByteArray inhalt = Fixture("erststart.ini");
    EXPECT_TRUE(inhalt.contains(alt + "\r\n")) << alt.toStdString();
    return inhalt.replace(alt + "\r\n", neu + "\r\n");
}

// Counts the writes that reach one file of a folder, whether it is rewritten or replaced by a rename.
class Schreibzaehler {
public:
    explicit Schreibzaehler(const QString& ordner) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(ordner).constData(), IN_CLOSE_WRITE | IN_MOVED_TO), 0);
    }
    ~Schreibzaehler() { ::close(fd_); }
    Schreibzaehler(const Schreibzaehler&) = delete;
    Schreibzaehler& operator=(const Schreibzaehler&) = delete;

    int schreibvorgaenge(const QString& name) {
        alignas(inotify_event) char puffer[64 * 1024];
        for (;;) {
            const ssize_t laenge = ::read(fd_, puffer, sizeof puffer);
            if (laenge <= 0) break;
            for (const char* p = puffer; p < puffer + laenge;) {
                const auto* ereignis = reinterpret_cast<const inotify_event*>(p);
                if (ereignis->len > 0 && name == QFile::decodeName(ereignis->name)) ++anzahl_;
                p += sizeof(inotify_event) + ereignis->len;
            }
        }
        return anzahl_;
    }

private:
    int fd_;
    int anzahl_ = 0;
};

class Einstellungen : public FensterTest {
protected:
    QString ini() const { return datei("Tarvolin.ini"); }
    void iniAnlegen(const QByteArray& inhalt) {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // Runs "&Beenden" in a message loop as the program does; true when it asked the application to
    // end. The request is caught, so the test's windows stay.
    bool beenden() {
        struct Endefilter : QObject {
            bool angefordert = false;
            bool eventFilter(QObject*, QEvent* ereignis) override {
                if (ereignis->type() != QEvent::Quit) return false;
                angefordert = true;
                return true;
            }
        } filter;
        qApp->installEventFilter(&filter);
        QTimer::singleShot(0, ui().Beenden1, &QAction::trigger);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        qApp->removeEventFilter(&filter);
        return filter.angefordert;
    }
};

TEST_F(Einstellungen, StartWithoutFileShowsTheFileDefaultsAndFilledPanels) {
    starten();
    EXPECT_EQ(ui().Edit15->text(), "-Kein Kommentar gefunden-");
    EXPECT_EQ(ui().EditMarke->text(), "7000");
    EXPECT_EQ(ui().EditRotBereich->text(), "11000");
    EXPECT_EQ(ui().Edit9->text(), "1,50");
    EXPECT_FALSE(ui().CB_Umfangedit->isChecked());
    // Filled by the computations that the two changes ran, the red zone's with 11000.
    EXPECT_EQ(ui().Panel2->text(), "2,235");
    EXPECT_EQ(ui().Panel8->text(), "4,113");
    EXPECT_EQ(ui().P_Vmax1->text(), "117");
    EXPECT_EQ(ui().P_Vmax6->text(), "304");
    EXPECT_EQ(ui().Panel9->text(), "101");
    EXPECT_FALSE(QFile::exists(ini())) << "loading writes nothing";
}

// Both ways to end write all twenty-four keys in their order, each save in one write of the
// file, "&Beenden" twice.
struct Endeweg {
    const char* name;
    bool ueberBeenden;
    int schreibvorgaenge;
};

class Beenden : public Einstellungen, public ::testing::WithParamInterface<Endeweg> {};

TEST_P(Beenden, WritesTheFileOncePerSaveAsOftenAsItsWayDoes) {
    Schreibzaehler zaehler(ordner());
    starten();
    if (GetParam().ueberBeenden) {
        EXPECT_TRUE(beenden());
        EXPECT_EQ(zaehler.schreibvorgaenge("Tarvolin.ini"), 1);
        EXPECT_EQ(Inhalt(ini()), Fixture("erststart.ini"));
    }
    fenster.reset();
    EXPECT_EQ(zaehler.schreibvorgaenge("Tarvolin.ini"), GetParam().schreibvorgaenge);
    EXPECT_EQ(Inhalt(ini()), Fixture("erststart.ini"));
}

void PrintTo(const Endeweg& fall, std::ostream* os) { *os << fall.name; }

INSTANTIATE_TEST_SUITE_P(Wege, Beenden,
                         ::testing::Values(Endeweg{"UeberBeenden", true, 2}, Endeweg{"DurchSchliessen", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file whose last line is "[Bezeichnung" with a CR and no LF: the typed name comes back on the
// next start whichever way the program ended, and both ways leave the same file.
class LetzteZeileMitCr : public Einstellungen, public ::testing::WithParamInterface<Endeweg> {};

TEST_P(LetzteZeileMitCr, TypedNameComesBackAfterEitherWayToEnd) {
    iniAnlegen("[Program]\nInifile=Tarvolin\n[Bezeichnung\r");
    starten();
    ui().Edit15->setText("Meine Einstellung");
    if (GetParam().ueberBeenden) {
        EXPECT_TRUE(beenden());
    }
    fenster.reset();
    EXPECT_EQ(Inhalt(ini()), Fixture("letzte_zeile_cr_gespeichert.ini").replace("-Kein Kommentar gefunden-",
                                                                                "Meine Einstellung"));
    starten();
    EXPECT_EQ(ui().Edit15->text(), "Meine Einstellung");
}

INSTANTIATE_TEST_SUITE_P(Wege, LetzteZeileMitCr,
                         ::testing::Values(Endeweg{"UeberBeenden", true, 2}, Endeweg{"DurchSchliessen", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Einstellungen, TypedCircumferenceStartsEditableAndIsUsed) {
    iniAnlegen(Geaendert("CB_Edit=0", "CB_Edit=1").replace("Umfang=1953", "Umfang=2000"));
    starten();
    EXPECT_TRUE(ui().CB_Umfangedit->isChecked());
    EXPECT_TRUE(ui().E_Umfang->isEnabled());
    EXPECT_EQ(ui().E_Umfang->text(), "2000");
    EXPECT_EQ(ui().Panel9->text(), "104");  // computed with 2000 mm during the start
}

struct Boxwert {
    const char* wert;
    bool angehakt;
};

void PrintTo(const Boxwert& fall, std::ostream* os) { *os << "CB_Gang3=" << fall.wert; }

class GanglinieDrei : public Einstellungen, public ::testing::WithParamInterface<Boxwert> {};

TEST_P(GanglinieDrei, IsShownUnlessTheValueIsZero) {
    iniAnlegen(Geaendert("CB_Gang3=1", QByteArray("CB_Gang3=") + GetParam().wert));
    starten();
    EXPECT_EQ(ui().CheckBox3->isChecked(), GetParam().angehakt) << GetParam().wert;
    EXPECT_TRUE(ui().CheckBox4->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Werte, GanglinieDrei,
                         ::testing::Values(Boxwert{"0", false}, Boxwert{"5", true},
                                           Boxwert{"drei", true},  // no number: the default
                                           Boxwert{"0x0", false}, Boxwert{"", true}),
                         [](const auto& info) { return "Fall" + std::to_string(info.index); });

// Whatever fails while loading, every field gets its stored value, the error of the first
// computation that failed is shown once, and after a start and an end with nothing typed every key
// of the file keeps its stored text, whichever way the program ends.
struct Ladefall {
    const char* name;
    char trenner;  // the system's decimal separator
    std::vector<std::pair<QByteArray, QByteArray>> zeilen;  // lines of the first-start file replaced
    QString fehler;                                          // the error box at start, empty for none
    QString titel = "Meine Einstellung";                     // Edit15 after the start: the last key
};

void PrintTo(const Ladefall& fall, std::ostream* os) { *os << fall.name; }

enum class Weg { Beenden, Schliessen };

class Ladefehler : public Einstellungen, public ::testing::WithParamInterface<std::tuple<Ladefall, Weg>> {};

TEST_P(Ladefehler, LoadsEveryFieldAndTheEndKeepsEveryStoredText) {
    const auto& [fall, weg] = GetParam();
    QByteArray inhalt = Fixture("erststart.ini");
    inhalt.replace("Name=-Kein Kommentar gefunden-\r\n", "Name=Meine Einstellung\r\n");
    for (const auto& [alt, neu] : fall.zeilen) {
        ASSERT_TRUE(inhalt.contains(alt + "\r\n")) << alt.toStdString();
        inhalt.replace(alt + "\r\n", neu + "\r\n");
    }
    iniAnlegen(inhalt);
    regional(fall.trenner);
    starten();
    EXPECT_EQ(desktop.nimmFehler(), fall.fehler.isEmpty() ? QStringList{} : QStringList{fall.fehler});
    EXPECT_EQ(ui().Edit15->text(), fall.titel);
    EXPECT_NE(fenster->Form10.get(), nullptr) << "the other windows open all the same";
    if (weg == Weg::Beenden) {
        EXPECT_TRUE(beenden());
        EXPECT_EQ(Inhalt(ini()), inhalt);
    } else {
        EXPECT_TRUE(form1().close());
    }
    fenster.reset();
    EXPECT_EQ(Inhalt(ini()), inhalt);
}

const QString kLang(2100, u'x');

INSTANTIATE_TEST_SUITE_P(
    Schluessel, Ladefehler,
    ::testing::Combine(
        ::testing::Values(
            // A five-speed box: the sixth gear's top speed divides by zero at the first computation.
            Ladefall{"FuenfGaenge", ',', {{"Gang6=1,00", "Gang6=0"}, {"RoterBereich=11000", "RoterBereich=7500"}},
                     "Gleitkommadivision durch Null"},
            // Written under the decimal comma, started under the point, and the other way round.
            Ladefall{"KommaUnterPunkt", '.', {}, "'1,84' ist kein gültiger Gleitkommawert"},
            Ladefall{"PunktUnterKomma", ',',
                     {{"Primaer=1,84", "Primaer=1.84"}, {"Gang1=2,67", "Gang1=2.67"}, {"Gang6=1,00", "Gang6=1.00"}},
                     "'1.84' ist kein gültiger Gleitkommawert"},
            // A bad value in each section.
            Ladefall{"Program", ',', {{"Inifile=Tarvolin", "Inifile=Anders"}}, {}},
            Ladefall{"Hinterrad", ',',
                     {{"Felge=17", "Felge=siebzehn"}, {"CB_Edit=0", "CB_Edit=ja"}, {"Umfang=1953", "Umfang=2000"}},
                     "'siebzehn' ist kein gültiger Gleitkommawert"},
            // The circumference a computation puts into the disabled field is no change of the user's.
            Ladefall{"UmfangOhneHaken", ',', {{"Umfang=1953", "Umfang=2000"}}, {}},
            Ladefall{"Uebersetzung", ',', {{"Ritzel=17", "Ritzel= x "}}, "'x' ist kein gültiger Integerwert"},
            Ladefall{"UebersetzungGaenge", ',', {{"Gang3=1,50", "Gang3="}}, "'' ist kein gültiger Gleitkommawert"},
            Ladefall{"Gang", ',', {{"CB_Gang2=1", "CB_Gang2=drei"}, {"CB_Gang5=1", "CB_Gang5=0x0"}}, {}},
            Ladefall{"Marke", ',', {{"Schaltpunkt=7000", "Schaltpunkt=schnell"}},
                     "'schnell' ist kein gültiger Integerwert"},
            // Longer than a value is read: the field gets its first 2047 characters, the file keeps all.
            Ladefall{"Bezeichnung", ',', {{"Name=Meine Einstellung", "Name=" + kLang.toUtf8()}}, {},
                     kLang.left(2047)}),
        ::testing::Values(Weg::Beenden, Weg::Schliessen)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Weg::Beenden ? "_Beenden" : "_Schliessen");
    });

TEST_F(Einstellungen, EmptyFirstGearStaysEmptyAndEveryComputationReportsIt) {
    iniAnlegen(Geaendert("Gang1=2,67", "Gang1="));
    starten();
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'' ist kein gültiger Gleitkommawert"});
    EXPECT_EQ(ui().Edit7->text(), "");
    ui().B_Berechnen->click();
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'' ist kein gültiger Gleitkommawert"});
}

TEST_F(Einstellungen, RatioIsStoredAsTypedAndRejectedAgainAtTheNextStart) {
    starten();
    ui().Edit8->setText("1.93");
    fenster.reset();
    EXPECT_TRUE(Inhalt(ini()).contains("\r\nGang2=1.93\r\n"));
    starten();
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'1.93' ist kein gültiger Gleitkommawert"});
    EXPECT_EQ(ui().Edit8->text(), "1.93");
}

TEST_F(Einstellungen, HandAddedLinesSurviveTheSave) {
    iniAnlegen(Fixture("handbearbeitet.ini"));
    starten();
    EXPECT_EQ(ui().Edit2->text(), "180");
    EXPECT_EQ(ui().Edit3->text(), "55");  // "hoehe = 55": any case, blanks around
    EXPECT_EQ(ui().Edit15->text(), "Alt");
    fenster.reset();
    EXPECT_EQ(Inhalt(ini()), Fixture("handbearbeitet_nach_lauf.ini"));
}

TEST_F(Einstellungen, FolderThatCannotBeWrittenIsReportedAndBeendenDoesNotEnd) {
    // A regular file where a folder of the path should be: not even root can write there.
    QFile sperre(QDir(arbeitsordner.path()).filePath("datei"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    const QString programmordner = QDir(arbeitsordner.path()).filePath("datei/ordner");
    plattform::setzeProgrammordner(programmordner.toStdString());
    const QString meldung = "In " + programmordner + "/Tarvolin.ini kann nicht geschrieben werden";
    starten();
    EXPECT_EQ(ui().EditMarke->text(), "7000");  // the defaults, read from no file

    EXPECT_FALSE(beenden());
    EXPECT_EQ(desktop.nimmFehler(), QStringList{meldung});
    fenster.reset();
    EXPECT_EQ(desktop.nimmFehler(), QStringList{meldung});
}

// The disk fills up while the last key grows: no key of that save reaches the file.
TEST_F(Einstellungen, FailedSaveLeavesTheEarlierFileWhole) {
    const QByteArray alt = Fixture("erststart.ini");
    iniAnlegen(alt);
    starten();
    ui().Edit2->setText("200");
    ui().Edit15->setText(QString(200, 'x'));
    rlimit vorher {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // The signal's default handling: a write past the limit would end the test program.
    const auto vorherSignal = std::signal(SIGXFSZ, SIG_DFL);
    rlimit grenze = vorher;
    grenze.rlim_cur = static_cast<rlim_t>(alt.size());
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
    const bool beendet = beenden();
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, vorherSignal);
    EXPECT_FALSE(beendet);
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"In " + ini() + " kann nicht geschrieben werden"});
    EXPECT_EQ(Inhalt(ini()), alt);
    EXPECT_EQ(QDir(ordner()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Tarvolin.ini"});
}

// An installed program: its folder is write-protected, so the settings go to the user's own folder.
class Installiert : public Einstellungen {
protected:
    void SetUp() override {
        Einstellungen::SetUp();
        vorherXdg_ = qgetenv("XDG_CONFIG_HOME");
        hatteXdg_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        konfiguration_ = QDir(arbeitsordner.path()).filePath("konfig");
        qputenv("XDG_CONFIG_HOME", konfiguration_.toLocal8Bit());
        // Readable for everyone, writable for root alone; the user's folder open to "nobody".
        QFile::setPermissions(ordner(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                            QFile::ExeOther);
        QFile::setPermissions(arbeitsordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
        plattform::setzeProgrammordner({});
        plattform::setzeAnwendungsordner(ordner().toStdString());
    }
    void TearDown() override {
        fenster.reset();
        plattform::setzeAnwendungsordner({});
        if (hatteXdg_) {
            qputenv("XDG_CONFIG_HOME", vorherXdg_);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
        Einstellungen::TearDown();
    }
    QString nutzerdatei(const QString& name) const { return QDir(konfiguration_).filePath("Tarvolin/" + name); }

private:
    QString konfiguration_;
    QByteArray vorherXdg_;
    bool hatteXdg_ = false;
};

TEST_F(Installiert, SettingsLiveInTheUsersFolderFromRunToRun) {
    {
        AlsNobody nobody;
        starten();
        ui().Edit15->setText("Mein Motorrad");
        fenster.reset();
    }
    EXPECT_FALSE(QFile::exists(ini()));
    EXPECT_EQ(Inhalt(nutzerdatei("Tarvolin.ini")), Geaendert("Name=-Kein Kommentar gefunden-", "Name=Mein Motorrad"));
    {
        AlsNobody nobody;
        starten();
        EXPECT_EQ(ui().Edit15->text(), "Mein Motorrad");
        fenster.reset();
    }
}

TEST_F(Installiert, WritableSettingsFileBesideTheProgramStaysInUse) {
    iniAnlegen(Geaendert("Name=-Kein Kommentar gefunden-", "Name=Portabel"));
    ASSERT_EQ(::chown(QFile::encodeName(ini()).constData(), 65534, 65534), 0);
    {
        AlsNobody nobody;
        starten();
        EXPECT_EQ(ui().Edit15->text(), "Portabel");
        ui().Edit15->setText("Portabel 2");
        fenster.reset();
    }
    EXPECT_EQ(Inhalt(ini()), Geaendert("Name=-Kein Kommentar gefunden-", "Name=Portabel 2"));
    EXPECT_FALSE(QFile::exists(nutzerdatei("Tarvolin.ini")));
}

}  // namespace
}  // namespace tarvolin::test
