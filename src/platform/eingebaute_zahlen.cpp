/*
 * Replaces the comma in texts that are entirely a decimal-comma number with the separator from
 * Regional(), for single texts or for all line edits below a window.
 */
#include "platform/eingebaute_zahlen.h"

#include <QLineEdit>
#include <QWidget>

#include "platform/regional.h"

namespace tarvolin::plattform {
namespace {

// [+-]digits,digits
bool KommaZahl(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    const auto ziffern = [&] {
        const qsizetype anfang = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
        return i > anfang;
    };
    // "1,84" and "-0,5" pass; "1,", ",5", "1.84" and "1,84 mm" fail, because digits are required
    // on both sides and nothing may follow.
    if (!ziffern() || i == text.size() || text[i] != u',') return false;
    ++i;
    return ziffern() && i == text.size();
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
            // Lasts until the end of this block, so signals are back on before the next field's
            // turn.
            const QSignalBlocker stumm(feld);
            feld->setText(angepasst);
        }
    }
}

}  // namespace tarvolin::plattform
