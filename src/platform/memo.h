#pragma once
// What the window system's memo calls its lines: the lines it shows, a line that it wraps at its
// width counting as several, and no empty line after the last line break.
#include <QPlainTextEdit>
#include <QStringList>

namespace tarvolin::plattform {

QStringList Memozeilen(const QPlainTextEdit& memo);

}  // namespace tarvolin::plattform
