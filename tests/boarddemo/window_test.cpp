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

// An Alt chord that no access key takes types nothing into the name box.
TEST_F(DemoKeys, AnAltChordTypesNothingIntoTheNameBox) {
    for (Qt::Key key : {Qt::Key_F, Qt::Key_5}) QTest::keyClick(demo->player1, key, Qt::AltModifier);
    EXPECT_EQ(demo->player1->text(), "Player 1");
}

// Restored, the demo's client area below its menu bar has its designed size.
TEST_F(DemoWindow, RestoredTheClientAreaHasItsDesignedSize) {
    ASSERT_TRUE(demo->windowState() & Qt::WindowMaximized);
    demo->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(demo->client()->size(), twSize(6450, 5160));
}

}  // namespace
