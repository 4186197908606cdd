// Saving the chart as a bitmap file: a freshly drawn picture of the chart with its title and axis
// labels, named after the data set's title, in the current folder.
#include <QBuffer>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <cerrno>
#include <filesystem>
#include <string_view>

#include "app/tform1.h"
#include "core/fehler.h"
#include "core/storage/dateizugriff.h"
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

// The file name from the title: what a file name cannot hold ('/' would make a folder of it,
// control characters and NUL) becomes '-'; everything else stays as typed.
QString Dateiname(const QString& titel) {
    QString name = titel;
    for (QChar& zeichen : name) {
        if (zeichen == u'/' || zeichen.unicode() < 32 || zeichen.unicode() == 127) zeichen = u'-';
    }
    return name + QStringLiteral(".bmp");
}

void Speichern(const QImage& bild, const QString& dateiname) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    int fehler = bild.save(&puffer, "BMP") ? 0 : ENOMEM;
    // Written beside and then renamed over the old file: a failed write leaves nothing behind.
    if (fehler == 0)
        fehler = dateizugriff::Ersetzen(std::filesystem::path(dateiname.toStdString()),
                                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (fehler != 0)
        throw EFCreateError("Datei " + dateiname.toStdString() + " kann nicht erstellt werden: " +
                            dateizugriff::Fehlertext(fehler));
}

}  // namespace

void TForm1::DiagrammalsBitmapspeichern1Click() {
    const int breite = ui->PaintBox1->width(), hoehe = ui->PaintBox1->height() + 20;

    Button_BerechnenClick();

    const QRect quelle(QPoint(QuelleLinks, QuelleOben), QPoint(width() - RandRechts - 1, QuelleUnten - 1));
    const QImage bitmap = Bildausschnitt(ui->centralwidget, quelle)
                              .scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_RGB888);
    const QString name = Dateiname(ui->Edit15->text());
    Speichern(bitmap, name);
    plattform::desktop().Meldung(name + QStringLiteral(" wurde gespeichert."));
}
