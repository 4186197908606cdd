// Every window by keyboard alone: Return presses the focused button, Tab leaves every table, the
// standard shortcuts reach their commands, no menu or window has a mnemonic twice, and Return on a
// finder row hands the pair over.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <map>

#include "chain/chainhelp.h"
#include "chain/zirkola.h"
#include "compare/vergleich.h"
#include "fahrleistung/fahrleistung.h"
#include "finder/ritzelsuche.h"
#include "strecke/strecke.h"
#include "race/pistora.h"
#include "race/racehelp.h"
#include "support/fenster_test.h"
#include "tools/hilfe.h"
#include "tools/info.h"
#include "tools/kmmph.h"
#include "tools/metrzoll.h"
#include "tools/pskw.h"

namespace tarvolin::test {
namespace {

using Tastenwege = FensterTest;

// Focus checks and key presses need an active window, so the helper waits until the window has
// become active. ASSERT_TRUE works only in a function returning void, and a failure leaves just
// this helper: the calling test runs on.
void Aktivieren(QWidget& fenster) {
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster)) << fenster.windowTitle().toStdString();
}

struct Knopffall {
    const char* fenster;
    // A function instead of a pointer, because the table is written without knowing the window
    // objects, and a case can prepare its window first, as the Info case does with
    // GelesenZeigen().
    std::function<QWidget*(Fenster&)> holen;
    const char* knopf;
};

TEST_F(Tastenwege, ReturnOnAFocusedButtonPressesItInEveryWindow) {
    starten();
    const Knopffall faelle[] = {
        {"Hauptfenster", [](Fenster& f) { return f.Form1.get(); }, "B_Berechnen"},
        {"Info", [](Fenster& f) { f.Form2->GelesenZeigen(); return f.Form2.get(); }, "Button1"},
        {"PS - kW", [](Fenster& f) { return f.Form3.get(); }, "Button_Schliessen"},
        {"km/h - mph", [](Fenster& f) { return f.Form4.get(); }, "Button_Schliessen"},
        {"Hilfe", [](Fenster& f) { return f.Form5.get(); }, "Button1"},
        {"Zirkola", [](Fenster& f) { return f.Form6.get(); }, "B_Berechnen"},
        {"Pistora", [](Fenster& f) { return f.Form7.get(); }, "B_Info"},
        {"Zirkola Info", [](Fenster& f) { return f.Form8.get(); }, "B_Schliessen"},
        {"metrisch - Zoll", [](Fenster& f) { return f.Form10.get(); }, "Button_Schliessen"},
        {"Vergleich", [](Fenster& f) { return f.Vergleich.get(); }, "B_AalsB"},
        {"Ritzelsuche", [](Fenster& f) { return f.Ritzelsuche.get(); }, "B_Close"},
        {"Fahrleistung", [](Fenster& f) { return f.Fahrleistung.get(); }, "B_ZeileNeu"},
        {"Strecke", [](Fenster& f) { return f.Strecke.get(); }, "B_Schliessen"},
    };
    for (const Knopffall& fall : faelle) {
        SCOPED_TRACE(fall.fenster);
        QWidget* fenster_ = fall.holen(*fenster);
        Aktivieren(*fenster_);
        auto* knopf = fenster_->findChild<QAbstractButton*>(QString::fromLatin1(fall.knopf));
        // The button is looked up by object name; a name that no longer exists in the window ends
        // the test here instead of dereferencing null.
        ASSERT_NE(knopf, nullptr);
        knopf->setFocus();
        // A hidden or disabled button would not take the focus, and the key press would then prove
        // nothing.
        ASSERT_EQ(QApplication::focusWidget(), knopf);
        QSignalSpy gedrueckt(knopf, &QAbstractButton::clicked);
        QTest::keyClick(knopf, Qt::Key_Return);
        // Exactly one click: a key handled both by the button and by the window around it would
        // count two.
        EXPECT_EQ(gedrueckt.count(), 1);
        // Many of these buttons close their window, others leave it open. Hiding it in either case
        // clears the way for activating the next one.
        fenster_->hide();
        // Form9 holds Pistora's notes, which the B_Info case can leave open, where they could keep
        // the next window from becoming active.
        if (fenster->Form9) fenster->Form9->hide();
    }
}

struct Tabellenfall {
    const char* name;
    std::function<QWidget*(Fenster&)> fenster;
    const char* tabelle;
};

