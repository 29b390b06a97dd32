#include "demofixture.h"
#include "support/keys.h"

namespace {

using DemoKeys = DemoTest;

// Tab runs round the demo's shown buttons and its name box, before and after Begin.
TEST_F(DemoKeys, TabCyclesThroughTheShownControlsBeforeAndAfterBegin) {
    ASSERT_EQ(QApplication::focusWidget(), demo->player1);
    EXPECT_EQ(tabWalk(3), QStringList({"begin", "Exit", "player1"}));
    EXPECT_EQ(tabWalk(3, true), QStringList({"Exit", "begin", "player1"}));

    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Space);  // Begin: the dice and the disabled End Turn take the start's place
    ASSERT_TRUE(demo->Roll->isVisible());
    EXPECT_EQ(tabWalk(4), QStringList({"Exit", "Roll", "Exit", "Roll"}));
}

}  // namespace
