// The sprocket finder's chain inputs and columns: the chain size choice and the link length field
// follow each other, the axle has its own room forward and backward, and the window and its page
// say which way "Achse (mm)" counts and which rule the chain column follows.
#include <QComboBox>
#include <QFile>
#include <QTest>

#include "chain/zirkola.h"
#include "core/finder/tabelle.h"
#include "finder/ritzelsuche.h"
#include "platform/drucker.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"
#include "ui_ritzelsuche.h"
#include "ui_zirkola.h"

namespace tarvolin::test {
namespace {

class RitzelsucheKette : public FensterTest {
protected:
    Ui::TRitzelsuche& r() { return *fenster->Ritzelsuche->ui; }
    void oeffnen() {
        ui().Ritzelsuche1->trigger();
        ASSERT_TRUE(fenster->Ritzelsuche->isVisible());
    }
    void waehlen(const QString& groesse) {
        QComboBox& wahl = *r().CB_Kettengroesse;
        const int i = wahl.findText(groesse);
        ASSERT_GE(i, 0) << groesse.toStdString();
        // as the user picks it: the choice reports it as activated
        wahl.setCurrentIndex(i);
        emit wahl.activated(i);
    }
};

// Each size sets its pitch in cm; a typed length selects the size it belongs to (the one shown
// where that has the pitch, else the first with it) or "eigene Länge" with a note.
TEST_F(RitzelsucheKette, ChainSizeAndLinkLengthFollowEachOther) {
    starten();
    oeffnen();
    struct Wahl {
        const char* groesse;
        const char* laenge;
    };
    for (const Wahl& w : {Wahl{"415", "1,27"}, Wahl{"428", "1,27"}, Wahl{"520", "1,5875"}, Wahl{"530", "1,5875"},
                          Wahl{"630", "1,905"}}) {
        SCOPED_TRACE(w.groesse);
        waehlen(w.groesse);
        EXPECT_EQ(r().E_Gliedlaenge->text(), w.laenge);
        EXPECT_TRUE(r().L_Kettengroesse->text().isEmpty());
    }
    struct Getippt {
        const char* laenge;
        const char* vorher;  // the size shown before typing
        const char* danach;
    };
    for (const Getippt& g : {Getippt{"1,27", "630", "415"}, Getippt{"1,27", "428", "428"},
                             Getippt{"1,59", "630", "520"}, Getippt{"1,5875", "530", "530"},
                             Getippt{"1,905", "415", "630"}, Getippt{"1,56", "520", "eigene Länge"},
                             Getippt{"1,6", "520", "eigene Länge"}}) {
        SCOPED_TRACE(std::string(g.laenge) + " after " + g.vorher);
        waehlen(g.vorher);
        r().E_Gliedlaenge->clear();
        QTest::keyClicks(r().E_Gliedlaenge, g.laenge);
        EXPECT_EQ(r().CB_Kettengroesse->currentText(), QString::fromUtf8(g.danach));
    }
    // The chain tool's built-in 1,56 cm is no common chain: said gently, beside the choice.
    EXPECT_EQ(r().L_Kettengroesse->text(),
              QString::fromUtf8(EigeneLaengeHinweis("1,6")));
    r().E_Gliedlaenge->setText("1,56");
    EXPECT_TRUE(r().L_Kettengroesse->text().startsWith("1,56 cm passt zu keiner üblichen Kette"));
    EXPECT_TRUE(r().CB_Kettengroesse->toolTip().startsWith(r().L_Kettengroesse->text()));
    EXPECT_LE(r().L_Kettengroesse->heightForWidth(r().L_Kettengroesse->width()), r().L_Kettengroesse->height())
        << "the note fits";
    // "eigene Länge" picked keeps what is typed.
    waehlen("eigene Länge");
    EXPECT_EQ(r().E_Gliedlaenge->text(), "1,56");
}

TEST_F(RitzelsucheKette, ChainSizeWritesTheLocalesDecimalSeparator) {
    regional('.');
    starten();
    oeffnen();
    // The built-in length, put into this format at start, is the one the note names.
    EXPECT_TRUE(r().L_Kettengroesse->text().startsWith("1.56 cm passt zu keiner üblichen Kette"));
    EXPECT_TRUE(r().L_Kettengroesse->toolTip().contains("Teilung 12.7 mm (1.27 cm)"));
    waehlen("520");
    EXPECT_EQ(r().E_Gliedlaenge->text(), "1.5875");
    r().E_Gliedlaenge->setText("1.905");
    EXPECT_EQ(r().CB_Kettengroesse->currentText(), "630");
}

// The 125 of the core tests (14/47, 132 links of 1,27 cm, sag 3): 15/47 needs 132,47 links, 132
// put the wheel 2,99 mm forward; 15/45 needs 131,41, 132 put it 3,80 mm back.
TEST_F(RitzelsucheKette, EachSideOfTheAxleHasItsOwnRoom) {
    starten();
    ui().Edit4->setText("14");
    ui().Edit5->setText("47");
    fenster->Form6->ui->E_Glieder_alt->setText("132");
    fenster->Form6->ui->E_Gliedlaenge->setText("1,27");
    fenster->Form6->ui->E_Solldurchhang->setText("3");
    oeffnen();
    EXPECT_EQ(r().CB_Kettengroesse->currentText(), "415");
    r().E_RitzelListe->setText("15");
    r().E_KettenradListe->setText("45,47");
    QTest::keyClicks(r().E_Aenderung, "0");
    struct Raum {
        const char *vorne, *hinten;
        const char *hinweis45, *hinweis47;
    };
    for (const Raum& f : {Raum{"2", "20", "", "Achse über 2 mm nach vorne"}, Raum{"5", "3", "Achse über 3 mm nach hinten", ""},
                          Raum{"5", "4", "", ""}}) {
        SCOPED_TRACE(std::string(f.vorne) + " / " + f.hinten);
        r().E_GrenzeVorne->setText(f.vorne);
        r().E_GrenzeHinten->setText(f.hinten);
        ASSERT_EQ(r().TB_Treffer->rowCount(), 2);
        for (int z = 0; z < 2; ++z) {
            const bool vierzig5 = r().TB_Treffer->item(z, 1)->text() == "45";
            EXPECT_EQ(r().TB_Treffer->item(z, 9)->text(), vierzig5 ? "+4" : "-3");
            EXPECT_EQ(r().TB_Treffer->item(z, 10)->text(), QString::fromUtf8(vierzig5 ? f.hinweis45 : f.hinweis47));
        }
    }
    // Keeping today's chain uses both sides: 5 forward and 4 back keep both, 3 back drops 15/45,
    // 2 forward drops 15/47.
    r().CB_KetteBehalten->setChecked(true);
    EXPECT_EQ(r().TB_Treffer->rowCount(), 2);
    r().E_GrenzeHinten->setText("3");
    ASSERT_EQ(r().TB_Treffer->rowCount(), 1);
    EXPECT_EQ(r().TB_Treffer->item(0, 1)->text(), "47");
    r().E_GrenzeVorne->setText("2");
    r().E_GrenzeHinten->setText("4");
    ASSERT_EQ(r().TB_Treffer->rowCount(), 1);
    EXPECT_EQ(r().TB_Treffer->item(0, 1)->text(), "45");
}

// The sign of "Achse (mm)" and the chain rule: under the table, in the column titles' tips and on
// the page.
TEST_F(RitzelsucheKette, WindowAndPageSayWhichWayTheAxleCountsAndTheChainRule) {
    starten();
    fenster->Form6->ui->E_Glieder_alt->setText("110");
    oeffnen();
    QTest::keyClicks(r().E_Aenderung, "3");
    const QString achse = "Achse (mm): + = nach hinten (das Hinterrad wandert zurück), - = nach vorne.";
    const QString kette = "Kette: von den zwei geraden Gliederzahlen um die nötige die, bei der die Achse ihrem "
                          "heutigen Platz am nächsten bleibt (Zirkola kürzt auf die nächste gerade Zahl darunter).";
    EXPECT_TRUE(r().L_Erklaerung->text().contains(achse));
    EXPECT_TRUE(r().L_Erklaerung->text().contains(kette));
    EXPECT_EQ(r().TB_Treffer->horizontalHeaderItem(9)->toolTip(), achse);
    EXPECT_EQ(r().TB_Treffer->horizontalHeaderItem(7)->toolTip(), kette);
    EXPECT_LE(r().L_Erklaerung->heightForWidth(r().L_Erklaerung->width()), r().L_Erklaerung->height())
        << "the lines fit";

    const QString pdf = datei("ritzelsuche.pdf");
    const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf, 300);
    const QPoint rand = wahl.drucker->pageLayout().paintRectPixels(300).topLeft();
    desktop.druckAntworten.push_back(wahl);
    QTest::mouseClick(r().B_Drucken, Qt::LeftButton);
    const auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    for (const QString& text :
         {achse, QString("Vmax Rot: Tempo im letzten Gang am roten Bereich (ohne Luftwiderstand)."),
          QString("Kette: von den zwei geraden Gliederzahlen um die nötige die, bei der die Achse ihrem heutigen "
                  "Platz am nächsten bleibt"),
          QString("(Zirkola kürzt auf die nächste gerade Zahl darunter)."),
          QString("Achse nach vorne höchstens (mm): 20"), QString("Achse nach hinten höchstens (mm): 20")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(TextPosition(*seite, text, 300, rand));
    }
    EXPECT_TRUE(desktop.meldungen.isEmpty());
}

}  // namespace
}  // namespace tarvolin::test