// Tab leaves the table forward and Shift+Tab comes back into it; the table is in the Tab order.
TEST_F(Tastenwege, TabAndShiftTabLeaveEveryTable) {
    starten();
    // A window with two tables has a case for each. The finder gets a change of 5 first, which
    // fills its result table.
    const Tabellenfall faelle[] = {
        {"finder results", [](Fenster& f) {
             f.Ritzelsuche->findChild<QLineEdit*>(QStringLiteral("E_Aenderung"))->setText("5");
             return f.Ritzelsuche.get();
         }, "TB_Treffer"},
        {"curve table", [](Fenster& f) { return f.Fahrleistung.get(); }, "T_Kurve"},
        {"shift-point table", [](Fenster& f) { return f.Fahrleistung.get(); }, "T_Schalt"},
        {"comparison table", [](Fenster& f) { return f.Vergleich.get(); }, "Tabelle"},
        {"corners and straights", [](Fenster& f) { return f.Strecke.get(); }, "T_Abschnitte"},
    };
    for (const Tabellenfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QWidget* fenster_ = fall.fenster(*fenster);
        Aktivieren(*fenster_);
        auto* tabelle = fenster_->findChild<QTableWidget*>(QString::fromLatin1(fall.tabelle));
        ASSERT_NE(tabelle, nullptr);
        // A table with rows, where Tab could move between cells, shown as it is once it has some.
        if (tabelle->rowCount() == 0) tabelle->setRowCount(2);
        // A table inside a disabled or hidden container cannot take the focus, so the table and
        // each parent below the window are enabled and shown.
        for (QWidget* w = tabelle; w && w != fenster_; w = w->parentWidget()) {
            w->setEnabled(true);
            w->show();
        }
        EXPECT_TRUE(tabelle->focusPolicy() & Qt::TabFocus);
        tabelle->setFocus();
        // With a current cell and further cells after it, a table that uses Tab for its own
        // navigation would move to the next cell and keep the focus, which is the case the checks
        // below catch.
        tabelle->setCurrentCell(0, 0);
        ASSERT_EQ(QApplication::focusWidget(), tabelle);
        QTest::keyClick(tabelle, Qt::Key_Tab);
        QWidget* danach = QApplication::focusWidget();
        EXPECT_NE(danach, tabelle) << "Tab stayed in the table";
        // The next key is sent to this widget, so it must exist. It also need not be known in
        // advance: whatever follows the table has to lead back to it.
        ASSERT_NE(danach, nullptr);
        QTest::keyClick(danach, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), tabelle) << "Shift+Tab does not come back";
        // The table was just entered backwards, so this press checks that it can also be left in
        // that direction.
        QTest::keyClick(tabelle, Qt::Key_Backtab);
        EXPECT_NE(QApplication::focusWidget(), tabelle) << "Shift+Tab stayed in the table";
    }
}

