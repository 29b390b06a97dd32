#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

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

// A box without a title of its own carries the name of the program that shows it.
TEST(Services, AnUntitledBoxCarriesTheProgramsName) {
    const QString previous = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Horvelt"));
    {
        ScriptedServicesScope s;
        services().msgBox(QStringLiteral("Time"));
        services().inputBox(QStringLiteral("When?"), QString());
        services().msgBox(QStringLiteral("Time"), MsgButtons::OkOnly, QStringLiteral("Clock"));
        ASSERT_EQ(s->boxes.size(), 3u);
        EXPECT_EQ(s->boxes[0].title, QStringLiteral("Horvelt"));
        EXPECT_EQ(s->boxes[1].title, QStringLiteral("Horvelt"));
        EXPECT_EQ(s->boxes[2].title, QStringLiteral("Clock"));
    }
    QCoreApplication::setApplicationName(previous);
}

}  // namespace
