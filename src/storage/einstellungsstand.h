#pragma once
// What loading the settings left behind, key by key in the order they are written: the text the
// file held (nothing for a missing key) and what the field showed once loading was done. A field
// the user has not changed since gives its key back the stored text on saving, so a value the
// program could not use (a ratio with the other decimal separator, a check box value that is no
// number) is never replaced by something the user never saw.
#include <optional>
#include <string>
#include <vector>

namespace tarvolin {

struct GeladenerSchluessel {
    std::optional<std::string> gespeichert;
    std::string angezeigt;
};

using Einstellungsstand = std::vector<GeladenerSchluessel>;

}  // namespace tarvolin
