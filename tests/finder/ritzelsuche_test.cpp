// The sprocket finder's window: opening from the menu with the main window's and the chain tool's
// values, typing a target and reading the table, handing a pair to the main window, closing, printing.
#include <QFile>
#include <QPrinter>
#include <QTest>

#include "chain/zirkola.h"
#include "finder/ritzelsuche.h"
#include "platform/drucker.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"
#include "support/pixel.h"
#include "ui_ritzelsuche.h"
#include "ui_zirkola.h"

namespace tarvolin::test {
namespace {

class Ritzelsuche : public FensterTest {
protected:
    TRitzelsuche& suche() { return *fenster->Ritzelsuche; }
    Ui::TRitzelsuche& r() { return *fenster->Ritzelsuche->ui; }

    // Opens the finder from the main window's menu, beside the main window.
    void oeffnen() {
        ui().Ritzelsuche1->trigger();
        ASSERT_TRUE(suche().isVisible());
        ASSERT_TRUE(desktop.modalGezeigt.isEmpty()) << "not modal";
    }
    QStringList zeile(int i) {
        QStringList zellen;
        for (int s = 0; s < r().TB_Treffer->columnCount(); ++s) {
            const QTableWidgetItem* zelle = r().TB_Treffer->item(i, s);
            zellen << (zelle ? zelle->text() : QString("<leer>"));
        }
        return zellen;
    }
    QString paar(int i) { return zeile(i)[0] + "/" + zeile(i)[1]; }
    void doppelklick(int i) {
        QTableWidget& t = *r().TB_Treffer;
        const QRect feld = t.visualRect(t.model()->index(i, 0));
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, feld.center());
        QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, feld.center());
    }
};

TEST_F(Ritzelsuche, MenuItemSitsInTheToolsMenu) {
    starten();
    EXPECT_EQ(ui().Ritzelsuche1->text(), "&Ritzelsuche...");
    EXPECT_TRUE(ui().Tools1->actions().contains(ui().Ritzelsuche1));
}

