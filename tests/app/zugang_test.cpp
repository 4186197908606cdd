// The windows as a screen reader reads them: every control a user works with has a name.
#include <QGroupBox>
#include <QTest>
#include <QToolButton>

#include "fenster/fenster.h"
#include "chain/chainhelp.h"
#include "chain/zirkola.h"
#include "compare/vergleich.h"
#include "fahrleistung/fahrleistung.h"
#include "finder/ritzelsuche.h"
#include "race/pistora.h"
#include "race/racehelp.h"
#include "ui_pistora.h"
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

// Every window: a button or box shows no text without its caption, and a field's value says
// nothing about what it is ("50"), so each needs a name of its own; a group is read by its title.
TEST_F(Zugang, EveryWindowNamesEveryControlAndGroupOfItsOwn) {
    starten();
    QWidget* fenster_[] = {fenster->Form1.get(), fenster->Form2.get(), fenster->Form3.get(), fenster->Form4.get(),
                           fenster->Form5.get(), fenster->Form6.get(), fenster->Form7.get(), fenster->Form8.get(),
                           fenster->Form9.get(), fenster->Form10.get(), fenster->Vergleich.get(),
                           fenster->Ritzelsuche.get(), fenster->Fahrleistung.get()};
    for (QWidget* f : fenster_) {
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        int felder = 0;
        for (const Zugangsknoten& k : Zugangsbaum(*f)) {
            const std::string wo = std::string(f->metaObject()->className()) + ": " +
                                   (k.objekt ? k.objekt->objectName().toStdString() : "?");
            if (Schaltelement(k.rolle) || Eingabeelement(k.rolle)) {
                EXPECT_FALSE(k.name.trimmed().isEmpty()) << wo << " (role " << k.rolle << ") has no name";
                // A field named by its own value is as good as none.
                if (k.rolle == QAccessible::ComboBox) {
                    // On Linux Qt reads a combo box by its text and leaves its name to a caption
                    // or a name given to the widget.
                    const auto* box = qobject_cast<const QWidget*>(k.objekt);
                    const bool beschriftet =
                        !QAccessible::queryAccessibleInterface(k.objekt)->relations(QAccessible::Label).isEmpty();
                    EXPECT_TRUE(beschriftet || (box && !box->accessibleName().isEmpty())) << wo << " has no name";
                } else if (Eingabeelement(k.rolle) && !k.wert.trimmed().isEmpty()) {
                    EXPECT_NE(k.name.trimmed(), k.wert.trimmed()) << wo << " is named by its value";
                }
                felder += Eingabeelement(k.rolle);
            }
            if (const auto* gruppe = qobject_cast<const QGroupBox*>(k.objekt); gruppe && !gruppe->title().isEmpty()) {
                EXPECT_EQ(k.name, gruppe->title()) << wo << " is not read by its title";
            }
        }
        if (f == fenster->Form3.get() || f == fenster->Form4.get() || f == fenster->Form10.get()) {
            EXPECT_EQ(felder, 2) << f->metaObject()->className();
        }
        f->hide();
    }
}

// The converters' fields say which way they convert; read by their value alone they were a bare "50".
TEST_F(Zugang, ConverterFieldsSayWhatTheyConvert) {
    starten();
    const std::pair<QWidget*, QStringList> faelle[] = {{fenster->Form3.get(), {"PS in kW", "kW in PS"}},
                                                       {fenster->Form4.get(), {"km/h in mph", "mph in km/h"}},
                                                       {fenster->Form10.get(), {"cm in Zoll", "Zoll in cm"}}};
    for (const auto& [f, namen] : faelle) {
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        QStringList gelesen;
        for (const Zugangsknoten& k : Zugangsbaum(*f))
            if (Eingabeelement(k.rolle)) gelesen << k.name;
        EXPECT_EQ(gelesen, namen) << f->metaObject()->className();
        f->hide();
    }
}

// The race sheet: its inner groups by their own titles, not the outer "Motorrad", and the data set
// panel by the file name it shows, captioned "tvn-Datei".
TEST_F(Zugang, RaceSheetReadsGroupsByTitleAndAnnouncesTheDataSetFile) {
    starten();
    ui().P_Datei->setText("rund.tvn");
    TForm7& blatt = *fenster->Form7;
    blatt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&blatt));
    const auto baum = Zugangsbaum(blatt);
    QStringList gruppen;
    for (const Zugangsknoten& k : baum)
        if (k.rolle == QAccessible::Grouping) gruppen << k.name;
    for (const char* titel : {"Motorrad", "Reifen", "Motor", "Übersetzung", "Fahrwerk", "Bremsen"})
        EXPECT_EQ(gruppen.count(QString::fromUtf8(titel)), 1) << titel << " in " << gruppen.join(", ").toStdString();

    const Zugangsknoten* panel = Knoten(baum, blatt.ui->Panel1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name, "rund.tvn");
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(blatt.ui->Panel1);
    QStringList beschriftungen;
    for (const auto& [andere, art] : schnittstelle->relations(QAccessible::Label)) beschriftungen << andere->text(QAccessible::Name);
    EXPECT_TRUE(beschriftungen.contains("tvn-Datei: ")) << beschriftungen.join(" | ").toStdString();
}

}  // namespace
}  // namespace tarvolin::test
