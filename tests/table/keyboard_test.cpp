#include <QMenuBar>

#include "support/keys.h"
#include "tablefixture.h"

namespace {

using TableKeys = TableTest;

// Tab and Shift+Tab run round exactly the shown text boxes and buttons of each control set, in
// rising tab index, whatever control the set started from.
TEST_F(TableKeys, TabCyclesThroughTheShownControlsOfEachSet) {
    ASSERT_EQ(QApplication::focusWidget(), form->textp1);
    EXPECT_EQ(tabWalk(6), QStringList({"textd", "cmdOK", "textp1", "textd", "cmdOK", "textp1"}));
    EXPECT_EQ(tabWalk(3, true), QStringList({"cmdOK", "textd", "textp1"}));

    pressKey(Qt::Key_Return);  // Ok starts the game: the betting set, the bet box focused
    ASSERT_EQ(QApplication::focusWidget(), form->Textbet);
    EXPECT_EQ(tabWalk(4), QStringList({"cmdnewhand", "Textbet", "cmdnewhand", "Textbet"}));
    EXPECT_EQ(tabWalk(2, true), QStringList({"cmdnewhand", "Textbet"}));

    QTest::keyClicks(form->Textbet, "10");
    pressKey(Qt::Key_Return);  // New Hand deals: the playing set
    ASSERT_TRUE(form->cmdhitme->isVisible());
    EXPECT_EQ(tabWalk(4), QStringList({"cmdsit", "cmdhitme", "cmdsit", "cmdhitme"}));
    EXPECT_EQ(tabWalk(2, true), QStringList({"cmdsit", "cmdhitme"}));
}

// A bet typed after tabbing round the betting set lands in the bet box.
TEST_F(TableKeys, ABetTypedAfterTabbingRoundLandsInTheBetBox) {
    pressKey(Qt::Key_Return);
    tabWalk(2);
    QTest::keyClicks(QApplication::focusWidget(), "25");
    EXPECT_EQ(form->Textbet->text(), "25");
}

// While the menu bar is in use, Enter and Escape belong to it: they open a menu or leave the menu
// bar, and never press the window's default or cancel button.
TEST_F(TableKeys, EnterAndEscapeInTheMenuBarPressNoButton) {
    const struct {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    } cases[] = {
        {"Alt, Escape", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier}}},
        {"Alt, Enter", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Return, Qt::NoModifier}}},
        {"Alt+G, Escape, Escape",
         {{Qt::Key_G, Qt::AltModifier},
          {Qt::Key_Escape, Qt::NoModifier},
          {Qt::Key_Escape, Qt::NoModifier}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [key, modifiers] : c.keys) {
            pressKey(key, modifiers);
            QApplication::processEvents();
        }
        // Close whatever menu is still open, then leave the menu bar.
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        form->menuBar()->setActiveAction(nullptr);
        QApplication::setActiveWindow(form.get());
        form->textp1->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(form->textp1->isVisible()) << "a game was started";
        EXPECT_TRUE(s->boxes.empty());
    }

    // In the betting set, Alt then Enter opens the Game menu instead of pressing New Hand.
    pressKey(Qt::Key_Return);
    QTest::keyClicks(form->Textbet, "10");
    s->boxes.clear();
    pressKey(Qt::Key_Alt, Qt::AltModifier);
    pressKey(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(form->cmdhitme->isVisible()) << "New Hand was pressed";
    EXPECT_TRUE(s->boxes.empty());
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// While the menu bar holds the keys, the caption they have reached stands out from the bar; the
// other captions look as they do with the bar idle, and leaving the bar puts the idle look back.
TEST_F(TableKeys, TheMenuBarShowsTheCaptionTheKeysHaveReached) {
    QMenuBar* bar = form->menuBar();
    const QList<QAction*> captions = bar->actions();  // Game, Options, About
    ASSERT_EQ(captions.size(), 3);
    const QImage idle = bar->grab().toImage();
    // For each caption, whether it is drawn differently from the idle bar.
    auto standingOut = [&] {
        QApplication::processEvents();
        const QImage now = bar->grab().toImage();
        std::vector<bool> out;
        for (QAction* caption : captions) {
            const QRect r = bar->actionGeometry(caption);
            out.push_back(now.copy(r) != idle.copy(r));
        }
        return out;
    };
    pressKey(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(standingOut(), std::vector<bool>({true, false, false})) << "after Alt";
    pressKey(Qt::Key_Right);
    EXPECT_EQ(standingOut(), std::vector<bool>({false, true, false})) << "after Alt, Right";
    pressKey(Qt::Key_Right);
    EXPECT_EQ(standingOut(), std::vector<bool>({false, false, true})) << "on About";
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(standingOut(), std::vector<bool>({false, false, false})) << "after Escape";
}

// The button that has the focus shows a mark, however the focus came to it (the keyboard, the
// mouse or the program), and the default button has a dark outer border that others lack.
TEST_F(TableKeys, TheFocusedButtonAndTheDefaultButtonAreMarked) {
    pressKey(Qt::Key_Return);
    QTest::keyClicks(form->Textbet, "10");
    pressKey(Qt::Key_Return);
    QPushButton* sit = form->cmdsit;
    QPushButton* hit = form->cmdhitme;
    ASSERT_TRUE(sit->isVisible());
    hit->setFocus();
    const QImage sitPlain = sit->grab().toImage();
    sit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), sit);
    EXPECT_NE(sit->grab().toImage(), sitPlain);

    // Hit Me is the default button: its outer border is dark, Sit's is not.
    const QImage hitDefault = hit->grab().toImage();
    const int middle = hitDefault.height() / 2;
    EXPECT_LT(qGray(hitDefault.pixel(0, middle)), 64);
    EXPECT_GT(qGray(sitPlain.pixel(0, middle)), 64);
}

}  // namespace
