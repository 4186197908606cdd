#include "platform/eingebaute_zahlen.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include "platform/regional.h"

namespace tarvolin::plattform {
namespace {

bool KommaZahl(const QString& text) {
    static const QRegularExpression muster(QStringLiteral("^[+-]?[0-9]+,[0-9]+$"));
    return muster.match(text).hasMatch();
}

}  // namespace

QString EingebauteZahl(const QString& text) {
    if (!KommaZahl(text)) return text;
    QString mitTrenner = text;
    mitTrenner.replace(QLatin1Char(','), QLatin1Char(Regional().dezimaltrenner));
    return mitTrenner;
}

std::string EingebauteZahl(const char* text) { return EingebauteZahl(QString::fromUtf8(text)).toStdString(); }

void EingebauteZahlenAnpassen(QWidget& fenster) {
    for (QLineEdit* feld : fenster.findChildren<QLineEdit*>()) {
        const QString text = feld->text();
        const QString angepasst = EingebauteZahl(text);
        // Signals blocked: the window's change handlers must not run before the window is made.
        if (angepasst != text) {
            const QSignalBlocker stumm(feld);
            feld->setText(angepasst);
        }
    }
}

}  // namespace tarvolin::plattform
