// The comparison window: opened from the "&Tools" menu, A from the main window, B from a data
// set file or kept from A, the table as the user reads it, the overlay chart, printing, closing.
#include <QFile>
#include <algorithm>
#include <QHeaderView>
#include <QMenu>
#include <QPrinter>
#include <QApplication>
#include <QTest>
#include <sys/stat.h>

#include "fenster/hauptfenster.h"
#include "compare/vergleich.h"
#include "core/version.h"
#include "platform/drucker.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"
#include "support/pixel.h"
#include "ui_vergleich.h"

namespace tarvolin::test {
namespace {

const QString KurzeDatei =
    "In dieser Datei sind keine Werte für die Schaltmarke und dem roten Bereich abgespeichert.";
const QRgb Aqua = qRgb(0, 255, 255);

QString Fixture(const QString& ordner, const QString& name) {
    return QString(TARVOLIN_TEST_DATA) + "/" + ordner + "/" + name;
}

class VergleichFenster : public FensterTest {
protected:
    TVergleich& vergleich() { return *fenster->Vergleich; }
    Ui::TVergleich& v() { return *fenster->Vergleich->ui; }

    // The menu item shows the window beside the main window, which reads A and compares.
    void zeigen() {
        ui().Vergleich1->trigger();
        ASSERT_TRUE(vergleich().isVisible());
        ASSERT_TRUE(desktop.modalGezeigt.isEmpty()) << "not modal";
    }
    void bOeffnen(const QString& datei) {
        desktop.dateiAntworten.push_back(datei);
        QTest::mouseClick(v().B_Oeffnen, Qt::LeftButton);
    }
    void tempoTippen(const QString& text) {
        v().E_Tempo->selectAll();
        QTest::keyClicks(v().E_Tempo, text);
    }
    QStringList zeile(int z) {
        QStringList zellen;
        for (int s = 0; s < v().Tabelle->columnCount(); ++s) {
            const QTableWidgetItem* zelle = v().Tabelle->item(z, s);
            zellen << (zelle ? zelle->text() : QStringLiteral("<leer>"));
        }
        return zellen;
    }
    QStringList spalte(int s) {
        QStringList werte;
        for (int z = 0; z < v().Tabelle->rowCount(); ++z) werte << v().Tabelle->item(z, s)->text();
        return werte;
    }
};

TEST_F(VergleichFenster, MenuItemAfterPistoraBehindASeparatorOpensTheWindowBesideTheMainWindow) {
    starten();
    const QList<QAction*> tools = ui().Tools1->actions();
    const qsizetype pistora = tools.indexOf(ui().Pistora1);
    ASSERT_GE(pistora, 0);
    ASSERT_GE(tools.size(), pistora + 3);
    EXPECT_TRUE(tools[pistora + 1]->isSeparator());
    EXPECT_EQ(tools[pistora + 2], ui().Vergleich1);
    EXPECT_EQ(ui().Vergleich1->text(), "&Vergleich...");
    zeigen();
    EXPECT_EQ(vergleich().windowTitle(), "Vergleich");
    EXPECT_FALSE(vergleich().isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QStringList titel;
    for (int s = 0; s < v().Tabelle->columnCount(); ++s) titel << v().Tabelle->horizontalHeaderItem(s)->text();
    EXPECT_EQ(titel, (QStringList{"Gang", "Ges.übers. A", "Ges.übers. B", "Änderung", "Vmax A", "Vmax B", "U/min A",
                                  "U/min B", "Abfall A", "Abfall B", "km/h A", "km/h B"}));
    // Which way the change goes, in the window.
    EXPECT_EQ(v().Tabelle->horizontalHeaderItem(3)->toolTip(), "B gegenüber A: + = kürzer, - = länger übersetzt");
    EXPECT_TRUE(v().L_Erlaeuterung->text().startsWith("Änderung B gegenüber A: + = kürzer, - = länger übersetzt\n"));
}

TEST_F(VergleichFenster, OpenBFromAFileTypeTheSpeedAndReadTheTable) {
    starten();
    ui().CheckBox3->setChecked(false);  // only ticked gears get a row
    zeigen();
    EXPECT_EQ(v().P_TitelA->text(), "-Kein Kommentar gefunden-");
    EXPECT_EQ(v().P_TitelB->text(), "");
    ASSERT_EQ(v().Tabelle->rowCount(), 5);
    // km/h at 6000 rpm: 6000 / 10,982 x 1953 x 60e-6 = 64,0.
    EXPECT_EQ(zeile(0), (QStringList{"1", "10,982", "", "", "117", "", "9370", "", "1940", "", "64", ""}));

    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    EXPECT_EQ(desktop.letzterDialog.titel, "Werte für Tarvolin öffnen ...");
    EXPECT_EQ(desktop.letzterDialog.filterMuster, "*.tvn");
    EXPECT_EQ(v().P_TitelB->text(), "16/40 auf 180/55");
    EXPECT_EQ(v().P_DateiB->text(), "ritzel16.tvn");
    EXPECT_EQ(spalte(0), (QStringList{"1", "2", "4", "5", "6"}));
    // km/h at 6000 rpm, B on 1979 mm: 6000 / 12,880 x 0,11874 = 55,3; gear 4 134,8 and 122,1
    // (x 0,97); gear 6 165,8 and 150,2. Change B against A: (2,80 / 2,67) x (40/16) / (38/17) =
    // 1,17288 in gear 1, 42,5 / 38 = 1,11842 in the others.
    EXPECT_EQ(zeile(0), (QStringList{"1", "10,982", "12,880", "+17,29 % kürzer", "117", "106", "9370", "10850", "1940", "2330",
                                     "64", "55"}));
    EXPECT_EQ(zeile(2), (QStringList{"4", "5,059", "5,658", "+11,84 % kürzer", "247", "234", "4450", "4910", "797", "854",
                                     "135", "122"}));
    EXPECT_EQ(zeile(4), (QStringList{"6", "4,113", "4,600", "+11,84 % kürzer", "304", "288", "3620", "3990", "–", "–",
                                     "166", "150"}));
    // The table wears the gear colours, gear 1's cyan darkened for text.
    EXPECT_EQ(v().Tabelle->item(0, 2)->foreground().color(), QColor(0, 120, 130));
    EXPECT_EQ(v().Tabelle->item(4, 5)->foreground().color(), QColor(255, 0, 0));

    // 130 km/h: gear 1 turns 12180 rpm on A (red zone 11000) and 14100 on B (11500): marked.
    tempoTippen("130");
    EXPECT_EQ(v().E_Tempo->text(), "130");
    EXPECT_EQ(spalte(6), (QStringList{"12180*", "8810", "5780", "5120", "4700"}));
    EXPECT_EQ(spalte(7), (QStringList{"14100*", "9720", "6380", "5650", "5190"}));
    EXPECT_EQ(v().Tabelle->item(0, 6)->background().color(), QColor(255, 200, 200));
    EXPECT_EQ(v().Tabelle->item(1, 6)->background().style(), Qt::NoBrush);
    EXPECT_TRUE(v().L_Erlaeuterung->text().contains("U/min: Drehzahl bei 130 km/h"));
    EXPECT_TRUE(v().L_Erlaeuterung->text().contains("* Drehzahl über dem roten Bereich"));
    EXPECT_TRUE(v().L_Hinweis->text().isEmpty());
}

// The speed field says what is wrong beside it, never in a box; table and notes agree: no
// engine speeds while the speed is no valid one.
TEST_F(VergleichFenster, SpeedFieldGivesItsReasonInlineAndKeepsTableAndNotesTogether) {
    starten();
    zeigen();
    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    tempoTippen("130");
    QTest::keyClicks(v().E_Tempo, "x");
    EXPECT_EQ(v().L_Hinweis->text(), "km/h: '130x' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(v().L_Hinweis->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(spalte(6), QStringList(6, "–"));
    EXPECT_EQ(spalte(7), QStringList(6, "–"));
    EXPECT_EQ(spalte(1)[0], "10,982");  // the rest stays
    EXPECT_TRUE(v().L_Erlaeuterung->text().contains("U/min: keine Werte – '130x' ist kein gültiger Gleitkommawert"));
    EXPECT_FALSE(v().L_Erlaeuterung->text().contains("130x km/h"));

    // Ctrl+A, Backspace: one reason, no box on any key.
    QTest::keyClick(v().E_Tempo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(v().E_Tempo, Qt::Key_Backspace);
    EXPECT_EQ(v().E_Tempo->text(), "");
    EXPECT_EQ(v().L_Hinweis->text(), "km/h: Bitte eine Geschwindigkeit eingeben.");
    QTest::keyClicks(v().E_Tempo, "-5");
    EXPECT_EQ(v().L_Hinweis->text(), "km/h: Die Geschwindigkeit kann nicht negativ sein.");
    EXPECT_EQ(spalte(6), QStringList(6, "–"));
    tempoTippen("100");
    EXPECT_TRUE(v().L_Hinweis->text().isEmpty());
    EXPECT_EQ(spalte(6)[0], "9370");
    EXPECT_TRUE(desktop.fehler.isEmpty());
    EXPECT_TRUE(desktop.meldungen.isEmpty());

    // The engine-speed field likewise.
    v().E_Drehzahl->selectAll();
    QTest::keyClicks(v().E_Drehzahl, "-1");
    EXPECT_EQ(v().L_Hinweis->text(), "U/min: Die Drehzahl kann nicht negativ sein.");
    EXPECT_EQ(spalte(10), QStringList(6, "–"));
}

// Open beside the main window, the comparison follows what the user types there.
TEST_F(VergleichFenster, FollowsTheMainWindowAsTheUserTypes) {
    starten();
    zeigen();
    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    ui().Edit4->selectAll();
    QTest::keyClicks(ui().Edit4, "16");  // the main window waits for "&Berechnen"; the comparison does not
    EXPECT_EQ(zeile(0)[1], "11,668");    // 2,67 x 1,84 x 38/16 = 11,668
    EXPECT_EQ(zeile(0)[3], "+10,39 % kürzer");  // (2,80 / 2,67) x (40/16) / (38/16) = 1,10388
    ui().Edit15->setText("Ritzel 16");
    EXPECT_EQ(v().P_TitelA->text(), "Ritzel 16");
    // Half typed in the main window: A's columns blank with the reason, B's stay.
    ui().Edit6->clear();
    EXPECT_EQ(zeile(0)[1], "–");
    EXPECT_EQ(zeile(0)[2], "12,880");
    EXPECT_EQ(v().L_Hinweis->text(), "A ohne Werte: '' ist kein gültiger Gleitkommawert");
    ui().Edit6->setText("1,84");
    EXPECT_EQ(zeile(0)[1], "11,668");
    EXPECT_TRUE(v().L_Hinweis->text().isEmpty());
}

// A data set file that cannot be compared: its reason in German, A's columns and the earlier B stay.
TEST_F(VergleichFenster, BadBFileKeepsAAndTheEarlierB) {
    starten();
    zeigen();
    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    const QStringList vorher = zeile(0);
    const struct {
        QString datei, meldung;
    } faelle[] = {
        {Fixture("datensatz", "leer.tvn"), "Die Datei „leer.tvn“ ist leer: kein gültiger Datensatz."},
        {Fixture("vergleich", "zufall192.tvn"),
         "Die Datei „zufall192.tvn“ ist kein gültiger Datensatz: Ritzel ist unmöglich groß (601052372)."},
        {Fixture("vergleich", "ritzel0.tvn"), "Die Datei „ritzel0.tvn“ ist kein gültiger Datensatz: Ritzel ist 0."},
        {Fixture("vergleich", "gang3_nan.tvn"),
         "Die Datei „gang3_nan.tvn“ ist kein gültiger Datensatz: Gang 3 ist keine Zahl."},
        // Cut short: the gears the file no longer reaches would read as a bike with fewer gears.
        {Fixture("vergleich", "kurz144.tvn"),
         "Die Datei „kurz144.tvn“ ist kein gültiger Datensatz: sie ist 144 Bytes groß statt 192."},
        {Fixture("vergleich", "kurz188.tvn"),
         "Die Datei „kurz188.tvn“ ist kein gültiger Datensatz: sie ist 188 Bytes groß statt 192."},
        {Fixture("datensatz", "kurz191.tvn"),
         "Die Datei „kurz191.tvn“ ist kein gültiger Datensatz: sie ist 191 Bytes groß statt 192."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        bOeffnen(f.datei);
        EXPECT_EQ(desktop.nimmMeldungen(), QStringList{f.meldung});
        EXPECT_EQ(v().P_DateiB->text(), "ritzel16.tvn");
        EXPECT_EQ(zeile(0), vorher);
    }
    // A named pipe is no file to read, and the program does not wait on it.
    const QString fifo = datei("rohr.tvn");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    bOeffnen(fifo);
    EXPECT_EQ(desktop.nimmMeldungen(),
              QStringList{"Die Datei „rohr.tvn“ lässt sich nicht lesen: sie ist keine gewöhnliche Datei."});
    EXPECT_EQ(zeile(0), vorher);
    EXPECT_TRUE(desktop.fehler.isEmpty());
}

// A main window whose set-up cannot be computed blanks A's columns only, and says why.
TEST_F(VergleichFenster, BrokenASideKeepsBsColumns) {
    starten();
    zeigen();
    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    ui().Edit4->setText("0");
    vergleich().hide();
    desktop.modalGezeigt.clear();
    zeigen();
    EXPECT_EQ(zeile(0)[1], "–");
    EXPECT_EQ(zeile(0)[2], "12,880");
    EXPECT_EQ(zeile(0)[7], "10850");
    EXPECT_EQ(v().L_Hinweis->text(), "A ohne Werte: Gleitkommadivision durch Null");
}

TEST_F(VergleichFenster, ShortFileWarnsAndComparesWithTheFallBackMarks) {
    starten();
    zeigen();
    bOeffnen(Fixture("datensatz", "kurz184.tvn"));
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{KurzeDatei});
    EXPECT_TRUE(v().L_Erlaeuterung->text().contains("A 11000 U/min, B 10500 U/min"));
    EXPECT_EQ(spalte(3), QStringList(6, "0,00 %"));
    EXPECT_EQ(spalte(5), (QStringList{"112", "155", "199", "236", "266", "290"}));
    EXPECT_EQ(spalte(9), (QStringList{"2772", "2229", "1799", "1139", "825", "–"}));
}

TEST_F(VergleichFenster, FiveSpeedBShowsNoValuesForTheMissingGear) {
    starten();
    zeigen();
    bOeffnen(Fixture("vergleich", "fuenfgang.tvn"));
    EXPECT_EQ(v().P_TitelB->text(), "18/38, fünf Gänge");
    // km/h at 6000 rpm in gear 5: 6000 / 4,483 x 0,11718 x 0,97 = 152,1 and / 4,234: 161,1;
    // 17/18 - 1 = -5,56 %.
    EXPECT_EQ(zeile(4), (QStringList{"5", "4,483", "4,234", "-5,56 % länger", "279", "295", "3940", "3720", "578", "–", "152",
                                     "161"}));
    EXPECT_EQ(zeile(5), (QStringList{"6", "4,113", "–", "–", "304", "–", "3620", "–", "–", "–", "166", "–"}));
}

TEST_F(VergleichFenster, FileThatCannotBeOpenedLeavesBAsItWas) {
    starten();
    zeigen();
    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    const QStringList vorher = zeile(0);
    bOeffnen(datei("fehlt.tvn"));
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"Datei nicht gefunden"});
    EXPECT_EQ(v().P_DateiB->text(), "ritzel16.tvn");
    EXPECT_EQ(zeile(0), vorher);

    desktop.dateiAntworten.push_back(std::nullopt);  // cancelled: nothing changes either
    QTest::mouseClick(v().B_Oeffnen, Qt::LeftButton);
    EXPECT_EQ(zeile(0), vorher);
}

TEST_F(VergleichFenster, KeepingAAsBGivesNoChangeAndAIsReadAgainAtEveryShow) {
    starten();
    ui().Edit15->setText("Serie");
    zeigen();
    QTest::mouseClick(v().B_AalsB, Qt::LeftButton);
    // Told apart from A by the time it was kept (the test clock stands at 14:07:09).
    EXPECT_EQ(v().P_TitelB->text(), "Serie (gemerkt 14:07)");
    EXPECT_EQ(spalte(3), QStringList(6, "0,00 %"));
    vergleich().hide();

    // The main window changes; the next show compares the new A with the kept B.
    ui().Edit15->setText("Ritzel 18");
    ui().Edit4->setText("18");
    desktop.modalGezeigt.clear();
    zeigen();
    EXPECT_EQ(v().P_TitelA->text(), "Ritzel 18");
    EXPECT_EQ(v().P_TitelB->text(), "Serie (gemerkt 14:07)");
    EXPECT_EQ(zeile(0)[1], "10,371");
    EXPECT_EQ(zeile(0)[3], "-5,56 % länger");  // A against the kept B: 17/18 - 1
}

TEST_F(VergleichFenster, OverlayChartShowsASolidAndBDashed) {
    starten();
    zeigen();
    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    const QImage& bild = v().PaintBox1->Bild();
    // The speed scale fitted to A's sixth gear (441 km/h at 15960 rpm): 0 to 500, 0,7 pixels per
    // km/h. Gear 1 from 0 rpm, 0 km/h at (34, 374): A to 170 km/h, B to 147 km/h at x 604.
    int a = 0, b = 0;
    for (int x = 100; x < 400; ++x) {
        const int ya = qRound(374 - 0.7 * 170.0 * (x - 34) / 570), yb = qRound(374 - 0.7 * 147.0 * (x - 34) / 570);
        if (Anzahl(bild, QRect(x, ya - 1, 1, 3), Aqua) > 0) ++a;
        if (Anzahl(bild, QRect(x, yb - 1, 1, 3), Aqua) > 0) ++b;
    }
    EXPECT_GE(a, 295) << "solid";
    EXPECT_GT(b, 120) << "dashes";
    EXPECT_LT(b, 220) << "with gaps";
    // No line leaks right of the chart: the margin holds only the gear numbers, in black.
    EXPECT_EQ(Anzahl(bild, QRect(606, 24, 14, 351), Aqua), 0);
    EXPECT_EQ(Anzahl(bild, QRect(606, 24, 14, 351), qRgb(255, 0, 0)), 0);
}

// A window meant to stay beside the main one leaves the main chart drawn when it closes.
TEST_F(VergleichFenster, ClosingHidesTheWindowAndKeepsTheMainChart) {
    starten();
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    const QImage vorher = ui().PaintBox1->Bild().copy();
    const QRgb grund = ui().PaintBox1->palette().color(QPalette::Button).rgb();
    ASSERT_LT(Anzahl(vorher, vorher.rect(), grund), vorher.width() * vorher.height());
    zeigen();
    QTest::mouseClick(v().B_Schliessen, Qt::LeftButton);
    EXPECT_FALSE(vergleich().isVisible());
    EXPECT_EQ(ui().PaintBox1->Bild(), vorher);

    // Closing by the title bar does the same.
    zeigen();
    vergleich().close();
    EXPECT_FALSE(vergleich().isVisible());
    EXPECT_EQ(ui().PaintBox1->Bild(), vorher);
}

// The notes hold six lines, and what follows them starts below.
TEST_F(VergleichFenster, NotesShowAllTheirLines) {
    starten();
    zeigen();
    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    QLabel* notizen = v().L_Erlaeuterung;
    const QString gerechnet = notizen->text();
    notizen->setText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    EXPECT_LE(notizen->heightForWidth(notizen->width()), notizen->height()) << "six lines";
    notizen->setText(gerechnet);
    EXPECT_LE(notizen->heightForWidth(notizen->width()), notizen->height()) << gerechnet.toStdString();
    EXPECT_GE(v().T_Fahrleistung->geometry().top(), notizen->geometry().bottom());
    EXPECT_GE(v().PaintBox1->geometry().top(), v().T_Fahrleistung->geometry().bottom());
}

TEST_F(VergleichFenster, PrintedPageReadBackFromAPdf) {
    starten();
    zeigen();
    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    const QString pdf = datei("vergleich.pdf");
    const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf, 300);
    const QPoint rand = wahl.drucker->pageLayout().paintRectPixels(300).topLeft();
    desktop.druckAntworten.push_back(wahl);
    QTest::mouseClick(v().B_Drucken, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf));

