#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/scriptedservices.h"

namespace {

// A test that forgets to install its own services fails at the first box instead of waiting in a
// real one.
TEST(Services, ABoxOutsideAnyScopeFailsTheTestAtOnce) {
    EXPECT_NONFATAL_FAILURE(services().msgBox(QStringLiteral("Forgotten")), "Forgotten");
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(services().msgBox(QStringLiteral("Quit?"), MsgButtons::YesNo), MsgAnswer::No),
        "Quit?");
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(services().inputBox(QStringLiteral("How much?"), QString()), QString()),
        "How much?");
}

}  // namespace
