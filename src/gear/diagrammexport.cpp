// Saving the chart as a bitmap file: a freshly drawn picture of the chart with its title and axis
// labels, named after the data set's title, in the current folder.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSaveFile>
#include <string_view>

#include "app/tform1.h"
#include "core/fehler.h"
#include "core/storage/dateiname.h"
#include "platform/desktop.h"
#include "ui_tform1.h"

using namespace tarvolin;

namespace {

// The part of the client area that holds the chart, its title and the axis labels; its right edge
// follows the window's width, so a wider window gives a wider region squeezed into the same bitmap.
constexpr int QuelleLinks = 180, QuelleOben = 0, QuelleUnten = 405, RandRechts = 15;

// The region as the window shows it, rendered off-screen so that no real screen is needed.
QImage Bildausschnitt(QWidget* flaeche, const QRect& bereich) {
    QImage bild(bereich.size(), QImage::Format_RGB32);
    bild.fill(flaeche->palette().color(QPalette::Window));  // where no widget reaches, as on screen
    flaeche->render(&bild, QPoint(), QRegion(bereich));
    return bild;
}

void Speichern(const QImage& bild, const QString& dateiname) {
    const QByteArray name = dateiname.toUtf8();
    const auto fehler = [&] {
        return EFCreateError("Datei " + name.toStdString() + " kann nicht erstellt werden");
    };
    // The title is typed by the user: a name that would reach another folder is refused outright.
    if (!GueltigerDateiname(std::string_view(name.constData(), static_cast<std::size_t>(name.size()))))
        throw fehler();
    // Written beside and then renamed over the old file: a failed write leaves nothing behind.
    QSaveFile datei(dateiname);
    if (!datei.open(QIODevice::WriteOnly) || !bild.save(&datei, "BMP") || !datei.commit()) throw fehler();
}

}  // namespace

void TForm1::DiagrammalsBitmapspeichern1Click() {
    const int breite = ui->PaintBox1->width(), hoehe = ui->PaintBox1->height() + 20;

    Button_BerechnenClick();

    const QRect quelle(QPoint(QuelleLinks, QuelleOben), QPoint(width() - RandRechts - 1, QuelleUnten - 1));
    const QImage bitmap = Bildausschnitt(ui->centralwidget, quelle)
                              .scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_RGB888);
    const QString titel = ui->Edit15->text();
    Speichern(bitmap, titel + QStringLiteral(".bmp"));
    plattform::desktop().Meldung(titel + QStringLiteral(".bmp wurde gespeichert."));
}