    const auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->seiten, 1);
    const TextOrt erwartet[] = {
        {"15.12.2026", {200, 300}},
        {"TARVOLIN 2.2", {1000, 300}},
        {"A: -Kein Kommentar gefunden-", {200, 400}},
        {"B: 16/40 auf 180/55", {200, 500}},
        {"Datei: ritzel16.tvn", {250, 550}},
        {"Ges.übers. A", {330, 650}},
        {"Abfall B", {1785, 650}},
        {"12,880", {570, 700}},
        {"+17,29 % kürzer", {790, 700}},
        {"10850", {1490, 700}},
        {"U/min: Drehzahl bei 100 km/h, auf 10 U/min gerundet; km/h: Geschwindigkeit bei 6000 U/min", {200, 1082}},
        {"Änderung B gegenüber A: + = kürzer, - = länger übersetzt", {200, 1010}},
        {"km/h A", {1930, 650}},
        {"Drehzahl x 1000", {1992, 2720}},
        {"B: 16/40 auf 180/55", {200, 500}},
        {QStringLiteral("Kontakt: ") + KontaktEmail, {200, 3100}},
    };
    TexteAnIhrenOrten(*seite, rand, erwartet);
    // The change and its word end before the next column begins, with room for one digit more.
    const auto kuerzer = std::find_if(seite->woerter.begin(), seite->woerter.end(),
                                      [](const PdfWort& w) { return w.text == "kürzer"; });
    ASSERT_NE(kuerzer, seite->woerter.end());
    EXPECT_LT(kuerzer->xMax * 300 / 72 - rand.x(), 1080 - 30);
    // B's gear 1 dashed on paper, the scale fitted to 0 to 450 km/h (1400 / 450 dots per km/h):
    // 40 dots drawn, 20 left out, from (300, 2700) to (1900, 2700 - 147 x 1400 / 450 = 2243).
    const QImage bild = PdfSeiteAlsBild(pdf, 300, QRect(rand.x() + 600, rand.y() + 2250, 800, 400));
    ASSERT_FALSE(bild.isNull());
    int getroffen = 0;
    for (int x = 0; x < 800; ++x) {
        const double y = 2700 - (2700 - 2242.67) * (x + 600 - 300) / 1600.0 - 2250;
        if (Anzahl(bild, QRect(x, qRound(y) - 3, 1, 7), Aqua) > 0) ++getroffen;
    }
    EXPECT_GT(getroffen, 460) << "dashes of 38 in every 57 columns: 67 %";
    EXPECT_LT(getroffen, 620);
    EXPECT_TRUE(desktop.meldungen.isEmpty());
}

