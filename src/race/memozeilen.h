#pragma once
// The lines of a notes field as the field shows them, like the lines of the window system's memo.
#include <QStringList>

class QPlainTextEdit;

// A line that the field wraps at its width counts as several lines; an empty last line does not count.
QStringList MemoZeilen(const QPlainTextEdit* memo);
