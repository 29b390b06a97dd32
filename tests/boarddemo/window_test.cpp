#include "demofixture.h"
#include "platform/twips.h"
#include "support/keys.h"

namespace {

using DemoKeys = DemoTest;
using DemoWindow = DemoTest;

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

// Restored, the demo's client area below its menu bar has its designed size.
TEST_F(DemoWindow, RestoredTheClientAreaHasItsDesignedSize) {
    ASSERT_TRUE(demo->windowState() & Qt::WindowMaximized);
    demo->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(demo->client()->size(), twSize(6450, 5160));
}

}  // namespace