TEST_F(VergleichFenster, PrinterThatCannotStartGivesTheMessage) {
    starten();
    zeigen();
    const QString pdf = datei("fehlt/seite.pdf");
    desktop.druckAntworten.push_back(plattform::PdfDrucker(pdf));
    QTest::mouseClick(v().B_Drucken, Qt::LeftButton);
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{"Druckerinstallation kontrollieren."});
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(plattform::Printer().Printing());

    desktop.druckAntworten.push_back(std::nullopt);  // cancelled: nothing printed, no message
    QTest::mouseClick(v().B_Drucken, Qt::LeftButton);
    EXPECT_TRUE(desktop.meldungen.isEmpty());
}

// One click compares with the file A came from: what is typed in the main window since it was
// opened or saved stands against what the file holds.
TEST_F(VergleichFenster, BFromTheFileAWasOpenedFromOrSavedTo) {
    starten();
    zeigen();
    EXPECT_EQ(v().B_DateiVonA->text(), "B = gespeicherte Datei von A");
    EXPECT_LE(v().B_DateiVonA->fontMetrics().horizontalAdvance(v().B_DateiVonA->text()) + 8,
              v().B_DateiVonA->width()) << "the text fits its button";
    EXPECT_FALSE(v().B_DateiVonA->isEnabled()) << "A from no file";
    EXPECT_EQ(fenster->Haupt->AktuellerAufbau().DateiPfad, "");

    const QString pfad = datei("ritzel16.tvn");
    ASSERT_TRUE(QFile::copy(Fixture("vergleich", "ritzel16.tvn"), pfad));
    desktop.dateiAntworten.push_back(pfad);
    ui().Oeffnen->trigger();
    EXPECT_EQ(fenster->Haupt->AktuellerAufbau().DateiPfad, pfad.toStdString());
    EXPECT_TRUE(v().B_DateiVonA->isEnabled());
    EXPECT_EQ(v().B_DateiVonA->toolTip(), pfad);
    ui().Edit4->setText("17");  // A: 2,80 x 1,84 x 40/17 = 12,122; the file keeps 16 (12,880)
    QTest::mouseClick(v().B_DateiVonA, Qt::LeftButton);
    EXPECT_TRUE(desktop.dateiAntworten.empty());
    EXPECT_EQ(v().P_TitelB->text(), "16/40 auf 180/55");
    EXPECT_EQ(v().P_DateiB->text(), "ritzel16.tvn");
    EXPECT_EQ(zeile(0)[1], "12,122");
    EXPECT_EQ(zeile(0)[2], "12,880");
    // A against the file it was saved to: 16/17 - 1 = -5,88 %, longer.
    EXPECT_EQ(zeile(0)[3], "-5,88 % länger");
    EXPECT_TRUE(v().L_Erlaeuterung->text().startsWith("Änderung A gegenüber B (gespeichert): + = kürzer"));

    // Saved under a new name, A's file is that one.
    const QString gespeichert = datei("ritzel17.tvn");
    ui().Edit15->setText("Ritzel 17");
    desktop.dateiAntworten.push_back(gespeichert);
    ui().Wertespeichern1->trigger();
    EXPECT_EQ(fenster->Haupt->AktuellerAufbau().DateiPfad, gespeichert.toStdString());
    ui().Edit4->setText("16");
    QTest::mouseClick(v().B_DateiVonA, Qt::LeftButton);
    EXPECT_EQ(v().P_TitelB->text(), "Ritzel 17");
    EXPECT_EQ(v().P_DateiB->text(), "ritzel17.tvn");
    EXPECT_EQ(zeile(0)[1], "12,880");
    EXPECT_EQ(zeile(0)[2], "12,122");
    EXPECT_TRUE(desktop.meldungen.isEmpty());
    EXPECT_TRUE(desktop.fehler.isEmpty());
}

