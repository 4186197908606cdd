// The windows as a screen reader reads them: every control a user works with has a name.
#include <QAbstractButton>
#include <QGroupBox>
#include <map>
#include <QTest>
#include <QToolButton>

#include "fenster/fenster.h"
#include "chain/chainhelp.h"
#include "chain/zirkola.h"
#include "compare/vergleich.h"
#include "fahrleistung/fahrleistung.h"
#include "finder/ritzelsuche.h"
#include "strecke/strecke.h"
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
    // A spinner's buttons say which field they step.
    EXPECT_EQ(name(ui().UpDown2->knopfHoch()), QStringLiteral("Drehzahl höher"));
    EXPECT_EQ(name(ui().UpDown1->knopfRunter()), QStringLiteral("Gang tiefer"));
    // Results are read with their caption; the value is the panel's text.
    EXPECT_EQ(name(ui().Panel2), QStringLiteral("Sekundär: 2,235"));
    EXPECT_TRUE(name(ui().Panel3).startsWith(QStringLiteral("Gesamtübersetzung Gang 1: ")));
    EXPECT_EQ(name(ui().P_Vmax6), QStringLiteral("Vmax Gang 6 (km/h): 304"));
    EXPECT_EQ(name(ui().Panel9), QStringLiteral("Geschwindigkeit (km/h): 101"));
    // The name follows the value.
    ui().Edit14->setText("9000");
    const QString neu = QAccessible::queryAccessibleInterface(ui().Panel9)->text(QAccessible::Name);
    EXPECT_EQ(neu, QStringLiteral("Geschwindigkeit (km/h): ") + ui().Panel9->text());
    EXPECT_NE(neu, QStringLiteral("Geschwindigkeit (km/h): 101"));
    // The chart is a named picture with a description.
    const Zugangsknoten* bild = Knoten(baum, ui().PaintBox1);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->rolle, QAccessible::Graphic);
    EXPECT_EQ(bild->name, QStringLiteral("Übersetzungsdiagramm"));
    EXPECT_FALSE(ui().PaintBox1->accessibleDescription().isEmpty());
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
                           fenster->Ritzelsuche.get(), fenster->Fahrleistung.get(), fenster->Strecke.get()};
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

// No two controls of one window share a name: a user who hears "bis" twice cannot tell the fields
// apart. Every window in one check, hidden controls included once shown.
TEST_F(Zugang, NoTwoControlsInAWindowShareAName) {
    starten();
    QWidget* alle[] = {fenster->Form1.get(), fenster->Form2.get(), fenster->Form3.get(), fenster->Form4.get(),
                       fenster->Form5.get(), fenster->Form6.get(), fenster->Form7.get(), fenster->Form8.get(),
                       fenster->Form9.get(), fenster->Form10.get(), fenster->Vergleich.get(),
                       fenster->Ritzelsuche.get(), fenster->Fahrleistung.get(), fenster->Strecke.get()};
    for (QWidget* f : alle) {
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        std::map<QString, QString> namen;  // name -> the control that has it
        for (const Zugangsknoten& k : Zugangsbaum(*f)) {
            const bool bedienbar = Schaltelement(k.rolle) || Eingabeelement(k.rolle) || k.rolle == QAccessible::Table ||
                                   k.rolle == QAccessible::Graphic;
            if (!bedienbar || k.name.trimmed().isEmpty()) continue;
            const QString wer = k.objekt ? k.objekt->objectName() : QStringLiteral("?");
            const auto [stelle, neu] = namen.emplace(k.name.trimmed(), wer);
            EXPECT_TRUE(neu) << f->metaObject()->className() << ": \"" << k.name.toStdString() << "\" names both "
                             << stelle->second.toStdString() << " and " << wer.toStdString();
        }
        f->hide();
    }
}

// The named twins of the task: the chain tool's drives, the finder's ranges, the comparison's "bei".
TEST_F(Zugang, TwinCaptionsGetNamesThatSayWhichOne) {
    starten();
    struct Fall {
        QWidget* fenster;
        const char* feld;
        const char* name;
    };
    const Fall faelle[] = {{fenster->Form6.get(), "E_Ritzel_alt", "Ritzel alt (Z)"},
                           {fenster->Form6.get(), "E_Kettenrad_neu", "Kettenrad neu (Z)"},
                           {fenster->Ritzelsuche.get(), "E_RitzelBis", "Ritzel bis"},
                           {fenster->Ritzelsuche.get(), "E_KettenradBis", "Kettenrad bis"},
                           {fenster->Vergleich.get(), "E_Tempo", "Drehzahl bei Geschwindigkeit (km/h)"}};
    for (const Fall& fall : faelle) {
        QWidget* feld = fall.fenster->findChild<QWidget*>(QString::fromLatin1(fall.feld));
        ASSERT_NE(feld, nullptr) << fall.feld;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Name), QString::fromUtf8(fall.name));
    }
    // Qt on Linux reads a combo box by its text; the name a screen reader is given is the widget's.
    EXPECT_EQ(fenster->Form5->findChild<QWidget*>(QStringLiteral("ComboBox1"))->accessibleName(), "Thema");
    // The chain tool's five results with their captions.
    QStringList ergebnisse;
    for (const char* panel : {"P_Kettenlaenge_alt", "P_Achsabstand_alt", "P_Kettenlaenge_ist", "P_Kettenlaenge_soll",
                              "P_Achsabstand_neu"})
        ergebnisse << QAccessible::queryAccessibleInterface(fenster->Form6->findChild<QWidget*>(QString::fromLatin1(panel)))
                          ->text(QAccessible::Name)
                          .section(u':', 0, 0);
    EXPECT_EQ(ergebnisse, (QStringList{"aktuelle Kettenlänge (cm)", "aktueller Achsabstand (cm)", "IST - Kettenlänge (cm)",
                                       "SOLL - Kettenlänge (cm)", "SOLL - Achsabstand (cm)"}));
    // The chain tool's note is text a screen reader can reach, closed by a button.
    auto* notiz = fenster->Form8->findChild<QWidget*>(QStringLiteral("Memo1"));
    EXPECT_TRUE(notiz->isEnabled());
    EXPECT_TRUE(notiz->focusPolicy() & Qt::TabFocus);
    fenster->Form8->show();
    QTest::mouseClick(fenster->Form8->findChild<QAbstractButton*>(QStringLiteral("B_Schliessen")), Qt::LeftButton);
    EXPECT_FALSE(fenster->Form8->isVisible());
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
// panel by its caption and the file name it shows, "tvn-Datei: rund.tvn".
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
    EXPECT_EQ(panel->name, "tvn-Datei: rund.tvn");
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(blatt.ui->Panel1);
    QStringList beschriftungen;
    for (const auto& [andere, art] : schnittstelle->relations(QAccessible::Label)) beschriftungen << andere->text(QAccessible::Name);
    EXPECT_TRUE(beschriftungen.contains("tvn-Datei: ")) << beschriftungen.join(" | ").toStdString();
}

}  // namespace
}  // namespace tarvolin::test
