// The windows as a screen reader reads them: every control a user works with has a name.
#include <QTest>
#include <QToolButton>

#include "app/fenster.h"
#include "chain/chainhelp.h"
#include "chain/zirkola.h"
#include "race/pistora.h"
#include "race/racehelp.h"
#include "support/fenster_test.h"
#include "support/zugangsbaum.h"
#include "tools/hilfe.h"
#include "tools/info.h"
#include "tools/kmmph.h"
#include "tools/metrzoll.h"
#include "tools/pskw.h"

namespace tarvolin::test {
namespace {

using Zugang = FensterTest;

TEST_F(Zugang, MainWindowNamesEveryControlForScreenReaders) {
    starten();
    form1().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
    const auto baum = Zugangsbaum(form1());
    const auto name = [&](const QObject* o) {
        const Zugangsknoten* k = Knoten(baum, o);
        return k ? k->name : QStringLiteral("<not in the tree>");
    };

    QCheckBox* boxen[] = {ui().CheckBox1, ui().CheckBox2, ui().CheckBox3, ui().CheckBox4, ui().CheckBox5, ui().CheckBox6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(name(boxen[i]), QStringLiteral("Gang %1 im Diagramm").arg(i + 1));
    for (plattform::TUpDown* spinner : {ui().UpDown1, ui().UpDown2, ui().UpDown3, ui().UpDown4, ui().UpDown5}) {
        EXPECT_EQ(name(spinner->knopfHoch()), QStringLiteral("höher"));
        EXPECT_EQ(name(spinner->knopfRunter()), QStringLiteral("tiefer"));
    }
    // Panels are read by their text, which changes with every computation.
    EXPECT_EQ(name(ui().Panel2), "2,235");
    EXPECT_EQ(name(ui().P_Vmax6), "304");
    EXPECT_EQ(name(ui().Panel9), "101");
    // Edit fields by the caption before them or above them.
    EXPECT_EQ(name(ui().Edit14), "Drehzahl");
    EXPECT_EQ(name(ui().Edit4), "Ritzel (Z)");
    EXPECT_EQ(name(ui().E_Schlupf).trimmed(), "Schlupf (%)");
    EXPECT_EQ(name(ui().Edit15), ui().Label54->text());
    // Where the caption alone says too little: the gear rows' numbers, "bei" and "ab".
    EXPECT_EQ(name(ui().Edit7), QStringLiteral("Übersetzung Gang 1"));
    EXPECT_EQ(name(ui().Edit12), QStringLiteral("Übersetzung Gang 6"));
    EXPECT_EQ(name(ui().EditMarke), "Schaltmarke bei (U/min)");
    EXPECT_EQ(name(ui().EditRotBereich), "Roter Bereich ab (U/min)");
    EXPECT_EQ(name(ui().B_Berechnen), "Berechnen");
    EXPECT_EQ(name(ui().CBMarke), "Schaltmarke / Nenndrehzahl anzeigen");
    for (const Zugangsknoten& k : baum) {
        if (Schaltelement(k.rolle) || Eingabeelement(k.rolle)) {
            EXPECT_FALSE(k.name.trimmed().isEmpty()) << k.objekt->objectName().toStdString() << " has no name";
        }
    }
}

// Also the windows still to come: a button or box shows no text without its caption, so it needs a
// name; a field shows at least its value.
TEST_F(Zugang, EveryWindowNamesEveryControlWithoutVisibleText) {
    starten();
    QWidget* fenster_[] = {fenster->Form1.get(), fenster->Form2.get(), fenster->Form3.get(), fenster->Form4.get(),
                           fenster->Form5.get(), fenster->Form6.get(), fenster->Form7.get(), fenster->Form8.get(),
                           fenster->Form9.get(), fenster->Form10.get()};
    for (QWidget* f : fenster_) {
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        for (const Zugangsknoten& k : Zugangsbaum(*f)) {
            if (!Schaltelement(k.rolle) && !Eingabeelement(k.rolle)) continue;
            const bool sichtbar = !k.name.trimmed().isEmpty() || (Eingabeelement(k.rolle) && !k.wert.trimmed().isEmpty());
            EXPECT_TRUE(sichtbar)
                << f->metaObject()->className() << ": " << (k.objekt ? k.objekt->objectName().toStdString() : "?")
                << " (role " << k.rolle << ") has no name";
        }
        f->hide();
    }
}

}  // namespace
}  // namespace tarvolin::test
