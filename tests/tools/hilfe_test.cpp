// The help window: its topic list, one topic at a time in the frame, the start state at every
// showing, the homepage link and the button that closes it.
#include <QComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "core/version.h"
#include "support/fenster_test.h"
#include "diagramm_leer.h"
#include "tools/hilfe.h"
#include "fenster/hilfetexte.h"
#include "ui_hilfe.h"

namespace tarvolin::test {
namespace {

// Position and size of the text frame inside its parent. The start state and every topic are
// compared with this one rectangle, so the fields must all lie exactly on top of each other.
const QRect Textbereich(56, 88, 465, 209);

class HilfeFenster : public FensterTest {
protected:
    // w and h are borrowed from the window set that the fixture holds, so they can be fetched only
    // after starten().
    void SetUp() override {
        FensterTest::SetUp();
        starten();
        w = fenster->Form5.get();
        h = w->ui.get();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a fatal failure in SetUp, when w may still be null.
        if (w) w->hide();
        FensterTest::TearDown();
    }
    // Picks a list entry with the keyboard, as a user does.
    void waehlen(int index) {
        h->ComboBox1->setFocus();
        // Home gives a known starting point whatever was selected before: for index 3 after topic
        // 8, the selection jumps to 0 and three Down keys lead to 3. The entries on the way are
        // selected in passing.
        QTest::keyClick(h->ComboBox1, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(h->ComboBox1, Qt::Key_Down);
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(h->ComboBox1->currentIndex(), index);
    }
    // The rich-text fields visible in the window, by name.
    QStringList sichtbar() const {
        // isVisibleTo(w) tells whether a field would show if w were shown, so the list is also
        // meaningful while the window is still hidden.
        QStringList namen;
        for (QTextEdit* feld : w->findChildren<QTextEdit*>())
            if (feld->isVisibleTo(w)) namen << feld->objectName();
        return namen;
    }
    QTextEdit* feld(const QString& name) const { return w->findChild<QTextEdit*>(name); }
    // Usable before the first showing as well as after one, since it relies on isVisibleTo and not
    // on the window being on screen.
    void erwarteStartzustand() {
        EXPECT_EQ(h->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(h->ComboBox1->currentText(), "---Thema wählen---");
        EXPECT_EQ(sichtbar(), QStringList{"RichEdit0"});
        EXPECT_EQ(h->RichEdit0->geometry(), Textbereich) << "the empty white box fills the frame";
        EXPECT_TRUE(h->RichEdit0->toPlainText().isEmpty());
    }

    TForm5* w = nullptr;
    Ui::TForm5* h = nullptr;
};

// One expected help topic. The list position and the field name are stored separately because they
// do not run in parallel: entry 7 belongs to RichEdit8 and entry 8 to RichEdit7.
struct Thema {
    int index;
    const char* eintrag;
    const char* feld;
    const char* titel;
    bool leerzeileNachTitel;
};

// GoogleTest finds this overload by argument type and prints, say, "3 Drucken" for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const Thema& t, std::ostream* os) { *os << t.index << ' ' << t.eintrag; }

class HilfeThema : public HilfeFenster, public testing::WithParamInterface<Thema> {};

TEST_P(HilfeThema, ShowsItsOwnTextAloneInTheFrame) {
    const Thema& t = GetParam();
    w->show();
    EXPECT_EQ(h->ComboBox1->itemText(t.index), QString::fromUtf8(t.eintrag));
    waehlen(t.index);
    // Has to be an ASSERT: once the visible list equals this one name, the field is known to exist
    // and the pointer fetched next can be used.
    ASSERT_EQ(sichtbar(), QStringList{t.feld});
    QTextEdit* text = feld(t.feld);
    EXPECT_EQ(text->geometry(), Textbereich);
    EXPECT_TRUE(text->isReadOnly());
    const QTextBlock titel = text->document()->firstBlock();
    EXPECT_EQ(titel.text(), QString::fromUtf8(t.titel));
    // The block after the title is empty where a blank line follows. Entry 2 is the one case in
    // the table whose text starts directly below the title.
    EXPECT_EQ(titel.next().text().isEmpty(), t.leerzeileNachTitel);
    // Title and blank line already make two blocks, so a third is needed to prove that there is
    // real content.
    EXPECT_GT(text->document()->blockCount(), 2) << "the topic has content below its title";
}

INSTANTIATE_TEST_SUITE_P(
    Alle, HilfeThema,
    testing::Values(Thema{1, "Dateneingabe", "RichEdit1", "Dateneingabe:", true},
                    Thema{2, "Öffnen / Speichern", "RichEdit2", "Öffnen:", false},
                    Thema{3, "Drucken", "RichEdit3", "Drucken:", true},
                    Thema{4, "Fehler in der Darstellung", "RichEdit4", "Fehler bei der Darstellung:", true},
                    Thema{5, "Fehler beim Öffnen", "RichEdit5", "Fehler beim Öffnen eines Datensatz:", true},
                    Thema{6, "Fehler beim Drucken", "RichEdit6", "Fehler beim Drucken:", true},
                    Thema{7, "Fehler bei Programmstart", "RichEdit8", "Fehler bei Programmstart:", true},
                    Thema{8, "Hinweise", "RichEdit7", "Allgemeine Hinweise:", true},
                    Thema{9, "Vergleich", "ThemaVergleich", "Vergleich:", true},
                    Thema{10, "Ritzelsuche", "ThemaRitzelsuche", "Ritzelsuche:", true},
                    Thema{11, "Fahrleistung", "ThemaFahrleistung", "Fahrleistung:", true}));

TEST_F(HilfeFenster, ListHoldsThePlaceholderTheEightTopicsAndThoseOfTheNewerWindows) {
    // 9 is the placeholder plus eight fixed topics; with the minimum of three additional ones the
    // list has 12 entries, indices 0 to 11.
    EXPECT_EQ(h->ComboBox1->count(), 9 + static_cast<int>(Zusatzthemen().size()));
    EXPECT_GE(Zusatzthemen().size(), 3u);
    const QString neu = h->Memo1->toPlainText();
    for (const char* fenster : {"Vergleich", "Ritzelsuche", "Fahrleistung", "Strecke"})
        EXPECT_TRUE(neu.contains(QString::fromUtf8(fenster))) << "\"Neu in dieser Version\" names " << fenster;
    EXPECT_EQ(h->ComboBox1->itemText(0), "---Thema wählen---");
    EXPECT_FALSE(h->ComboBox1->isEditable());
    EXPECT_EQ(h->ComboBox1->maxVisibleItems(), 10);
}

TEST_F(HilfeFenster, EveryShowingStartsFromTheEmptyBoxWhateverWasOpen) {
    // The state is checked before any showing, after the first one, and again after topic 8 was
    // left open at closing.
    erwarteStartzustand();
    w->show();
    erwarteStartzustand();
    waehlen(8);
    w->close();
    w->show();
    erwarteStartzustand();
}

TEST_F(HilfeFenster, PlaceholderEntryAfterATopicLeavesTheFrameEmpty) {
    w->show();
    waehlen(3);
    // Going back to entry 0 by hand differs from the start state: the index is the same, but
    // RichEdit0 stays hidden as well.
    waehlen(0);
    EXPECT_EQ(sichtbar(), QStringList{}) << "no topic and no white box";
}

TEST_F(HilfeFenster, FaqCommandSelectsTheFirstEntryAndShowsTheWindow) {
    w->show();
    waehlen(5);
    w->hide();
    // The scripted desktop records the title without showing the window, so the return from entry
    // 5 to entry 0 cannot come from a showing.
    ui().HilfeHinweise1->trigger();
    EXPECT_EQ(desktop.modalGezeigt, QStringList{"Hilfe und Hinweise"});
    EXPECT_EQ(h->ComboBox1->currentIndex(), 0);
}

TEST_F(HilfeFenster, HomepageLinkIsHandedToTheDesktop) {
    w->show();
    EXPECT_EQ(h->Label47->toolTip(), QStringLiteral("zur Homepage von ") + QString::fromUtf8(Autor));
    QTest::mouseClick(h->Label47, Qt::LeftButton, {}, h->Label47->rect().center());
    EXPECT_EQ(desktop.links, QStringList{QString::fromUtf8(Homepage)});
}

TEST_F(HilfeFenster, ButtonHidesAndClearsTheChartTheCloseBoxOnlyHides) {
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    // Without a drawn chart to begin with, the final check for an empty one would prove nothing.
    ASSERT_FALSE(DiagrammLeer(ui()));
    w->show();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(DiagrammLeer(ui()));
    w->show();
    QTest::mouseClick(h->Button1, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(DiagrammLeer(ui()));
}

}  // namespace
}  // namespace tarvolin::test
