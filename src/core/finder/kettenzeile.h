#pragma once
// The finder's chain for the chain tool's old and new drive, as one line for the chain tool: the
// chain tool cuts to the next even length below the needed one, the finder takes the even length
// that leaves the axle nearest today's place, and a rider comparing the two windows sees both.
#include <string>

#include "core/chain/rechnung.h"
#include "core/regional.h"

namespace tarvolin {

// Empty when the fields hold no complete drive (a 0, a text that is no number).
std::string Suchkettenzeile(const KettenEingabe& eingabe, const Regionaleinstellungen& regional);

}  // namespace tarvolin
