#pragma once
// The user's regional settings, handed to the core as a value (never read from a global).
#include <string>

namespace tarvolin {

struct Regionaleinstellungen {
    char dezimaltrenner = ',';
    // Qt-style patterns (d, dd, M, MM, yy, yyyy, H, HH, mm, ss); formatted by the platform's clock.
    std::string kurzesDatumsformat = "dd.MM.yyyy";
    std::string langesZeitformat = "HH:mm:ss";
};

}  // namespace tarvolin
