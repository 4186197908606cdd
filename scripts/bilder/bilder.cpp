// Pictures of the windows for README.md and docs/: the program's own windows on a real X server
// (scripts/bilder.sh starts Xvfb), the main window filled from a fixed data set and computed,
// each window grabbed into a small PNG. Arguments: output folder, data set, second data set (the
// comparison's side B).
#include <QApplication>
#include <QScrollArea>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>
#include <cstdio>

#include "fenster/fenster.h"
#include "app/tform1.h"
#include "chain/zirkola.h"
#include "strecke/strecke.h"
#include "compare/vergleich.h"
#include "fahrleistung/fahrleistung.h"
#include "finder/ritzelsuche.h"
#include "platform/desktop.h"
#include "platform/programmordner.h"
#include "platform/regional.h"
#include "race/pistora.h"
#include "tools/kmmph.h"
#include "tools/metrzoll.h"
#include "tools/pskw.h"
#include "ui_tform1.h"
#include "ui_ritzelsuche.h"
#include "ui_zirkola.h"

namespace {

using namespace tarvolin;

// Answers every dialog itself and tells of every box on standard error: a picture run never waits.
class Bilderdesktop : public plattform::Desktop {
public:
    explicit Bilderdesktop(QString zweiterDatensatz) : zweiter_(std::move(zweiterDatensatz)) {}
    void Meldung(const QString& text) override { std::fprintf(stderr, "Meldung: %s\n", qPrintable(text)); }
    // A picture run saves nothing.
    plattform::Antwort Speicherfrage(const QString&) override { return plattform::Antwort::Verwerfen; }
    void Fehlerbox(const QString& text) override {
        std::fprintf(stderr, "Fehler: %s\n", qPrintable(text));
        fehler = true;
    }
    std::optional<QString> Oeffnen(const plattform::DateiDialog&) override { return zweiter_; }
    std::optional<QString> Speichern(const plattform::DateiDialog&) override { return std::nullopt; }
    void ModalZeigen(QDialog&) override {}
    std::optional<plattform::Druckerwahl> DruckDialog() override { return std::nullopt; }
    void LinkOeffnen(const QString&) override {}
    std::optional<QSize> BildgroesseWaehlen(const QString&, QSize) override { return std::nullopt; }
    bool fehler = false;

private:
    QString zweiter_;
};

void Warten(QWidget& w) {
    (void)QTest::qWaitForWindowExposed(&w);
    QTest::qWait(150);  // the window manager's and the toolkit's last repaints
}

// Few colours, best compression: a window picture stays a few dozen kilobytes.
bool Speichern(QWidget& w, const QString& datei) {
    const QImage bild = w.grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const bool gut = bild.save(datei, "PNG", 0);
    std::printf("%s %dx%d\n", qPrintable(datei), bild.width(), bild.height());
    return gut;
}

bool Fenster_(QWidget& w, const QString& datei, const std::function<void()>& vorher = {}) {
    w.show();
    if (vorher) vorher();
    // Whole, as on a screen with room beside the main window: a window placed beside it here got
    // narrowed to fit the picture screen.
    if (const auto* flaeche = w.findChild<QScrollArea*>(QStringLiteral("Rollbereich"), Qt::FindDirectChildrenOnly))
        if (const QWidget* inhalt = flaeche->widget()) w.resize(w.size().expandedTo(inhalt->minimumSize()));
    Warten(w);
    const bool gut = Speichern(w, datei);
    w.hide();
    return gut;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    if (argc != 5) {
        std::fputs("Aufruf: tarvolin_bilder ORDNER DATENSATZ.tvn ZWEITER.tvn RUNDE.csv\n", stderr);
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    const QString datensatz = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    Bilderdesktop desktop(QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath());
    plattform::setzeDesktop(&desktop);
    // Settings of their own: the pictures do not depend on an earlier run, and leave nothing behind.
    QTemporaryDir ordner;
    plattform::setzeProgrammordner(ordner.path().toStdString());
    plattform::setzeJetzt(QDateTime(QDate(2026, 12, 16), QTime(10, 30, 0)));

    // A sports bike's torque curve for the riding performance window, as its settings file keeps it.
    {
        QFile ini(QDir(ordner.path()).filePath(QStringLiteral("fahrleistung.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Motorkurve]\r\nBezug=Kurbelwelle\r\nPunkt1=3000;40\r\nPunkt2=5000;48\r\n"
                      "Punkt3=7000;55\r\nPunkt4=9000;62\r\nPunkt5=11000;66\r\nPunkt6=12000;65\r\n"
                      "Punkt7=13000;60\r\n");
    }

    bool gut = true;
    {
        Fenster fenster;
        fenster.erzeugen();
        TForm1& haupt = *fenster.Form1;
        haupt.show();
        Warten(haupt);
        haupt.DatensatzOeffnen(datensatz);
        haupt.ui->Edit14->setText(QStringLiteral("12000"));
        haupt.Timer1Timer();
        Warten(haupt);
        gut &= Speichern(haupt, ziel.filePath("hauptfenster.png"));

        gut &= Fenster_(*fenster.Ritzelsuche, ziel.filePath("ritzelsuche.png"), [&] {
            // Five per cent shorter, with the chain the bike has.
            Ui::TRitzelsuche& r = *fenster.Ritzelsuche->ui;
            r.E_Glieder->setText(QStringLiteral("110"));
            r.RB_Aenderung->setChecked(true);
            r.E_Aenderung->setText(QStringLiteral("5"));
        });
        gut &= Fenster_(*fenster.Vergleich, ziel.filePath("vergleich.png"), [&] { fenster.Vergleich->B_OeffnenClick(); });
        gut &= Fenster_(*fenster.Form6, ziel.filePath("zirkola.png"), [&] {
            // The chain of the data set's sprockets, then one tooth less at the front.
            Ui::TForm6& z = *fenster.Form6->ui;
            z.E_Glieder_alt->setText(QStringLiteral("110"));
            z.E_Ritzel_alt->setText(QStringLiteral("16"));
            z.E_Kettenrad_alt->setText(QStringLiteral("42"));
            z.E_Ritzel_neu->setText(QStringLiteral("15"));
            z.E_Kettenrad_neu->setText(QStringLiteral("42"));
            z.E_Glieder_neu->setText(QStringLiteral("110"));
            fenster.Form6->B_BerechnenClick();
        });
        gut &= Fenster_(*fenster.Fahrleistung, ziel.filePath("fahrleistung.png"));
        gut &= Fenster_(*fenster.Strecke, ziel.filePath("strecke.png"), [&] {
            // A recorded lap with several laps; the fastest complete one is chosen.
            fenster.Strecke->DateiLaden(QFileInfo(QString::fromLocal8Bit(argv[4])).absoluteFilePath(), 0, true);
        });
        gut &= Fenster_(*fenster.Form7, ziel.filePath("pistora.png"));
        gut &= Fenster_(*fenster.Form3, ziel.filePath("pskw.png"));
        gut &= Fenster_(*fenster.Form4, ziel.filePath("kmmph.png"));
        gut &= Fenster_(*fenster.Form10, ziel.filePath("metrzoll.png"));
    }
    plattform::setzeDesktop(nullptr);
    return gut && !desktop.fehler ? 0 : 1;
}
