#include "core/strecke/rundenzeit.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(Rundenzeit, LeereLinieHatKeineLaenge) {
    EXPECT_EQ(LinieAusPunkten({}, 10).Laenge, 0);
}

}  // namespace
}  // namespace tarvolin
