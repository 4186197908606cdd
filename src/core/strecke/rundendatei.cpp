#include "core/strecke/rundendatei.h"

namespace tarvolin {

std::variant<GeleseneRunden, std::string> RundenLesen(std::string_view) {
    return std::string("Die Runde kann noch nicht gelesen werden.");
}

}  // namespace tarvolin
