#include "platform/regional.h"

#include <QLocale>
#include <langinfo.h>
#include <locale.h>
#include <optional>

#include "core/numeric/datumsformat.h"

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

// The short date as the C library writes it for this locale (the format of `date +%x`); nothing
// when the locale is not installed or its format holds more than a date.
std::optional<std::string> CDatumsformat(const QString& localeName) {
    const QByteArray name = localeName.toLocal8Bit();
    locale_t lokal = newlocale(LC_TIME_MASK, name.constData(), locale_t(0));
    if (!lokal) return std::nullopt;
    const std::optional<std::string> muster = QtDatumsmuster(nl_langinfo_l(D_FMT, lokal));
    freelocale(lokal);
    return muster;
}

}  // namespace

Regionaleinstellungen RegionalFuer(const QString& localeName) {
    Regionaleinstellungen r;  // German conventions by default
    if (neutral(localeName)) return r;
    const QLocale locale(localeName.section('.', 0, 0).section('@', 0, 0));
    const QString punkt = locale.decimalPoint();
    if (punkt.size() == 1 && punkt.front().unicode() < 128) r.dezimaltrenner = punkt.front().toLatin1();
    // Not Qt's own locale data: that gives two-digit years ("16.12.26") where the system writes four.
    if (const auto datum = CDatumsformat(localeName)) r.kurzesDatumsformat = *datum;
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