// The file is read as "B öffnen..." reads one: gone or broken since, it says so and B stays.
TEST_F(VergleichFenster, FileOfAGoneOrBrokenSinceLeavesBAsItWas) {
    starten();
    zeigen();
    const QString pfad = datei("a.tvn");
    ASSERT_TRUE(QFile::copy(Fixture("vergleich", "ritzel16.tvn"), pfad));
    desktop.dateiAntworten.push_back(pfad);
    ui().Oeffnen->trigger();
    bOeffnen(Fixture("vergleich", "fuenfgang.tvn"));
    const QStringList vorher = zeile(0);

    ASSERT_TRUE(QFile::resize(pfad, 0));
    QTest::mouseClick(v().B_DateiVonA, Qt::LeftButton);
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{"Die Datei „a.tvn“ ist leer: kein gültiger Datensatz."});
    EXPECT_EQ(v().P_DateiB->text(), "fuenfgang.tvn");
    EXPECT_EQ(zeile(0), vorher);

    ASSERT_TRUE(QFile::copy(Fixture("datensatz", "kurz184.tvn"), datei("kurz.tvn")));
    ASSERT_TRUE(QFile::remove(pfad));
    ASSERT_TRUE(QFile::rename(datei("kurz.tvn"), pfad));
    QTest::mouseClick(v().B_DateiVonA, Qt::LeftButton);
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{KurzeDatei});
    EXPECT_EQ(v().P_DateiB->text(), "a.tvn");

    ASSERT_TRUE(QFile::remove(pfad));
    const QStringList kurz = zeile(0);
    QTest::mouseClick(v().B_DateiVonA, Qt::LeftButton);
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"Datei nicht gefunden"});
    EXPECT_EQ(v().P_DateiB->text(), "a.tvn");
    EXPECT_EQ(zeile(0), kurz);
}

