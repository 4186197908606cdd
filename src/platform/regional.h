#pragma once
// The user's regional settings, read once from the locale; tests fix their own.
#include <QDateTime>
#include <QString>

#include "core/regional.h"

namespace tarvolin::plattform {

// Decimal separator from LC_NUMERIC, short date and long time formats from LC_TIME (without a
// time-zone name). The short date is the C library's (nl_langinfo(D_FMT), as `date +%x` writes
// it). The neutral C/POSIX locale, and a locale the system does not have, get the program's own
// German date "dd.MM.yyyy"; the neutral locale also the decimal comma and "HH:mm:ss".
Regionaleinstellungen Regional();
void setzeRegional(const Regionaleinstellungen& einstellungen);  // tests
void RegionalAusUmgebung();                                      // back to the user's locale

// Settings for one locale name such as "de_DE.UTF-8", "en_US" or "C" (used by Regional()).
Regionaleinstellungen RegionalFuer(const QString& localeName);

// The clock: the current time, fixed by tests.
QDateTime Jetzt();
void setzeJetzt(const QDateTime& zeitpunkt);  // an invalid value returns to the system clock

QString KurzesDatum(const QDateTime& zeitpunkt);
QString LangeZeit(const QDateTime& zeitpunkt);

}  // namespace tarvolin::plattform