TEST_F(Tastenwege, StandardShortcutsReachTheirCommands) {
    starten();
    Aktivieren(form1());
    // With the focus in a text field the shortcuts have to work while the user is typing, not just
    // from the window itself.
    ui().Edit1->setFocus();
    // One empty answer for each of the two file dialogs, open and then save. No file name comes
    // back, so nothing is read or written and the recorded titles are all that is left to check.
    desktop.dateiAntworten = {std::nullopt, std::nullopt};
    QTest::keyClick(&form1(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&form1(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(desktop.dialoge, (QStringList{"Werte für Tarvolin öffnen ...", "Werte speichern ..."}));
    desktop.druckAntworten.push_back(std::nullopt);
    QTest::keyClick(&form1(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(desktop.druckDialoge, 1);
    QTest::keyClick(&form1(), Qt::Key_F1);
    EXPECT_EQ(desktop.modalGezeigt, QStringList{"Hilfe und Hinweise"});
    // Quitting would end the test program: the key is checked, not pressed.
    EXPECT_EQ(ui().Beenden1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// The guide sits in the help menu beside the FAQ and is handed to the desktop as a file.
TEST_F(Tastenwege, HelpMenuOpensTheUserGuide) {
    starten();
    QAction* anleitung = form1().findChild<QAction*>(QStringLiteral("Anleitung1"));
    ASSERT_NE(anleitung, nullptr);
    EXPECT_TRUE(ui().InfoFAQ1->actions().contains(anleitung));
    anleitung->trigger();
    // ASSERT rather than EXPECT, because front() on an empty list is undefined.
    ASSERT_EQ(desktop.links.size(), 1);
    EXPECT_TRUE(desktop.links.front().startsWith("file:///")) << desktop.links.front().toStdString();
    EXPECT_TRUE(desktop.links.front().endsWith("/anleitung.html")) << desktop.links.front().toStdString();
}

// The letter after a single "&" in a caption.
QChar Kuerzel(const QString& text) {
    // "&&" stands for a literal ampersand, so both characters are skipped: "Rad && &Kette" gives
    // k, not the second "&". The loop ends one before the last character, so a trailing "&" marks
    // nothing. The letter is lowered because Alt shortcuts ignore case.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    // A null QChar means that the caption has no mnemonic.
    return {};
}

// Each container's captions by mnemonic; a letter taken twice is reported with both captions.
void KeinKuerzelDoppelt(const QString& wo, const QStringList& beschriftungen) {
    std::map<QChar, QString> vergeben;
    for (const QString& text : beschriftungen) {
        const QChar k = Kuerzel(text);
        // Without this, all captions lacking a mnemonic would share the null key and be reported
        // as duplicates.
        if (k.isNull()) continue;
        // emplace() leaves an existing entry alone, so on a clash stelle still points to the first
        // caption with that letter, and a third one is reported against that same first caption.
        const auto [stelle, neu] = vergeben.emplace(k, text);
        EXPECT_TRUE(neu) << wo.toStdString() << ": '" << QString(k).toStdString() << "' in \""
                         << stelle->second.toStdString() << "\" and \"" << text.toStdString() << "\"";
    }
}

TEST_F(Tastenwege, NoMnemonicTwiceInAnyMenuOrWindow) {
    starten();
    QWidget* alle[] = {fenster->Form1.get(), fenster->Form2.get(),  fenster->Form3.get(),     fenster->Form4.get(),
                       fenster->Form5.get(), fenster->Form6.get(),  fenster->Form7.get(),     fenster->Form8.get(),
                       fenster->Form9.get(), fenster->Form10.get(), fenster->Vergleich.get(), fenster->Ritzelsuche.get(),
                       fenster->Fahrleistung.get(), fenster->Strecke.get()};
    for (QWidget* f : alle) {
        // Everything that answers to Alt in one window goes into one list: buttons, which include
        // check boxes, then group boxes, labels and menu titles. A label counts only with a buddy,
        // since QLabel gives its "&" a meaning only then.
        QStringList texte;
        for (QAbstractButton* k : f->findChildren<QAbstractButton*>()) texte << k->text();
        for (QGroupBox* g : f->findChildren<QGroupBox*>()) texte << g->title();
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->buddy()) texte << l->text();
        // The menu bar's titles share the window's Alt keys.
        if (auto* menues = f->findChild<QMenuBar*>())
            for (QAction* a : menues->actions()) texte << a->text();
        KeinKuerzelDoppelt(f->windowTitle(), texte);
    }
    int menues = 0;
    // Inside an open menu a letter competes with that menu's entries alone, so each menu is
    // checked by itself and may reuse letters of another menu or of the window.
    for (QMenu* menu : fenster->Form1->findChildren<QMenu*>()) {
        QStringList texte;
        for (QAction* a : menu->actions()) texte << a->text();
        KeinKuerzelDoppelt(menu->title(), texte);
        ++menues;
    }
    // Guards against an empty search, with which the loop above would pass without checking
    // anything.
    EXPECT_GE(menues, 3);
    // The converters got theirs.
    for (QAction* a : {ui().PSkWRechner1, ui().kmhmphRechner1, ui().metrischZollRechner1})
        EXPECT_FALSE(Kuerzel(a->text()).isNull()) << a->text().toStdString();
}

TEST_F(Tastenwege, TabReachesTheChartAndCtrlCCopiesIt) {
    starten();
    Aktivieren(form1());
    ui().B_Berechnen->setFocus();
    QWidget* w = QApplication::focusWidget();
    // The bound of 80 ends the walk if the chart is not in the Tab order. It is ample, as the
    // window's ring has 29 stops and the chart is six after the button.
    for (int i = 0; i < 80 && w != ui().PaintBox1; ++i) {
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
    }
    ASSERT_EQ(w, ui().PaintBox1) << "Tab never reaches the chart";
    // Emptied first, so an image found afterwards can only come from the key press.
    QApplication::clipboard()->clear();
    QTest::keyClick(ui().PaintBox1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(Tastenwege, ReturnOnAFinderRowHandsThePairOver) {
    starten();
    TRitzelsuche& suche = *fenster->Ritzelsuche;
    Aktivieren(suche);
    // The typed change starts the search, so the table has rows without a button being pressed.
    suche.findChild<QLineEdit*>(QStringLiteral("E_Aenderung"))->setText("5");
    auto* treffer = suche.findChild<QTableWidget*>(QStringLiteral("TB_Treffer"));
    ASSERT_NE(treffer, nullptr);
    ASSERT_GT(treffer->rowCount(), 1);
    treffer->setFocus();
    // The second row is used, because handing over the first would also pass if the current row
    // were ignored.
    treffer->setCurrentCell(1, 0);
    // The texts are copied before Return is pressed, so a table refilled by the handover could not
    // alter what is expected. Column 0 belongs to Edit4 and column 1 to Edit5.
    const QString ritzel = treffer->item(1, 0)->text(), kettenrad = treffer->item(1, 1)->text();
    QTest::keyClick(treffer, Qt::Key_Return);
    EXPECT_EQ(ui().Edit4->text(), ritzel);
    EXPECT_EQ(ui().Edit5->text(), kettenrad);
    EXPECT_TRUE(suche.isVisible()) << "Return on the row does not close the window";
}

}  // namespace
}  // namespace tarvolin::test