// Remembered 17/45, then 47 typed in the main window: the new gearing against the kept one,
// 47/45 - 1 = +4,44 % in every gear, shorter; ratios 2,67 x 1,84 x 47/17 = 13,582 and x 45/17 = 13,004.
TEST_F(VergleichFenster, AfterKeepingAAsBTheChangeIsTheNewSetUpsAgainstTheKeptOne) {
    starten();
    ui().Edit5->setText("45");
    zeigen();
    QTest::mouseClick(v().B_AalsB, Qt::LeftButton);
    ui().Edit5->selectAll();
    QTest::keyClicks(ui().Edit5, "47");
    EXPECT_EQ(zeile(0)[1], "13,582");
    EXPECT_EQ(zeile(0)[2], "13,004");
    EXPECT_EQ(spalte(3), QStringList(6, "+4,44 % kürzer"));
    EXPECT_LE(v().Tabelle->fontMetrics().horizontalAdvance(spalte(3)[0]) + 6, v().Tabelle->columnWidth(3))
        << "the change and its word fit the column";
    EXPECT_EQ(v().Tabelle->horizontalHeaderItem(3)->toolTip(),
              "A gegenüber B (gemerkt): + = kürzer, - = länger übersetzt");
    EXPECT_TRUE(v().L_Erlaeuterung->text().startsWith("Änderung A gegenüber B (gemerkt): + = kürzer, - = länger"));

    // Back to 45 teeth: no change; a file opened as B reads B against A again.
    ui().Edit5->setText("45");
    EXPECT_EQ(spalte(3), QStringList(6, "0,00 %"));
    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    EXPECT_TRUE(v().L_Erlaeuterung->text().startsWith("Änderung B gegenüber A: + = kürzer"));
}

