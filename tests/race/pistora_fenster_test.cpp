// The race sheet's and its info window's layout: captions, groups, the 42 inputs with their
// widths, the picture buttons with their hints, and the keyboard order.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "pistora_fixture.h"
#include "ui_racehelp.h"

namespace tarvolin::test {
namespace {

using PistoraFenster = PistoraTest;

// Checks how the race sheet and its info window look before anyone types into them: geometry,
// captions, colours, widths, hints and tab order. Each test starts the program through starten()
// and reads the live widgets through the fixture's accessors. Larger sets of widgets go into a
// table that one loop compares with the form, with a trace naming the entry that failed. Only the
// keyboard test needs the sheet shown with the focus inside; the others read properties that are
// there without a show.
struct Gruppe {
    QGroupBox* box;
    QString titel;
    QRect ort;
};

TEST_F(PistoraFenster, WindowAndGroupsStandWhereTheSheetHasThem) {
    starten();
    EXPECT_EQ(form7().windowTitle(), "Pistora");
    EXPECT_EQ(form7().size(), QSize(791, 523)) << "the inside of a 799 x 550 window";
    // The mask joins both hints, so the check fails as soon as either button is offered.
    EXPECT_FALSE(form7().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form7().windowFlags() & Qt::WindowCloseButtonHint);
    // Qt gives a widget's geometry relative to its parent. GroupBox5 at (8, 144) lies inside
    // GroupBox1 at (4, 40), which puts it 12 to the right and 184 down in GroupBox1's own parent.
    const Gruppe gruppen[] = {
        {blatt().GroupBox1, "Motorrad", {4, 40, 781, 257}},
        {blatt().GroupBox2, "Reifen", {8, 48, 369, 89}},
        {blatt().GroupBox3, "Fahrwerk", {144, 144, 401, 97}},
        {blatt().GroupBox4, "Motor", {384, 8, 385, 129}},
        {blatt().GroupBox5, "Übersetzung", {8, 144, 129, 97}},
        {blatt().GroupBox6, "Bremsen", {552, 144, 217, 97}},
        {blatt().GroupBox7, "Strecke", {4, 304, 377, 169}},
        {blatt().GroupBox8, "Sonstiges", {390, 304, 395, 169}},
    };
    for (const Gruppe& g : gruppen) {
        SCOPED_TRACE(g.titel.toStdString());
        EXPECT_EQ(g.box->title(), g.titel);
        EXPECT_EQ(g.box->geometry(), g.ort);
    }
    // The index is shifted by one, so 1 to 5 look up GroupBox2 to GroupBox6. The positions in the
    // table above hold only while these five keep GroupBox1 as their parent.
    for (int i = 1; i <= 5; ++i) {
        QGroupBox* innen = form7().findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(i + 1));
        EXPECT_EQ(innen->parentWidget(), blatt().GroupBox1) << "inside Motorrad";
    }
    EXPECT_EQ(blatt().Label48->text(), "TARVOLIN");
    // pixelSize() gives -1 for a font set in points, so this also requires the size to be set in
    // pixels.
    EXPECT_EQ(blatt().Label48->font().pixelSize(), 13);
    EXPECT_TRUE(blatt().Label48->font().bold() && blatt().Label48->font().italic());
    EXPECT_EQ(blatt().Label48->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    EXPECT_EQ(blatt().Label28->text(), ".txt wurde gespeichert.");
    EXPECT_EQ(blatt().Label28->palette().color(QPalette::WindowText), QColor(Qt::red));
    // isHidden() and not isVisible(): this test never shows the sheet, and isVisible() is false
    // for every child of an unshown window. isHidden() tells whether the label itself was hidden.
    EXPECT_TRUE(blatt().Label28->isHidden());
    EXPECT_EQ(blatt().Label32->text(), "Name: ");
    EXPECT_EQ(blatt().Label32->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(blatt().Label1->text(), "tvn-Datei: ");
}

struct Feldbreite {
    const char* name;
    int breite;
};

// The 42 inputs are the 40 line edits in the table, the weather box and the notes field; the last
// two are checked on their own after the loop.
TEST_F(PistoraFenster, FortyTwoInputsWithTheirWidths) {
    starten();
    const Feldbreite felder[] = {
        {"Edit5", 329},  {"Edit6", 60},   {"Edit7", 89},   {"Edit8", 65},   {"Edit9", 57},   {"Edit10", 27},
        {"Edit11", 60},  {"Edit12", 89},  {"Edit13", 65},  {"Edit14", 57},  {"Edit15", 27},  {"Edit16", 60},
        {"Edit17", 60},  {"Edit18", 80},  {"Edit19", 60},  {"Edit20", 60},  {"Edit22", 60},  {"Edit21", 60},
        {"Edit23", 80},  {"Edit24", 60},  {"Edit25", 60},  {"Edit26", 100}, {"Edit27", 100}, {"Edit28", 100},
        {"Edit29", 100}, {"Edit30", 100}, {"Edit31", 100}, {"Edit32", 100}, {"Edit35", 33},  {"Edit36", 33},
        {"Edit37", 33},  {"Edit38", 80},  {"Edit39", 80},  {"Edit40", 80},  {"Edit41", 80},  {"Edit1", 209},
        {"Edit2", 65},   {"Edit3", 65},   {"Edit4", 65},   {"Edit34", 65},
    };
    const QList<QLineEdit*> eingabefelder = form7().Eingabefelder();
    // The table has 40 different names and each is looked up in this list, so equal sizes mean
    // that the list holds exactly those fields.
    ASSERT_EQ(eingabefelder.size(), 40);
    for (const Feldbreite& f : felder) {
        SCOPED_TRACE(f.name);
        auto* feld = form7().findChild<QLineEdit*>(f.name);
        // Ends the test on a misspelt or renamed field, since the lines below use the pointer.
        ASSERT_NE(feld, nullptr);
        EXPECT_TRUE(eingabefelder.contains(feld));
        EXPECT_EQ(feld->width(), f.breite);
        // 32767 is the limit a QLineEdit has by default.
        EXPECT_EQ(feld->maxLength(), 32767) << "no limit of its own";
    }
    EXPECT_EQ(blatt().CBox_Witterung->width(), 81);
    EXPECT_TRUE(blatt().CBox_Witterung->isEditable());
    QStringList eintraege;
    for (int i = 0; i < blatt().CBox_Witterung->count(); ++i) eintraege << blatt().CBox_Witterung->itemText(i);
    // The order counts too: the test of the saved notice picks "regnerisch" by its index 2.
    EXPECT_EQ(eintraege, (QStringList{"sonnig", "bedeckt", "regnerisch", "wechselhaft"}));
    EXPECT_EQ(blatt().Memo1->size(), QSize(369, 97));
    EXPECT_EQ(blatt().Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Wrapping at the field's width matters beyond the look, because a wrapped note line is saved
    // as several lines.
    EXPECT_EQ(blatt().Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(blatt().Panel1->width(), 153);
    EXPECT_EQ(blatt().Panel1->frameShadow(), QFrame::Sunken);
    // alignment() is a set of flags; masking it tests the horizontal part and leaves the vertical
    // one open.
    EXPECT_TRUE(blatt().Panel1->alignment() & Qt::AlignLeft);
}

struct Knopf {
    QPushButton* knopf;
    QRect ort;
    QString hinweis;
};

TEST_F(PistoraFenster, PictureButtonsCarryTheirHints) {
    starten();
    // The three pictures share one size and stand 48 pixels apart, at 112, 160 and 208.
    const Knopf knoepfe[] = {
        {blatt().B_Drucken, {112, 488, 33, 25}, "Werte ausdrucken"},
        {blatt().B_Speichern, {160, 488, 33, 25}, "Werte in txt-Datei speichern"},
        {blatt().B_Info, {208, 488, 33, 25}, "Info"},
    };
    for (const Knopf& k : knoepfe) {
        SCOPED_TRACE(k.hinweis.toStdString());
        EXPECT_EQ(k.knopf->geometry(), k.ort);
        EXPECT_EQ(k.knopf->toolTip(), k.hinweis);
        EXPECT_FALSE(k.knopf->icon().isNull());
        // With no text on the button, the hint checked above is the only wording the user gets.
        EXPECT_TRUE(k.knopf->text().isEmpty());
    }
    EXPECT_EQ(blatt().B_Close->text(), "Schließen");
    EXPECT_EQ(blatt().B_Close->geometry(), QRect(352, 488, 75, 25));
}

TEST_F(PistoraFenster, KeyboardOrderRunsFromSchliessenThroughTheGroupsToTheButtons) {
    starten();
    oeffnenMitFokus();
    EXPECT_EQ(QApplication::focusWidget(), blatt().B_Close) << "the first in the order has the focus";
    QStringList reihenfolge;
    // The name is noted before Tab is pressed, so the first round records the starting widget and
    // the 46th Tab must lead back to it. The 46 stops are the 42 inputs and four buttons. Tab has
    // to leave Memo1 as well: if the field took it as a character, "Memo1" would be listed again
    // and everything after it would shift.
    for (int i = 0; i < 46; ++i) {
        reihenfolge << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(reihenfolge,
              (QStringList{"B_Close", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12",
                           "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit22",
                           "Edit21", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30",
                           "Edit31", "Edit32", "Edit35", "Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41",
                           "Edit1", "Edit2", "Edit3", "CBox_Witterung", "Edit4", "Edit34", "Memo1", "B_Drucken",
                           "B_Info", "B_Speichern"}));
    EXPECT_EQ(QApplication::focusWidget(), blatt().B_Close) << "and round again";
}

TEST_F(PistoraFenster, InfoWindowHoldsItsNoteInADisabledField) {
    starten();
    EXPECT_EQ(info().windowTitle(), "Pistora Info");
    EXPECT_EQ(info().size(), QSize(298, 211)) << "the inside of a 306 x 238 window";
    EXPECT_EQ(info().pos(), QPoint(238, 17));
    EXPECT_FALSE(info().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QPlainTextEdit* notiz = info().ui->Memo1;
    EXPECT_EQ(notiz->geometry(), QRect(8, 16, 281, 177));
    // Disabled, the field takes no typing, yet its text can still be read by the checks below.
    EXPECT_FALSE(notiz->isEnabled());
    EXPECT_EQ(notiz->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Only key phrases are looked for here, so the wording around them may change; the closing
    // sentence about the folder is compared in full.
    for (const char* punkt : {"bleiben erhalten", "Namen der Strecke", "Streckenname", "kein anderes Feld"})
        EXPECT_TRUE(notiz->toPlainText().contains(QString::fromUtf8(punkt))) << punkt;
    // Where the export lands, by the folder rule of this system, not a Windows program's name.
    EXPECT_TRUE(notiz->toPlainText().endsWith(QString::fromUtf8(
        "Die txt-Datei wird im Programmordner von Tarvolin gespeichert: neben dem Programm, wenn es nicht "
        "installiert ist und in dessen Ordner geschrieben werden darf (etwa bei einer entpackten Kopie), sonst "
        "in ~/.config/Tarvolin.")))
        << notiz->toPlainText().toStdString();
    EXPECT_FALSE(notiz->toPlainText().contains(".exe"));
}

}  // namespace
}  // namespace tarvolin::test