TEST_F(Ritzelsuche, OpensWithTheMainDriveAndTheChainToolsChainAndAsksForATarget) {
    starten();
    ui().Edit4->setText("16");
    ui().Edit12->setText("0,98");
    fenster->Form6->ui->E_Glieder_alt->setText("112");
    fenster->Form6->ui->E_Gliedlaenge->setText("1,59");
    oeffnen();
    EXPECT_EQ(suche().windowTitle(), "Ritzelsuche");
    const QLineEdit* felder[] = {r().E_Ritzel, r().E_Kettenrad, r().E_Umfang, r().E_Primaer, r().E_LetzterGang,
                                 r().E_RotBereich, r().E_Schlupf, r().E_Glieder, r().E_Gliedlaenge, r().E_Durchhang,
                                 r().E_GrenzeVorne, r().E_GrenzeHinten, r().E_RitzelVon, r().E_RitzelBis, r().E_KettenradVon,
                                 r().E_KettenradBis};
    QStringList texte;
    for (const QLineEdit* f : felder) texte << f->text();
    EXPECT_EQ(texte, (QStringList{"16", "38", "1953", "1,84", "0,98", "11000", "3", "112", "1,59", "2", "20", "20", "12",
                                  "20", "30", "60"}));
    // Nothing typed yet: what to type, in the ordinary colour, not a red fault.
    EXPECT_EQ(r().TB_Treffer->rowCount(), 0);
    EXPECT_EQ(r().L_Meldung->text(),
              "Ziel eingeben: Änderung der Sekundärübersetzung in % oder gewünschte Vmax.");
    EXPECT_NE(r().L_Meldung->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(Ritzelsuche, TypedTargetFillsTheTableClosestFirstAndSaysShorterOrLonger) {
    starten();
    ui().EditRotBereich->setText("12000");
    fenster->Form6->ui->E_Glieder_alt->setText("110");
    oeffnen();
    QTest::keyClicks(r().E_Aenderung, "3");
    EXPECT_EQ(r().L_Richtung->text(), "kürzer");
    ASSERT_EQ(r().TB_Treffer->rowCount(), 12);
    // 20/46 needs 115,65 links: 116 put the wheel 2,8 mm back (see the finder's core test).
    EXPECT_EQ(zeile(0), (QStringList{"20", "46", "2,300", "+2,89", "322", "-10", "4840", "116", "+6", "+3", ""}));
    EXPECT_EQ(zeile(2), (QStringList{"17", "39", "2,294", "+2,63", "323", "-9", "4820", "110", "0", "-4", ""}));
    EXPECT_EQ(r().TB_Treffer->horizontalHeaderItem(6)->text(), "U/min bei 130");
    EXPECT_EQ(QStringList({paar(1), paar(3), paar(4)}), (QStringList{"13/30", "16/37", "19/44"}));
    EXPECT_EQ(r().L_Meldung->text(), "279 Paare geprüft, die 12 nächsten gezeigt.");

    // Half typed: no box, the reason in the window, and the table empty until it is a number.
    r().E_Aenderung->clear();
    QTest::keyClicks(r().E_Aenderung, "-");
    EXPECT_EQ(r().TB_Treffer->rowCount(), 0);
    EXPECT_EQ(r().L_Meldung->text(), "'-' ist kein gültiger Gleitkommawert");
    QTest::keyClicks(r().E_Aenderung, "2");
    EXPECT_EQ(r().L_Richtung->text(), "länger");
    EXPECT_EQ(paar(0), "16/35");  // -2,14 %
}

TEST_F(Ritzelsuche, TypingATopSpeedSearchesForIt) {
    starten();
    ui().EditRotBereich->setText("12000");
    oeffnen();
    QTest::keyClicks(r().E_Vmax, "300");
    EXPECT_TRUE(r().RB_Vmax->isChecked());
    EXPECT_EQ(QStringList({paar(0), paar(1), paar(2)}), (QStringList{"17/42", "19/47", "15/37"}));
    EXPECT_EQ(zeile(0)[4], "300");
    EXPECT_EQ(zeile(0)[7], "");  // no chain given
}

// Open beside the main window, the finder takes over what the user types there and searches again.
TEST_F(Ritzelsuche, FollowsTheMainWindowAsTheUserTypes) {
    starten();
    ui().EditRotBereich->setText("12000");
    oeffnen();
    EXPECT_FALSE(suche().isModal());
    QTest::keyClicks(r().E_Aenderung, "3");
    ASSERT_EQ(paar(0), "20/46");
    // A pair typed in the main window is a trial: today's pair and the rows stay.
    ui().Edit5->selectAll();
    QTest::keyClicks(ui().Edit5, "40");
    EXPECT_EQ(r().E_Kettenrad->text(), "38");
    EXPECT_EQ(paar(0), "20/46");
    // The bike's data follow: a five-speed box typed in makes gear 5 the last gear.
    ui().Edit12->setText("0");
    EXPECT_EQ(r().E_LetzterGang->text(), "1,09");
}

// A five-speed box has 0 in gear 6: its fifth gear is the last one, and the search works.
TEST_F(Ritzelsuche, FiveSpeedBoxTakesItsFifthGearAsTheLastGear) {
    starten();
    ui().Edit11->setText("1,09");
    ui().Edit12->setText("0");
    oeffnen();
    EXPECT_EQ(r().E_LetzterGang->text(), "1,09");
    EXPECT_EQ(r().Label5->text(), "Übersetzung letzter Gang (5.):");
    QTest::keyClicks(r().E_Aenderung, "3");
    ASSERT_EQ(r().TB_Treffer->rowCount(), 12);
    // 20/46 in gear 5: 1,09 x 1,84 x 2,3 = 4,613; 11000 rpm: 11000 / 4,613 x 1953 x 60e-6 x 0,97 = 271 km/h.
    EXPECT_EQ(zeile(0)[4], "271");
    EXPECT_EQ(r().L_Meldung->text(), "279 Paare geprüft, die 12 nächsten gezeigt.");
}

// Targets no pair of the range comes near: the window says so, in the warning colour, and names
// the closest pair.
TEST_F(Ritzelsuche, UnreachableTargetIsSaidWithTheClosestPair) {
    starten();
    ui().EditRotBereich->setText("12000");
    oeffnen();
    QTest::keyClicks(r().E_Aenderung, "-100");
    EXPECT_EQ(r().L_Meldung->text(),
              "Das Ziel liegt außerhalb des Suchbereichs: die Paare reichen von -32,89 % bis +123,68 %. Am nächsten "
              "kommt 20/30 mit -32,89 %.");
    EXPECT_EQ(r().L_Meldung->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(paar(0), "20/30");
    QTest::keyClicks(r().E_Vmax, "100000");
    EXPECT_EQ(r().L_Meldung->text(),
              "Das Ziel liegt außerhalb des Suchbereichs: die Paare reichen von 148 km/h bis 494 km/h. Am nächsten "
              "kommt 20/30 mit 494 km/h.");
    r().E_Vmax->clear();
    QTest::keyClicks(r().E_Vmax, "300");
    EXPECT_EQ(r().L_Meldung->text(), "279 Paare geprüft, die 12 nächsten gezeigt.");
    EXPECT_NE(r().L_Meldung->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// The sprockets a rider has, and today's chain kept: only pairs that chain fits within the limit.
TEST_F(Ritzelsuche, ListsOfSprocketsAndTodaysChainKept) {
    starten();
    ui().Edit4->setText("14");
    ui().Edit5->setText("47");
    fenster->Form6->ui->E_Glieder_alt->setText("132");
    fenster->Form6->ui->E_Gliedlaenge->setText("1,27");
    fenster->Form6->ui->E_Solldurchhang->setText("3");
    oeffnen();
    QTest::keyClicks(r().E_RitzelListe, "14,15,16,17");
    QTest::keyClicks(r().E_KettenradListe, "45-48");
    QTest::keyClicks(r().E_Aenderung, "0");
    EXPECT_EQ(r().L_Meldung->text(), "16 Paare geprüft, die 12 nächsten gezeigt.");
    r().E_GrenzeVorne->setText("4");
    r().E_GrenzeHinten->setText("4");
    QTest::mouseClick(r().CB_KetteBehalten, Qt::LeftButton, {}, QPoint(5, r().CB_KetteBehalten->height() / 2));
    ASSERT_TRUE(r().CB_KetteBehalten->isChecked());
    // The nine pairs the 132 links fit within 4 mm (the core test's model), each with 132 links.
    ASSERT_EQ(r().TB_Treffer->rowCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(zeile(i)[7], "132");
        EXPECT_EQ(zeile(i)[8], "0");
    }
    EXPECT_EQ(r().L_Meldung->text(), "16 Paare geprüft, die 9 nächsten gezeigt (nur mit der heutigen Kette).");
    QTest::keyClicks(r().E_RitzelListe, ",x");
    EXPECT_EQ(r().L_Meldung->text(), "Ritzel, die ich habe: „x“ ist keine Zähnezahl.");
    EXPECT_EQ(r().TB_Treffer->rowCount(), 0);
}

TEST_F(Ritzelsuche, DoubleClickHandsThePairToTheMainWindowAndRecomputes) {
    starten();
    oeffnen();
    QTest::keyClicks(r().E_Aenderung, "3");
    ASSERT_EQ(paar(2), "17/39");
    doppelklick(2);
    EXPECT_EQ(ui().Edit4->text(), "17");
    EXPECT_EQ(ui().Edit5->text(), "39");
    EXPECT_EQ(ui().Panel2->text(), "2,294");
    EXPECT_EQ(ui().P_Vmax6->text(), "296");  // 11000 rpm in the top gear
    EXPECT_EQ(r().L_Meldung->text(), "Ritzel 17 und Kettenrad 39 ins Hauptfenster übernommen.");
    // Today's pair here stays the one the search started from.
    EXPECT_EQ(r().E_Kettenrad->text(), "38");
}

// A window meant to stay beside the main one leaves the main chart drawn when it closes.
TEST_F(Ritzelsuche, ClosingHidesTheWindowAndKeepsTheMainChart) {
    starten();
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    const QImage vorher = ui().PaintBox1->Bild().copy();
    const QRgb grund = ui().PaintBox1->palette().color(QPalette::Button).rgb();
    ASSERT_LT(Anzahl(vorher, vorher.rect(), grund), vorher.width() * vorher.height());
    oeffnen();
    QTest::mouseClick(r().B_Close, Qt::LeftButton);
    EXPECT_FALSE(suche().isVisible());
    EXPECT_EQ(ui().PaintBox1->Bild(), vorher);
}

TEST_F(Ritzelsuche, PrintsInputsTargetAndTableInsideThePageFrame) {
    starten();
    ui().Edit15->setText("Suzuki TL 1000 S");
    fenster->Form6->ui->E_Glieder_alt->setText("110");
    oeffnen();
    QTest::keyClicks(r().E_Aenderung, "3");
    const QString pdf = datei("ritzelsuche.pdf");
    const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf, 300);
    const QPoint rand = wahl.drucker->pageLayout().paintRectPixels(300).topLeft();
    desktop.druckAntworten.push_back(wahl);
    QTest::mouseClick(r().B_Drucken, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf));
    const auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->seiten, 1);
    const std::vector<std::pair<QString, QPoint>> erwartet = {
        {"TARVOLIN 2.2", {1000, 300}},
        {"Ritzelsuche Suzuki TL 1000 S", {200, 400}},
        {"Ritzel (Z): 17", {250, 500}},
        {"Kettenlänge (Glieder): 110", {250, 850}},
        {"Suchbereich: Ritzel 12 bis 20, Kettenrad 30 bis 60", {250, 1100}},
        {"Ziel: Sekundärübersetzung ändern um (%) 3 (kürzer)", {250, 1150}},
        {"279 Paare geprüft, die 12 nächsten gezeigt.", {250, 1200}},
        // The notes on the columns (the chain rule in two lines), then the titles in two lines.
        {"Achse (mm): + = nach hinten (das Hinterrad wandert zurück), - = nach vorne.", {250, 1300}},
        {"(Zirkola kürzt auf die nächste gerade Zahl darunter).", {290, 1400}},
        {"Änderung", {710, 1450}},
        {"Rot (km/h)", {890, 1500}},
        {"bei 130", {1190, 1500}},
        {"Hinweis", {1840, 1450}},
        {"+2,89", {710, 1550}},
        {"4840", {1190, 1550}},
        {"116", {1350, 1550}},
        {"2,294", {530, 1650}},
    };
    for (const auto& [text, ort] : erwartet) {
        SCOPED_TRACE(text.toStdString());
        const auto gefunden = TextPosition(*seite, text, 300, rand);
        ASSERT_TRUE(gefunden);
        EXPECT_LE(std::abs(gefunden->x() - ort.x()), 2);
        EXPECT_LE(std::abs(gefunden->y() - ort.y()), 2);
    }
    EXPECT_TRUE(desktop.meldungen.isEmpty());
}

}  // namespace
}  // namespace tarvolin::test
