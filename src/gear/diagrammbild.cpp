// The chart as a picture of a size the user picks: "Diagramm exportieren..." writes PNG or SVG (a
// vector drawing from the same drawing calls), Ctrl+C on the chart puts it on the clipboard. The
// picture carries the title and both axes and scales the chart to its size.
#include <QApplication>
#include <QBuffer>
#include <QRegularExpression>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "app/tform1.h"
#include "core/fehler.h"
#include "core/gear/diagramm.h"
#include "core/gear/diagrammexport.h"
#include "platform/desktop.h"
#include "platform/qpainter_canvas.h"
#include "ui_tform1.h"

using namespace tarvolin;

namespace {

// Hatches as lines of their own: on a picture the same pixels as on screen; in SVG, which knows
// no clipping here, each line cut to its box.
void Malen(QPainter& painter, const DiagrammEingabe& eingabe, const QColor& grund, plattform::Schraffur schraffur,
           const QString& titel) {
    const Exportlage lage = ExportlageFuer(eingabe.W, eingabe.H);
    painter.fillRect(QRect(0, 0, eingabe.W, eingabe.H), grund);
    QFont schrift(QStringLiteral("Sans Serif"));
    schrift.setPixelSize(9);
    painter.setFont(schrift);
    {
        painter.save();
        painter.setClipRect(QRect(lage.links, lage.oben, lage.breite, lage.hoehe));
        plattform::QPainterCanvas canvas(&painter, farben::Schwarz, farben::Weiss, Pinselstil::Voll, schraffur);
        DiagrammExportZeichnen(canvas, eingabe, eingabe.W, eingabe.H);
        painter.restore();
    }
    painter.setClipRect(QRect(0, 0, eingabe.W, eingabe.H));
    plattform::QPainterCanvas canvas(&painter, farben::Schwarz, farben::Weiss, Pinselstil::Voll, schraffur);
    DiagrammExportBeschriften(canvas, eingabe.W, eingabe.H, titel.toStdString());
}

QImage Rasterbild(const DiagrammEingabe& eingabe, const QColor& grund, const QString& titel) {
    QImage bild(eingabe.W, eingabe.H, QImage::Format_RGB32);
    QPainter painter(&bild);
    Malen(painter, eingabe, grund, plattform::Schraffur::Linien, titel);
    return bild;
}

// The drawing as SVG, its size given in pixels: the generator states it in millimetres at its
// resolution, which other programs read at theirs and so scale the picture.
QByteArray Vektorbild(const DiagrammEingabe& eingabe, const QColor& grund, const QString& titel) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator erzeuger;
    erzeuger.setOutputDevice(&puffer);
    erzeuger.setSize(QSize(eingabe.W, eingabe.H));
    erzeuger.setViewBox(QRect(0, 0, eingabe.W, eingabe.H));
    erzeuger.setTitle(titel);
    QPainter painter;
    if (!painter.begin(&erzeuger)) return {};
    Malen(painter, eingabe, grund, plattform::Schraffur::Vektor, titel);
    if (!painter.end()) return {};
    const QByteArray svg = puffer.data();
    static const QRegularExpression masse(QStringLiteral("(<svg\\b[^>]*?)\\swidth=\"[^\"]*\"\\s+height=\"[^\"]*\""));
    const QString ersetzt = QString::fromUtf8(svg).replace(
        masse, QStringLiteral("\\1 width=\"%1\" height=\"%2\"").arg(eingabe.W).arg(eingabe.H));
    return ersetzt.toUtf8();
}

plattform::DateiDialog ExportDialog() {
    return {.titel = QStringLiteral("Diagramm exportieren ..."),
            .filterBeschreibung = QStringLiteral("PNG- oder SVG-Bild [*.png, *.svg]"),
            .filterMuster = QStringLiteral("*.png *.svg"),
            .standardEndung = QStringLiteral("png"),
            .ueberschreibenBestaetigen = true};
}

}  // namespace

void TForm1::Diagrammexportieren1Click() {
    Button_BerechnenClick();
    auto gewaehlt = plattform::desktop().Speichern(ExportDialog());
    if (!gewaehlt) return;
    // The preset gives the chart the window chart's size, the texts around it.
    const QSize vorgabe(ExportBreiteFuer(ui->PaintBox1->width()), ExportHoeheFuer(ui->PaintBox1->height()));
    const auto groesse = plattform::desktop().BildgroesseWaehlen(QStringLiteral("Diagramm exportieren"), vorgabe);
    if (!groesse) return;

    DiagrammEingabe eingabe = Diagrammdaten();
    eingabe.W = groesse->width();
    eingabe.H = groesse->height();
    const QColor grund = ui->PaintBox1->palette().color(QPalette::Button);
    const QString endung = QFileInfo(*gewaehlt).suffix().toLower();
    const bool svg = endung == QLatin1String("svg");
    // Only the two formats: another ending gets ".png" added rather than PNG bytes under a wrong name.
    if (!svg && endung != QLatin1String("png")) *gewaehlt += QStringLiteral(".png");

    QSaveFile datei(*gewaehlt);
    bool gut = datei.open(QIODevice::WriteOnly);
    if (gut && svg) {
        const QByteArray zeichnung = Vektorbild(eingabe, grund, ui->Edit15->text());
        gut = !zeichnung.isEmpty() && datei.write(zeichnung) == zeichnung.size();
    } else if (gut) {
        gut = Rasterbild(eingabe, grund, ui->Edit15->text()).save(&datei, "PNG");
    }
    if (!gut || !datei.commit())
        throw EFCreateError("Datei " + gewaehlt->toStdString() + " kann nicht erstellt werden");
}

void TForm1::DiagrammKopieren() {
    Button_BerechnenClick();
    DiagrammEingabe eingabe = Diagrammdaten();
    eingabe.W = ExportBreiteFuer(eingabe.W);
    eingabe.H = ExportHoeheFuer(eingabe.H);
    QApplication::clipboard()->setImage(
        Rasterbild(eingabe, ui->PaintBox1->palette().color(QPalette::Button), ui->Edit15->text()));
}
