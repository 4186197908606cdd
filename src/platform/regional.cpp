#include "platform/regional.h"

#include <QLocale>
#include <optional>

namespace tarvolin::plattform {
namespace {

std::optional<Regionaleinstellungen> festgelegt;
QDateTime festeZeit;

QString kategorie(const char* name) {
    // The same precedence as the C library: LC_ALL, then the category, then LANG.
    for (const char* var : {"LC_ALL", name, "LANG"}) {
        const QString wert = qEnvironmentVariable(var);
        if (!wert.isEmpty()) return wert;
    }
    return QStringLiteral("C");
}

bool neutral(const QString& name) {
    return name == "C" || name == "POSIX" || name.startsWith("C.") || name.startsWith("POSIX.");
}

QString ohneZeitzone(const QString& format) {
    // "HH:mm:ss t" -> "HH:mm:ss": the long time is written without the zone's name, and without
    // the blanks around it.
    QString ohne;
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != u't') {
            ohne += format[i++];
            continue;
        }
        while (!ohne.isEmpty() && ohne.back().isSpace()) ohne.chop(1);
        while (i < format.size() && format[i] == u't') ++i;
        while (i < format.size() && format[i].isSpace()) ++i;
    }
    return ohne.trimmed();
}

}  // namespace

Regionaleinstellungen RegionalFuer(const QString& localeName) {
    Regionaleinstellungen r;  // German conventions by default
    if (neutral(localeName)) return r;
    const QLocale locale(localeName.section('.', 0, 0).section('@', 0, 0));
    const QString punkt = locale.decimalPoint();
    if (punkt.size() == 1 && punkt.front().unicode() < 128) r.dezimaltrenner = punkt.front().toLatin1();
    r.kurzesDatumsformat = locale.dateFormat(QLocale::ShortFormat).toStdString();
    r.langesZeitformat = ohneZeitzone(locale.timeFormat(QLocale::LongFormat)).toStdString();
    return r;
}

Regionaleinstellungen Regional() {
    if (festgelegt) return *festgelegt;
    Regionaleinstellungen zahlen = RegionalFuer(kategorie("LC_NUMERIC"));
    const Regionaleinstellungen zeit = RegionalFuer(kategorie("LC_TIME"));
    zahlen.kurzesDatumsformat = zeit.kurzesDatumsformat;
    zahlen.langesZeitformat = zeit.langesZeitformat;
    festgelegt = zahlen;
    return zahlen;
}

void setzeRegional(const Regionaleinstellungen& einstellungen) { festgelegt = einstellungen; }
void RegionalAusUmgebung() { festgelegt.reset(); }

QDateTime Jetzt() { return festeZeit.isValid() ? festeZeit : QDateTime::currentDateTime(); }
void setzeJetzt(const QDateTime& zeitpunkt) { festeZeit = zeitpunkt; }

QString KurzesDatum(const QDateTime& zeitpunkt) {
    return zeitpunkt.toString(QString::fromStdString(Regional().kurzesDatumsformat));
}
QString LangeZeit(const QDateTime& zeitpunkt) {
    return zeitpunkt.toString(QString::fromStdString(Regional().langesZeitformat));
}

}  // namespace tarvolin::plattform
