#pragma once
// Which names a file may carry: the program writes files named after texts the user typed, and
// such a name must neither leave the current folder nor be one that Windows could not hold.
#include <string_view>

namespace tarvolin {

// True when the UTF-8 name is not empty and holds none of \ / : * ? " < > | and no control
// character below 32. Bytes of 128 and above (umlauts and other letters) are allowed.
bool GueltigerDateiname(std::string_view name);

}  // namespace tarvolin
