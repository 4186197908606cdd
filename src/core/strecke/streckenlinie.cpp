#include "core/strecke/streckenlinie.h"

namespace tarvolin {

std::vector<Ebenenpunkt> AufEbene(const std::vector<Rundenpunkt>& punkte) {
    return std::vector<Ebenenpunkt>(punkte.size());
}

Streckenlinie LinieAusPunkten(const std::vector<Ebenenpunkt>&, double) { return {}; }

}  // namespace tarvolin
