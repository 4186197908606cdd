// "Diagramm als Bitmap speichern": a freshly drawn chart with its labels, 571 x 371 at 24 bits,
// named after the title in the current folder; bad input saves nothing.
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include "support/fenster_test.h"
#include "support/pixel.h"

namespace tarvolin::test {
namespace {

const QString Titel = QStringLiteral("Übersetzungsdiagramm Suzuki TL 1000 S '97 original");

struct BmpKopf {
    QByteArray kennung;
    qint32 breite = 0, hoehe = 0;
    quint16 bitsProPixel = 0;
    quint32 kompression = 0;
    qint64 dateigroesse = 0;
};

// The header fields as they stand in the file: BITMAPFILEHEADER, then BITMAPINFOHEADER.
BmpKopf KopfLesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    const QByteArray d = datei.readAll();
    if (d.size() < 54) return {};
    const auto* p = reinterpret_cast<const uchar*>(d.constData());
    return {d.left(2), qFromLittleEndian<qint32>(p + 18), qFromLittleEndian<qint32>(p + 22),
            qFromLittleEndian<quint16>(p + 28), qFromLittleEndian<quint32>(p + 30), d.size()};
}


class Diagrammexport : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        starten();
        form1().show();
    }
    void speichern(const QString& titel) {
        ui().Edit15->setText(titel);
        ui().DiagrammalsBitmapspeichern1->trigger();
    }
    QString imArbeitsordner(const QString& name) const { return QDir(arbeitsordner.path()).filePath(name); }
    QStringList dateien() const {
        return QDir(arbeitsordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(Diagrammexport, SavesA24BitUncompressedBitmapNamedAfterTheTitle) {
    speichern(Titel);
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{Titel + ".bmp wurde gespeichert."});
    EXPECT_EQ(dateien(), QStringList{Titel + ".bmp"});
    const BmpKopf kopf = KopfLesen(imArbeitsordner(Titel + ".bmp"));
    EXPECT_EQ(kopf.kennung, "BM");
    EXPECT_EQ(kopf.breite, 571);
    EXPECT_EQ(std::abs(kopf.hoehe), 371);
    EXPECT_EQ(kopf.bitsProPixel, 24);
    EXPECT_EQ(kopf.kompression, 0u);
    EXPECT_EQ(kopf.dateigroesse, 54 + 371 * 1716) << "rows of 571 x 3 bytes padded to 1716";
}

// The region (180, 0)-(780, 405) of the client area squeezed into 571 x 371: a chart pixel
// (x, y) lands near ((22 + x) * 571 / 600, (24 + y) * 371 / 405).
TEST_F(Diagrammexport, PictureShowsTheFreshChartWithItsLabels) {
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    form1().DiagrammLoeschen();  // as another window does on closing: the export redraws first
    speichern("Bild");
    desktop.nimmMeldungen();
    const QImage bild(imArbeitsordner("Bild.bmp"));
    ASSERT_EQ(bild.size(), QSize(571, 371));
    // Operating point (161, 249) -> about (174, 250).
    EXPECT_GT(Anzahl(bild, QRect(171, 247, 7, 7), qRgb(255, 255, 0)), 0);
    // Gear 2 near chart (100, 309) -> about (116, 305); aqua of gear 1 somewhere on the picture.
    EXPECT_GT(Anzahl(bild, QRect(112, 301, 9, 9), qRgb(128, 0, 0)), 0);
    EXPECT_GT(Anzahl(bild, bild.rect(), qRgb(0, 255, 255)), 0);
    // Nothing of the chart above the chart panel (client y 21 -> 19): there stand the title
    // "Übersetzungsdiagramm" from client x 320 and the y-axis title "km/h" at the left edge.
    const QRect titelzeile(0, 0, 571, 14);
    EXPECT_EQ(Anzahl(bild, titelzeile, qRgb(0, 255, 255)), 0);
    const QRgb grund = bild.pixel(300, 1);
    int schrift = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 133; x < 300; ++x) schrift += qGray(bild.pixel(x, y)) < qGray(grund) - 80;
    EXPECT_GT(schrift, 30) << "dark title text in the top rows";
    // The x-axis title "Drehzahl x 1000" at client (688, 392) -> below the chart on the right.
    int achse = 0;
    for (int y = 358; y < 371; ++y)
        for (int x = 483; x < 571; ++x) achse += qGray(bild.pixel(x, y)) < qGray(grund) - 80;
    EXPECT_GT(achse, 20);
}

