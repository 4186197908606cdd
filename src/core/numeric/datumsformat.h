#pragma once
// The C library's date formats (strftime conversions, as nl_langinfo(D_FMT) gives them) in the
// Qt-style patterns of Regionaleinstellungen.
#include <optional>
#include <string>
#include <string_view>

namespace tarvolin {

// "%d.%m.%Y" -> "dd.MM.yyyy", "%m/%d/%Y" -> "MM/dd/yyyy", "%Y年%m月%d日" -> "yyyy年MM月dd日".
// Day, month, year, month and weekday names (%d %e %m %y %Y %b %h %B %a %A), the shorthands %D
// and %F, %% and %n/%t; the flags - and _ drop a day's or month's leading zero, the flags 0 ^ #
// and the modifiers E and O are dropped. Literal ASCII letters and quotes are quoted so Qt reads them as text.
// Nothing for a conversion that is no part of a date (a time, a week number) or a dangling '%'.
std::optional<std::string> QtDatumsmuster(std::string_view strftimeFormat);

}  // namespace tarvolin
