// Screen-reader names given by the desktop to controls that show no text of their own.
#include "platform/zugaenglichkeit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "platform/updown.h"
#include "support/zugangsbaum.h"

namespace tarvolin::test {
namespace {

// Builds a window of controls at fixed places, lets Zugaenglich name them and reads the names back
// from the accessibility tree. The layout is part of the input: a label left of a field or above
// it gives the field its name. The helpers create children that the window owns and deletes at the
// end of the test.
QLabel* Beschriftung(QWidget* eltern, const QString& text, QRect ort, bool rahmen = false) {
    auto* label = new QLabel(text, eltern);
    label->setGeometry(ort);
    if (rahmen) label->setFrameShape(QFrame::Panel);
    return label;
}

template <class Feld>
Feld* Neu(QWidget* eltern, QRect ort) {
    auto* feld = new Feld(eltern);
    feld->setGeometry(ort);
    return feld;
}

TEST(Zugaenglich, NamesPictureButtonsSpinnersAndFieldsButLeavesTextsAlone) {
    QWidget fenster;
    fenster.resize(400, 300);
    auto* bild = Neu<QToolButton>(&fenster, {10, 10, 24, 24});
    bild->setIcon(QIcon(QPixmap(16, 16)));
    bild->setToolTip(QStringLiteral("Ergebnisse drucken"));
    auto* mitText = new QPushButton(QStringLiteral("&Berechnen"), &fenster);
    mitText->setToolTip(QStringLiteral("rechnet alles"));
    // The caption covers x 10 to 110 in the rows of this field, which starts at 120. The next
    // field has its caption above: it ends at y 116 and the field starts at 120.
    auto* links = Neu<QLineEdit>(&fenster, {120, 50, 40, 20});
    Beschriftung(&fenster, QStringLiteral("Ritzel (Z)"), {10, 52, 100, 16});
    auto* oben = Neu<QLineEdit>(&fenster, {10, 120, 200, 21});
    Beschriftung(&fenster, QStringLiteral("Bezeichnung"), {10, 100, 120, 16});
    auto* panel = Beschriftung(&fenster, QStringLiteral("2,235"), {10, 160, 41, 17}, true);
    auto* nachPanel = Neu<QLineEdit>(&fenster, {60, 160, 40, 17});  // a panel is no caption
    auto* benannt = Neu<QCheckBox>(&fenster, {10, 200, 16, 16});
    benannt->setAccessibleName(QStringLiteral("Gang 1 im Diagramm"));
    auto* spinner = Neu<plattform::TUpDown>(&fenster, {170, 50, 16, 20});

    plattform::Zugaenglich(fenster);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const auto baum = Zugangsbaum(fenster);
    const auto name = [&](const QObject* o) {
        const Zugangsknoten* k = Knoten(baum, o);
        return k ? k->name : QStringLiteral("<not in the tree>");
    };
    EXPECT_EQ(name(bild), "Ergebnisse drucken");
    // The button has a text, so its tool tip is not taken, and the "&" that marks the shortcut key
    // is dropped.
    EXPECT_EQ(name(mitText), "Berechnen");
    EXPECT_EQ(name(links), "Ritzel (Z)");
    EXPECT_EQ(name(oben), "Bezeichnung");
    EXPECT_EQ(name(panel), "2,235");
    EXPECT_EQ(name(nachPanel), "");
    EXPECT_EQ(name(benannt), "Gang 1 im Diagramm");
    EXPECT_EQ(name(spinner->knopfHoch()), QStringLiteral("höher"));
    EXPECT_EQ(name(spinner->knopfRunter()), QStringLiteral("tiefer"));

    // A panel's name follows its text; a name taken from a hint follows the hint.
    panel->setText(QStringLiteral("7,938"));
    bild->setToolTip(QStringLiteral("Drucken"));
    // This second run meets names set by the first. It must replace the one taken from the hint
    // and not treat it as given by hand, like the check box's.
    plattform::Zugaenglich(fenster);
    const auto danach = Zugangsbaum(fenster);
    EXPECT_EQ(Knoten(danach, panel)->name, "7,938");
    EXPECT_EQ(Knoten(danach, bild)->name, "Drucken");
}

}  // namespace
}  // namespace tarvolin::test