// A circumference typed in the main window is A's: B from a file keeps its own 180/55-17, pi x
// (431,8 + 198) = 1979 mm, unless the box is ticked. Vmax B gear 1 11500 / 12,88 x U x 60e-6,
// gear 6 11500 / 4,6 x U x 60e-6 x 0,97: 106 and 288 on 1979 mm, 107 and 291 on 2000 mm;
// A 11000 / 10,982 x 0,12 = 120 and 11000 / 4,113 x 0,12 x 0,97 = 311.
TEST_F(VergleichFenster, TypedCircumferenceInAKeepsBOnItsOwnTyreUnlessTicked) {
    starten();
    ui().CB_Umfangedit->setChecked(true);
    ui().E_Umfang->setText("2000");
    zeigen();
    bOeffnen(Fixture("vergleich", "ritzel16.tvn"));
    EXPECT_FALSE(v().CB_UmfangAFuerB->isChecked());
    EXPECT_EQ(v().CB_UmfangAFuerB->text(), "&Umfang von A auch für B");
    const struct {
        bool angehakt;
        QStringList vmaxA, vmaxB;
        QString reifen;
    } faelle[] = {
        {false, {"120", "311"}, {"106", "288"}, "Reifen: A Umfang getippt, 2000 mm; B eigener Reifen 180/55-17, 1979 mm"},
        {true, {"120", "311"}, {"107", "291"}, "Reifen: A Umfang getippt, 2000 mm; B mit dem Umfang von A, 2000 mm"},
        {false, {"120", "311"}, {"106", "288"}, "Reifen: A Umfang getippt, 2000 mm; B eigener Reifen 180/55-17, 1979 mm"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.angehakt);
        v().CB_UmfangAFuerB->setChecked(f.angehakt);
        EXPECT_EQ((QStringList{spalte(4).first(), spalte(4).last()}), f.vmaxA);
        EXPECT_EQ((QStringList{spalte(5).first(), spalte(5).last()}), f.vmaxB);
        EXPECT_TRUE(v().L_Erlaeuterung->text().contains(f.reifen)) << v().L_Erlaeuterung->text().toStdString();
    }
}

}  // namespace
}  // namespace tarvolin::test
