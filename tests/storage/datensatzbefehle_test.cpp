// "Öffnen..." and "Werte speichern..." through the main window with scripted file dialogs.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSignalSpy>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "support/als_nobody.h"
#include "support/fenster_test.h"

namespace tarvolin::test {
namespace {

// Drives the main window's open and save commands with queued answers of a scripted file dialog,
// then compares the fields, the "Datei:" label, the queued messages and errors, the number of
// chart drawings and the bytes on disk. The tests start the window first, and the helpers queue
// one dialog answer before they trigger the menu action. A drawing spy is created after the
// preparing steps, so it counts just the computations of the command under test. Parameterized
// suites cover accepted files, refused files, unusable field texts and paths that are no regular
// file. Two tests switch to the user "nobody" so that permission bits take effect.
const QString kKurzeDatei =
    "In dieser Datei sind keine Werte für die Schaltmarke und dem roten Bereich abgespeichert.";

QString Fixture(const QString& name) { return QString(TARVOLIN_TEST_DATA) + "/datensatz/" + name; }

// A file that cannot be opened gives the same empty array as an empty file, so a comparison says
// something only when one side is known to have content.
QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Datensatzbefehle : public FensterTest {
protected:
    // The data set fields in the order a file fills them: title, wheel, sprockets, ratios, speeds.
    QList<QLineEdit*> felder() {
        // The positions matter: index 0 is the title, 1 to 12 are Edit1 to Edit12, 13 is the shift
        // mark and 14 the red zone. The expected lists below and the fixed indices in Mit() and
        // the "fuenfgang.tvn" case rely on this order.
        return {ui().Edit15, ui().Edit1, ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5,
                ui().Edit6, ui().Edit7, ui().Edit8, ui().Edit9, ui().Edit10, ui().Edit11,
                ui().Edit12, ui().EditMarke, ui().EditRotBereich};
    }
    QStringList texte() {
        QStringList t;
        for (QLineEdit* feld : felder()) t << feld->text();
        return t;
    }
    // The list needs one text for each entry of felder(), fifteen in all, because the loop runs
    // over the fields and indexes the texts. Fields with a change event compute while the later
    // ones still hold their old text.
    void setzen(const QStringList& texte) {
        const auto f = felder();
        for (int i = 0; i < f.size(); ++i) f[i]->setText(texte[i]);
    }
    // The answer has to be queued first, because the dialog is asked for while trigger() runs.
    // std::nullopt stands for a cancelled dialog.
    void oeffnen(const std::optional<QString>& antwort) {
        desktop.dateiAntworten.push_back(antwort);
        ui().Oeffnen->trigger();
    }
    void speichern(const std::optional<QString>& antwort) {
        desktop.dateiAntworten.push_back(antwort);
        ui().Wertespeichern1->trigger();
    }
    QString imArbeitsordner(const QString& name) { return QDir(arbeitsordner.path()).filePath(name); }
};

// Cancelling is enough here, since the scripted desktop records the request whatever the answer.
// It keeps the last request, so the open dialog's properties must be checked before the save
// replaces them.
TEST_F(Datensatzbefehle, DialogsCarryTheirTitlesFilterAndOnlySaveAddsTheExtensionAndAsks) {
    starten();
    oeffnen(std::nullopt);
    EXPECT_EQ(desktop.letzterDialog.titel, "Werte für Tarvolin öffnen ...");
    EXPECT_EQ(desktop.letzterDialog.filterBeschreibung, "Tarvolin [*.tvn]");
    EXPECT_EQ(desktop.letzterDialog.filterMuster, "*.tvn");
    EXPECT_EQ(desktop.letzterDialog.standardEndung, "");
    EXPECT_FALSE(desktop.letzterDialog.ueberschreibenBestaetigen);
    speichern(std::nullopt);
    EXPECT_EQ(desktop.letzterDialog.titel, "Werte speichern ...");
    EXPECT_EQ(desktop.letzterDialog.filterBeschreibung, "Tarvolin [*.tvn]");
    EXPECT_EQ(desktop.letzterDialog.filterMuster, "*.tvn");
    EXPECT_EQ(desktop.letzterDialog.standardEndung, "tvn");
    EXPECT_TRUE(desktop.letzterDialog.ueberschreibenBestaetigen);
}

TEST_F(Datensatzbefehle, SavedValuesComeBackWithRatiosInTheGeneralFormat) {
    starten();
    // "1,840", "1,50" and "1,00" are typed with trailing zeros on purpose: the file stores numbers
    // and not texts, so they come back as "1,84", "1,5" and "1".
    setzen({"Übersetzung für € 10", "18", "180", "55", "16", "41", "1,840", "2,67", "1,93", "1,50",
            "1,23", "1,09", "1,00", "9000", "10000"});
    speichern(imArbeitsordner("rund.tvn"));
    EXPECT_EQ(ui().P_Datei->text(), "rund.tvn");
    EXPECT_EQ(QFileInfo(imArbeitsordner("rund.tvn")).size(), 192);

    // Different values in every field and an empty label make sure that what is checked after
    // opening came from the file and was not simply left standing.
    setzen({"anders", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    ui().P_Datei->setText("");
    desktop.frageAntworten.push_back(plattform::Antwort::Verwerfen);  // the changes just typed
    oeffnen(imArbeitsordner("rund.tvn"));
    EXPECT_EQ(texte(), (QStringList{"Übersetzung für € 10", "18", "180", "55", "16", "41", "1,84", "2,67",
                                    "1,93", "1,5", "1,23", "1,09", "1", "9000", "10000"}));
    EXPECT_EQ(ui().P_Datei->text(), "rund.tvn");
}

TEST_F(Datensatzbefehle, SavingOverALongerFileLeavesExactly192Bytes) {
    starten();
    const QString ziel = imArbeitsordner("alt.tvn");
    // The target starts out longer than a record. A save that overwrote the beginning without
    // cutting off the rest would leave the old tail, and the comparison with "beispiel.tvn" would
    // fail.
    ASSERT_TRUE(QFile::copy(Fixture("ueberlang.tvn"), ziel));
    ui().Edit15->setText("-Kein Kommentar gefunden-");
    speichern(ziel);
    EXPECT_EQ(Inhalt(ziel), Inhalt(Fixture("beispiel.tvn")));
}

TEST_F(Datensatzbefehle, TitleOver100CharactersIsSavedAndOpenedWithItsFirst100) {
    starten();
    QString titel;
    // Alternating x and Ü makes the limit count characters: the first 100 would be 150 bytes in
    // UTF-8, and a cut at 100 such bytes would keep only 67 characters.
    for (int i = 0; i < 130; ++i) titel += QChar(i % 2 ? u'Ü' : u'x');
    ui().Edit15->setText(titel);
    speichern(imArbeitsordner("lang.tvn"));
    ui().Edit15->setText("");
    // Emptying the title after the save counts as an unsaved change, so opening asks about it
    // first and needs this answer ready.
    desktop.frageAntworten.push_back(plattform::Antwort::Verwerfen);
    oeffnen(imArbeitsordner("lang.tvn"));
    EXPECT_EQ(ui().Edit15->text(), titel.left(100));
}

// What opening each file shows: the fields, the short-file message, and the computations that
// follow (the shift mark's and red zone's change events, then the final one).
struct Oeffnungsfall {
    const char* datei;
    QStringList texte;   // Edit15, Edit1 ... Edit12, EditMarke, EditRotBereich
    bool meldung;        // the short-file message
    int zeichnungen;     // computations that got as far as drawing the chart
    QStringList fehler;  // error boxes of the computations
};

// GoogleTest finds this overload through the parameter's namespace and names the file in a failure
// instead of dumping the struct's bytes.
void PrintTo(const Oeffnungsfall& fall, std::ostream* os) { *os << fall.datei; }

class DatensatzOeffnen : public Datensatzbefehle, public ::testing::WithParamInterface<Oeffnungsfall> {};

TEST_P(DatensatzOeffnen, FillsTheFieldsAndComputes) {
    const Oeffnungsfall& fall = GetParam();
    starten();
    // Created after the start, so the computations that run while the window loads are not
    // counted.
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    oeffnen(Fixture(fall.datei));
    EXPECT_EQ(ui().P_Datei->text(), fall.datei);
    EXPECT_EQ(texte(), fall.texte);
    EXPECT_EQ(desktop.nimmMeldungen(), fall.meldung ? QStringList{kKurzeDatei} : QStringList{});
    EXPECT_EQ(desktop.nimmFehler(), fall.fehler);
    EXPECT_EQ(zeichnungen.count(), fall.zeichnungen);
}

// The ratios stand as an opened file shows them, not as the window starts: Edit9 begins as "1,50"
// but reads "1,5" once a file has filled it.
const QStringList kErststart{"-Kein Kommentar gefunden-", "17", "190", "50", "17", "38", "1,84", "2,67",
                             "1,93", "1,5", "1,23", "1,09", "1", "7000", "11000"};

// Takes the list by value, so kErststart itself stays unchanged. Indices 13 and 14 are the shift
// mark and the red zone in the order of felder().
QStringList Mit(QStringList texte, const QString& marke, const QString& rotBereich) {
    texte[13] = marke;
    texte[14] = rotBereich;
    return texte;
}

// The drawing counts follow from the change events. "kurz184.tvn" moves the mark from 7000 to
// 10000 and the red zone from 11000 to 10500, so each change computes once and the final
// computation makes three. Where both already match, setting the same text raises no event and one
// remains. "fuenfgang.tvn" fails before the chart is drawn, hence zero drawings and a single
// error.
INSTANTIATE_TEST_SUITE_P(
    Dateien, DatensatzOeffnen,
    ::testing::Values(
        // Shift mark and red zone already stand as the file has them: only the final computation.
        Oeffnungsfall{"beispiel.tvn", kErststart, false, 1, {}},
        Oeffnungsfall{"ueberlang.tvn", kErststart, false, 1, {}},
        Oeffnungsfall{"kurz184.tvn", Mit(kErststart, "10000", "10500"), true, 3, {}},
        Oeffnungsfall{"ohne_marken.tvn", Mit(kErststart, "0", "0"), false, 3, {}},
        // A five-speed box: its sixth gear's top speed divides by zero, as every computation says.
        Oeffnungsfall{"fuenfgang.tvn", [] { QStringList t = kErststart; t[12] = "0"; return t; }(), false, 0,
                      {"Gleitkommadivision durch Null"}},
        Oeffnungsfall{"titel100.tvn",
                      {"0123456789012345678901234567890123456789012345678901234567890123456789"
                       "012345678901234567890123456789",
                       "18", "120", "70", "15", "45", "2", "3,1", "2,2", "1,7", "1,4", "1,2", "1,05", "9000",
                       "10000"},
                      false,
                      3,
                      {}}),
    [](const auto& info) {
        const std::string name = info.param.datei;
        // Test names may hold only letters, digits and underscores, so the extension goes with its
        // dot: "kurz184.tvn" becomes "kurz184".
        return name.substr(0, name.find('.'));
    });

TEST_F(Datensatzbefehle, CancelledOpenChangesNothingAndDoesNotCompute) {
    starten();
    const QStringList vorher = texte();
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    oeffnen(std::nullopt);
    EXPECT_EQ(texte(), vorher);
    EXPECT_EQ(ui().P_Datei->text(), "");
    EXPECT_EQ(zeichnungen.count(), 0);
}

TEST_F(Datensatzbefehle, CancelledSaveWritesNothingButStillComputes) {
    starten();
    ui().P_Datei->setText("vorher.tvn");
    // The width is changed before the spy exists, so the one drawing counted below belongs to the
    // cancelled save.
    ui().Edit2->setText("180");
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    speichern(std::nullopt);
    EXPECT_EQ(zeichnungen.count(), 1);
    // A 17 inch rim is 431.8 mm; with twice the tyre height of 50 % of 180 mm the diameter is
    // 611.8 mm, and times pi that is 1922 mm. The start width of 190 would give 1953.
    EXPECT_EQ(ui().E_Umfang->text(), "1922");  // the computation took up the new width
    EXPECT_EQ(ui().P_Datei->text(), "vorher.tvn");
    EXPECT_TRUE(QDir(arbeitsordner.path()).isEmpty());
}

TEST_F(Datensatzbefehle, MissingFileIsNamedAndChangesNothingNotEvenTheFileName) {
    starten();
    // A successful open first gives the label and the fields contents that differ from a fresh
    // start, so a failed open that reset them would show.
    oeffnen(Fixture("titel100.tvn"));
    const QStringList vorher = texte();
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    oeffnen(imArbeitsordner("fehlt.tvn"));
    EXPECT_EQ(desktop.nimmFehler(),
              QStringList{"Die Datei „fehlt.tvn“ lässt sich nicht öffnen: Datei nicht gefunden."});
    EXPECT_EQ(ui().P_Datei->text(), "titel100.tvn");
    EXPECT_EQ(texte(), vorher);
    EXPECT_EQ(zeichnungen.count(), 0);
}

// Files that hold no data set of this program are refused before anything reaches a field: the
// window, "Datei:", the recent list and so the settings file stay as they were.
struct Abweisung {
    const char* datei;
    QString grund;
};

void PrintTo(const Abweisung& fall, std::ostream* os) { *os << fall.datei; }

class DatensatzAbweisen : public Datensatzbefehle, public ::testing::WithParamInterface<Abweisung> {};

TEST_P(DatensatzAbweisen, NamesTheFileAndTheFaultAndChangesNothing) {
    const QString ini = datei("Tarvolin.ini");
    const QByteArray einstellungen = Inhalt(QString(TARVOLIN_TEST_DATA) + "/ini/erststart.ini");
    {
        // The enclosing block closes the file before starten(), because the settings are read
        // while the window is created.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(einstellungen);
    }
    starten();
    const QStringList vorher = texte();
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    oeffnen(Fixture(GetParam().datei));
    EXPECT_EQ(desktop.nimmFehler(), QStringList{QStringLiteral("Die Datei „%1“ ist kein gültiger Datensatz: %2.")
                                                    .arg(GetParam().datei, GetParam().grund)});
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{});
    EXPECT_EQ(texte(), vorher);
    EXPECT_EQ(ui().P_Datei->text(), "");
    EXPECT_EQ(zeichnungen.count(), 0);
    // Destroying the window saves the settings, so only now can the file show whether the refused
    // name got into the recent list. No ui() access may follow.
    fenster.reset();
    EXPECT_EQ(Inhalt(ini), einstellungen);
}

// The size is judged before the content: random bytes of the wrong length are reported by size,
// those of the right length by their first bad value. NaN and the infinities are "keine Zahl",
// whereas 1e306 is finite and gets a reason of its own. A tooth count of 2^31 reads as -2147483648
// in a signed 32-bit integer, so it is reported as negative.
INSTANTIATE_TEST_SUITE_P(
    Dateien, DatensatzAbweisen,
    ::testing::Values(Abweisung{"zufall192.tvn", "Ritzel ist negativ (-1836519625)"},
                      Abweisung{"zufall100.tvn", "sie ist 100 Bytes groß statt 192"},
                      Abweisung{"kurz100.tvn", "sie ist 100 Bytes groß statt 192"},
                      Abweisung{"kurz191.tvn", "sie ist 191 Bytes groß statt 192"},
                      Abweisung{"leer.tvn", "sie ist 0 Bytes groß statt 192"},
                      Abweisung{"nan_gang3.tvn", "Gang 3 ist keine Zahl"},
                      Abweisung{"inf_primaer.tvn", "Primärübersetzung ist keine Zahl"},
                      Abweisung{"minusinf_gang1.tvn", "Gang 1 ist keine Zahl"},
                      Abweisung{"1e306_gang2.tvn", "Gang 2 ist unmöglich groß"},
                      Abweisung{"null_zaehne.tvn", "Ritzel ist 0"},
                      Abweisung{"zaehne_2hoch31.tvn", "Kettenrad ist negativ (-2147483648)"},
                      Abweisung{"laenge255.tvn", "Titellänge 255 ist größer als 100"},
                      Abweisung{"titel_steuerzeichen.tvn", "Titel enthält Steuerzeichen"},
                      Abweisung{"umlaute.tvn", "Ritzel ist negativ (-1)"}),
    [](const auto& info) {
        std::string name = info.param.datei;
        name = name.substr(0, name.find('.'));
        for (char& c : name) {
            // The cast is needed because std::isalnum is undefined for negative values, which a
            // plain char may have. An underscore is not alphanumeric either and is replaced by
            // itself.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        // The prefix makes every name begin with a letter: "1e306_gang2.tvn" becomes
        // "D1e306_gang2".
        return "D" + name;
    });

// A field that is no valid number for the record stops the save before anything happens.
struct Speicherfehler {
    // A pointer to member, because the cases are built before any window exists. The test applies
    // it to ui() once the window is running.
    QLineEdit* Ui::TForm1::*feld;
    QString text;
    QString meldung;
};

// The quotes keep the case with an empty text visible in the output.
void PrintTo(const Speicherfehler& fall, std::ostream* os) { *os << '"' << fall.text.toStdString() << '"'; }

class UngueltigeWerte : public Datensatzbefehle, public ::testing::WithParamInterface<Speicherfehler> {};

TEST_P(UngueltigeWerte, AreNotSaved) {
    starten();
    ui().P_Datei->setText("vorher.tvn");
    (ui().*GetParam().feld)->setText(GetParam().text);
    desktop.nimmFehler();  // a field with a change event has computed already
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    speichern(imArbeitsordner("werte.tvn"));
    EXPECT_EQ(desktop.nimmFehler(), QStringList{GetParam().meldung});
    // All fields are converted before the file is touched, so even an error in the last one leaves
    // no file behind.
    EXPECT_FALSE(QFile::exists(imArbeitsordner("werte.tvn")));
    EXPECT_EQ(ui().P_Datei->text(), "vorher.tvn");
    EXPECT_EQ(zeichnungen.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Felder, UngueltigeWerte,
    ::testing::Values(
        // The computation takes a rim of 17,5 inches; the record holds whole inches only.
        Speicherfehler{&Ui::TForm1::Edit1, "17,5", "'17,5' ist kein gültiger Integerwert"},
        Speicherfehler{&Ui::TForm1::Edit12, "1.00", "'1.00' ist kein gültiger Gleitkommawert"},
        // Converted last: everything before it was fine.
        Speicherfehler{&Ui::TForm1::EditRotBereich, "", "'' ist kein gültiger Integerwert"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST_F(Datensatzbefehle, FileThatCannotBeCreatedShowsTheErrorAndKeepsTheOldNameWithoutComputing) {
    starten();
    ui().P_Datei->setText("vorher.tvn");
    // A regular file stands where the path needs a folder. That makes creation fail even for root,
    // whom permission bits would not stop.
    QFile datei(imArbeitsordner("datei"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    speichern(imArbeitsordner("datei/werte.tvn"));
    EXPECT_EQ(desktop.nimmFehler(),
              QStringList{"„werte.tvn“ konnte nicht gespeichert werden: Ordner nicht gefunden"});
    EXPECT_EQ(ui().P_Datei->text(), "vorher.tvn");
    EXPECT_EQ(zeichnungen.count(), 0);
}

TEST_F(Datensatzbefehle, WriteProtectedDataSetOpens) {
    starten();
    const QString datei = imArbeitsordner("schreibgeschuetzt.tvn");
    ASSERT_TRUE(QFile::copy(Fixture("titel100.tvn"), datei));
    QFile::setPermissions(arbeitsordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadOther);
    {
        AlsNobody nobody;
        // The protection holds: asking for write access would fail.
        const int fd = ::open(datei.toLocal8Bit().constData(), O_RDWR);
        // Saved at once, because the expectation that follows may make calls that overwrite errno.
        const int fehler = errno;
        EXPECT_EQ(fd, -1);
        EXPECT_EQ(fehler, EACCES);
        if (fd >= 0) ::close(fd);
        // Still inside the block, so the program itself opens the file without write permission.
        // An open that asked for read and write access would get EACCES here.
        oeffnen(datei);
    }
    EXPECT_EQ(desktop.nimmFehler(), QStringList{});
    EXPECT_EQ(ui().Edit4->text(), "15");
    EXPECT_EQ(ui().EditRotBereich->text(), "10000");
}

TEST_F(Datensatzbefehle, WritableDataSetInAWriteProtectedFolderIsSavedInPlace) {
    starten();
    const QString datei = imArbeitsordner("werte.tvn");
    ASSERT_TRUE(QFile::copy(Fixture("ueberlang.tvn"), datei));
    // 65534 is the customary user and group number of "nobody". The file must belong to that user
    // for its owner write bit to count, and giving a file away takes root's rights.
    ASSERT_EQ(::chown(datei.toLocal8Bit().constData(), 65534, 65534), 0);
    QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    // Others may enter and list the folder but create or rename nothing in it. A save that relied
    // on a temporary file beside the target would therefore fail, so the existing file has to be
    // rewritten.
    QFile::setPermissions(arbeitsordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther);
    ui().Edit15->setText("-Kein Kommentar gefunden-");
    {
        AlsNobody nobody;
        speichern(datei);
    }
    EXPECT_EQ(desktop.nimmFehler(), QStringList{});
    EXPECT_EQ(Inhalt(datei), Inhalt(Fixture("beispiel.tvn")));
}

// Opening something that is no regular file. Should the open of a pipe ever wait for a writer
// again, the guard opens the pipe's other end after 10 s so that the test fails instead of hanging.
class Pipenwaechter {
public:
    explicit Pipenwaechter(const QString& pfad) : pfad_(pfad.toLocal8Bit()), faden_([this] { Wachen(); }) {}
    // The flag is set under the mutex so that the waiting thread cannot miss it between its check
    // and its sleep. The thread then ends without using up the 10 s, and the join keeps the
    // members alive until it has.
    ~Pipenwaechter() {
        {
            std::lock_guard sperre(mutex_);
            fertig_ = true;
        }
        signal_.notify_all();
        faden_.join();
    }
    // If the guard has timed out, it holds the mutex until it is done with the pipe. A call made
    // right after the blocked open was released therefore waits for it and sees true.
    bool abgelaufen() {
        std::lock_guard sperre(mutex_);
        return abgelaufen_;
    }

private:
    void Wachen() {
        std::unique_lock sperre(mutex_);
        // The predicate covers spurious wake-ups and a flag set before the wait began. The result
        // is false only when the time ran out with the flag still unset.
        if (signal_.wait_for(sperre, std::chrono::seconds(10), [this] { return fertig_; })) return;
        abgelaufen_ = true;
        struct stat info {};
        // Only a pipe can be waiting for a writer. The device and the folder must not be opened
        // for writing.
        if (::stat(pfad_.constData(), &info) == 0 && S_ISFIFO(info.st_mode)) {
            // With a reader waiting in its open, this succeeds and releases it. Without a reader,
            // O_NONBLOCK makes the call fail at once, so the guard cannot hang itself.
            const int fd = ::open(pfad_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }

    QByteArray pfad_;
    std::mutex mutex_;
    std::condition_variable signal_;
    bool fertig_ = false;
    bool abgelaufen_ = false;
    // Must stay the last member: members are initialized in the order of declaration, and the
    // thread uses the path, mutex, condition and flags as soon as it starts.
    std::thread faden_;
};

struct Sonderdatei {
    const char* name;
    // Creates the object on disk if necessary and returns its path. It is a function because the
    // working folder is known only while the test runs.
    std::function<QString(const QString& ordner)> pfad;
};

void PrintTo(const Sonderdatei& fall, std::ostream* os) { *os << fall.name; }

class OeffnenSonderdatei : public Datensatzbefehle, public ::testing::WithParamInterface<Sonderdatei> {};

TEST_P(OeffnenSonderdatei, FailsAtOnceWithAccessDeniedAndChangesNothing) {
    starten();
    // Called once and kept, since a second call would try to create the same pipe again and fail.
    const QString pfad = GetParam().pfad(arbeitsordner.path());
    const QStringList vorher = texte();
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    {
        // The guard has to run before the open, which might block this thread. Its block ends
        // before the remaining checks, so the helper thread has been joined by then.
        Pipenwaechter waechter(pfad);
        oeffnen(pfad);
        EXPECT_FALSE(waechter.abgelaufen()) << "the open waited";
    }
    // The message holds the bare file name, for example "zero" for "/dev/zero".
    EXPECT_EQ(desktop.nimmFehler(), QStringList{QStringLiteral("Die Datei „%1“ lässt sich nicht öffnen: "
                                                               "Dateizugriff verweigert.")
                                                    .arg(QFileInfo(pfad).fileName())});
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{});
    EXPECT_EQ(ui().P_Datei->text(), "");
    EXPECT_EQ(texte(), vorher);
    EXPECT_EQ(zeichnungen.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arten, OeffnenSonderdatei,
    ::testing::Values(Sonderdatei{"Pipe",
                                  [](const QString& ordner) {
                                      const QString pfad = QDir(ordner).filePath("pipe.tvn");
                                      // EXPECT and not ASSERT, because a fatal assertion returns
                                      // without a value and this lambda has to return the path.
                                      EXPECT_EQ(::mkfifo(pfad.toLocal8Bit().constData(), 0666), 0);
                                      return pfad;
                                  }},
                      Sonderdatei{"DevZero", [](const QString&) { return QStringLiteral("/dev/zero"); }},
                      Sonderdatei{"Ordner",
                                  [](const QString& ordner) {
                                      QDir(ordner).mkdir("ordner.tvn");
                                      return QDir(ordner).filePath("ordner.tvn");
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin::test
