// F1 in every window opens that window's own help: the help window at the window's topic, or the
// window's own notes where it has them. The topic shows when the help window opens, in a text
// field that scrolls.
#include <QComboBox>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "chain/chainhelp.h"
#include "chain/zirkola.h"
#include "compare/vergleich.h"
#include "fahrleistung/fahrleistung.h"
#include "fenster/fenster.h"
#include "finder/ritzelsuche.h"
#include "race/pistora.h"
#include "race/racehelp.h"
#include "strecke/strecke.h"
#include "support/fenster_test.h"
#include "tools/hilfe.h"
#include "tools/info.h"
#include "tools/kmmph.h"
#include "tools/metrzoll.h"
#include "tools/pskw.h"
#include "ui_hilfe.h"

namespace tarvolin::test {
namespace {

struct Fall {
    const char* name;
    std::function<QWidget*(Fenster&)> fenster;
    const char* thema;                                 // the help window's topic; none: the window's own notes
    std::function<QWidget*(Fenster&)> eigeneHinweise;  // those notes
};

const Fall Faelle[] = {
    {"Vergleich", [](Fenster& f) -> QWidget* { return f.Vergleich.get(); }, "Vergleich", {}},
    {"Ritzelsuche", [](Fenster& f) -> QWidget* { return f.Ritzelsuche.get(); }, "Ritzelsuche", {}},
    {"Fahrleistung", [](Fenster& f) -> QWidget* { return f.Fahrleistung.get(); }, "Fahrleistung", {}},
    {"Strecke", [](Fenster& f) -> QWidget* { return f.Strecke.get(); }, "Strecke", {}},
    {"PSkW", [](Fenster& f) -> QWidget* { return f.Form3.get(); }, "Umrechner", {}},
    {"kmhmph", [](Fenster& f) -> QWidget* { return f.Form4.get(); }, "Umrechner", {}},
    {"MetrischZoll", [](Fenster& f) -> QWidget* { return f.Form10.get(); }, "Umrechner", {}},
    {"Info", [](Fenster& f) -> QWidget* { return f.Form2.get(); }, "Hinweise", {}},
    {"Zirkola", [](Fenster& f) -> QWidget* { return f.Form6.get(); }, nullptr,
     [](Fenster& f) -> QWidget* { return f.Form8.get(); }},
    {"Pistora", [](Fenster& f) -> QWidget* { return f.Form7.get(); }, nullptr,
     [](Fenster& f) -> QWidget* { return f.Form9.get(); }},
};

class Hilfetaste : public FensterTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(Hilfetaste, F1OpensTheWindowsOwnTopic) {
    const Fall& fall = GetParam();
    starten();
    QWidget* f = fall.fenster(*fenster);
    f->show();
    f->raise();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QTest::keyClick(f, Qt::Key_F1);
    if (!fall.thema) {
        EXPECT_TRUE(desktop.modalGezeigt.isEmpty());
        EXPECT_TRUE(fall.eigeneHinweise(*fenster)->isVisible());
        return;
    }
    ASSERT_EQ(desktop.modalGezeigt, QStringList{"Hilfe und Hinweise"});
    // Opened, the help window shows the topic in its text field.
    TForm5& hilfe = *fenster->Form5;
    hilfe.show();
    EXPECT_EQ(hilfe.ui->ComboBox1->currentText(), QString::fromUtf8(fall.thema));
    QTextEdit* gezeigt = nullptr;
    for (QTextEdit* feld : hilfe.findChildren<QTextEdit*>())
        if (feld->isVisible()) gezeigt = feld;
    ASSERT_NE(gezeigt, nullptr);
    EXPECT_EQ(gezeigt->accessibleName(), QString::fromUtf8(fall.thema));
    EXPECT_NE(gezeigt->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // With a title bar and borders (28) it fits the smallest screen, 1024 x 600.
    EXPECT_LE(hilfe.frameGeometry().height() + 28, 600);
    EXPECT_LE(hilfe.frameGeometry().width() + 8, 1024);
    // Opened again from the menu, it starts on its first page.
    hilfe.hide();
    hilfe.ThemaWaehlen(0);
    hilfe.show();
    EXPECT_EQ(hilfe.ui->ComboBox1->currentIndex(), 0);
    EXPECT_TRUE(hilfe.ui->RichEdit0->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Fenster, Hilfetaste, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin::test