TEST_F(Diagrammexport, AWiderWindowIsSqueezedIntoTheSameSize) {
    form1().resize(895, form1().height());
    speichern("Breit");
    desktop.nimmMeldungen();
    const QImage bild(imArbeitsordner("Breit.bmp"));
    ASSERT_EQ(bild.size(), QSize(571, 371));
    // 700 client pixels across: the operating point (client x 363, 183 into the region) moves
    // left from about 174 to about 149.
    EXPECT_GT(Anzahl(bild, QRect(146, 247, 7, 7), qRgb(255, 255, 0)), 0);
    EXPECT_EQ(Anzahl(bild, QRect(171, 247, 7, 7), qRgb(255, 255, 0)), 0);
}

TEST_F(Diagrammexport, SavingTwiceOverwritesSilently) {
    speichern(Titel);
    ui().CheckBox1->setChecked(false);  // gear 1 gone from the second picture
    speichern(Titel);
    EXPECT_EQ(desktop.nimmMeldungen(),
              QStringList({Titel + ".bmp wurde gespeichert.", Titel + ".bmp wurde gespeichert."}));
    EXPECT_EQ(dateien(), QStringList{Titel + ".bmp"});
    const QImage bild(imArbeitsordner(Titel + ".bmp"));
    EXPECT_EQ(Anzahl(bild, bild.rect(), qRgb(0, 255, 255)), 0);
    EXPECT_GT(Anzahl(bild, bild.rect(), qRgb(128, 0, 0)), 0);
}

TEST_F(Diagrammexport, EmptyTitleGivesDotBmp) {
    speichern("");
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{".bmp wurde gespeichert."});
    EXPECT_EQ(dateien(), QStringList{".bmp"});
    EXPECT_EQ(QImage(imArbeitsordner(".bmp")).size(), QSize(571, 371));
}

// The title gives the file name; what a file name cannot hold becomes '-', the rest stays as
// typed, and the file lands in the current folder whatever the title says.
struct Titelname {
    QString titel;
    QString datei;
};

void PrintTo(const Titelname& f, std::ostream* os) { *os << f.titel.toStdString(); }

class BitmapName : public Diagrammexport, public ::testing::WithParamInterface<Titelname> {};

TEST_P(BitmapName, TakesTheTitleWithWhatNoFileNameHoldsReplaced) {
    // Saving from the folder "hier", which holds a folder "a": "a/b" must not reach it.
    QDir arbeit(arbeitsordner.path());
    ASSERT_TRUE(arbeit.mkpath("hier/a"));
    ASSERT_TRUE(QDir::setCurrent(arbeit.filePath("hier")));
    speichern(GetParam().titel);
    EXPECT_EQ(desktop.nimmFehler(), QStringList{});
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{GetParam().datei + " wurde gespeichert."});
    const QDir hier(arbeit.filePath("hier"));
    QStringList erwartet{"a", GetParam().datei};
    erwartet.sort();
    EXPECT_EQ(hier.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), erwartet);
    EXPECT_EQ(QImage(hier.filePath(GetParam().datei)).size(), QSize(571, 371));
    EXPECT_TRUE(QDir(arbeit.filePath("hier/a")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Titel, BitmapName,
    ::testing::Values(Titelname{"Supersport 600 – Rennstrecke, 16/42", "Supersport 600 – Rennstrecke, 16-42.bmp"},
                      Titelname{"a/b", "a-b.bmp"}, Titelname{"../b", "..-b.bmp"}, Titelname{"a\tb", "a-b.bmp"},
                      Titelname{QString("x") + QChar(0) + "y", "x-y.bmp"},
                      // Characters a file name here can hold stay as typed.
                      Titelname{"Test: 1 \"wer?\" <x> *|\\", "Test: 1 \"wer?\" <x> *|\\.bmp"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// A write that fails says why, in the system's words.
TEST_F(Diagrammexport, UnwritableNameRaisesTheCreationErrorWithItsReason) {
    // Root ignores permissions: an existing folder of that name makes the write fail for real.
    ASSERT_TRUE(QDir(arbeitsordner.path()).mkdir("Test.bmp"));
    speichern("Test");
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"Datei Test.bmp kann nicht erstellt werden: Dateizugriff verweigert"});
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{});
    EXPECT_EQ(dateien(), QStringList{"Test.bmp"}) << "no half-written file left beside it";
    EXPECT_TRUE(QFileInfo(imArbeitsordner("Test.bmp")).isDir());
    // A title longer than a file name may be.
    speichern(QString(300, u'x'));
    EXPECT_EQ(desktop.nimmFehler(),
              QStringList{"Datei " + QString(300, u'x') + ".bmp kann nicht erstellt werden: Ungültiger Dateiname"});
    EXPECT_EQ(dateien(), QStringList{"Test.bmp"});
}

TEST_F(Diagrammexport, BadInputShowsOnlyTheConversionError) {
    ui().Edit4->setText("abc");
    speichern(Titel);
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'abc' ist kein gültiger Integerwert"});
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{});
    EXPECT_EQ(dateien(), QStringList{});
}

}  // namespace
}  // namespace tarvolin::test
