#include <QMenuBar>
#include <functional>

#include "support/keys.h"
#include "table/frmabout.h"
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

// Leaves the menus as the player does: Escape closes the open menu, and one more leaves the menu
// bar, giving the keys back to the control that had them.
void leaveMenus(QMenuBar* bar) {
    for (int i = 0; i < 4 && (QApplication::activePopupWidget() || bar->hasFocus()); ++i) {
        pressKey(Qt::Key_Escape);
        QApplication::processEvents();
    }
}

// While the menu bar is in use, Enter and Escape belong to it: they open a menu or leave the menu
// bar, and never press the window's default or cancel button.
TEST_F(TableKeys, EnterAndEscapeInTheMenuBarPressNoButton) {
    const struct {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    } cases[] = {
        // clang-format off
        {"Alt, Escape", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier}}},
        {"Alt, Enter", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Return, Qt::NoModifier}}},
        {"Alt+G, Escape, Escape", {{Qt::Key_G, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}}},
        {"F10, Escape", {{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}}},
        {"F10, Enter", {{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [key, modifiers] : c.keys) {
            pressKey(key, modifiers);
            QApplication::processEvents();
        }
        leaveMenus(form->menuBar());
        EXPECT_EQ(QApplication::focusWidget(), form->textp1);
        EXPECT_TRUE(form->textp1->isVisible()) << "a game was started";
        EXPECT_TRUE(s->boxes.empty());
    }

    // In the betting set, Alt or F10 then Enter opens the Game menu instead of pressing New Hand.
    pressKey(Qt::Key_Return);
    for (const auto& [key, modifiers] :
         {std::pair(Qt::Key_Alt, Qt::AltModifier), std::pair(Qt::Key_F10, Qt::NoModifier)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::keyClicks(form->Textbet, "10");
        s->boxes.clear();
        pressKey(key, modifiers);
        pressKey(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), form->mnugamr->menu());
        EXPECT_FALSE(form->cmdhitme->isVisible()) << "New Hand was pressed";
        EXPECT_TRUE(s->boxes.empty());
        leaveMenus(form->menuBar());
        EXPECT_EQ(QApplication::focusWidget(), form->Textbet);
    }
}

// Alt alone or F10 gives the menu bar the keys. While it holds them, the caption they have reached
// stands out from the bar; the other captions look as they do with the bar idle, and leaving the
// bar (Escape, or the key that selected it once more) puts the idle look back and the keys where
// they were.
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
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Qt::Key leave;
    } selections[] = {
        // clang-format off
        {"Alt, then Escape", Qt::Key_Alt, Qt::AltModifier, Qt::Key_Escape},
        {"F10, then Escape", Qt::Key_F10, Qt::NoModifier, Qt::Key_Escape},
        {"F10, then F10", Qt::Key_F10, Qt::NoModifier, Qt::Key_F10},
        // clang-format on
    };
    for (const auto& c : selections) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(QApplication::focusWidget(), form->textp1);
        pressKey(c.key, c.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), bar);
        EXPECT_EQ(standingOut(), std::vector<bool>({true, false, false})) << "selected";
        pressKey(Qt::Key_Right);
        EXPECT_EQ(standingOut(), std::vector<bool>({false, true, false})) << "after Right";
        pressKey(Qt::Key_Right);
        EXPECT_EQ(standingOut(), std::vector<bool>({false, false, true})) << "on About";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        pressKey(c.leave);
        EXPECT_EQ(standingOut(), std::vector<bool>({false, false, false})) << "left";
        EXPECT_EQ(QApplication::focusWidget(), form->textp1);
    }
    EXPECT_EQ(form->textp1->text(), "Player 1");
}

// The button that has the focus shows a mark, however the focus came to it (the keyboard, the
// mouse or the program).
TEST_F(TableKeys, TheFocusedButtonIsMarked) {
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
}

// The buttons of a window that show the default button's dark outer border.
QStringList borderedButtons(QWidget* window) {
    QStringList bordered;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        const QImage look = button->grab().toImage();
        if (qGray(look.pixel(0, look.height() / 2)) < 64) bordered << button->objectName();
    }
    return bordered;
}

// The buttons Enter presses in a window, in the order they are pressed.
QStringList buttonsEnterPresses(QWidget* window) {
    QStringList pressed;
    std::vector<QMetaObject::Connection> watches;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        watches.push_back(QObject::connect(button, &QPushButton::clicked, [&pressed, button] {
            pressed << button->objectName();
        }));
    pressKey(Qt::Key_Return);
    for (const auto& watch : watches) QObject::disconnect(watch);
    return pressed;
}

// The thick border always marks the button that Enter presses: the focused button while a shown
// button has the focus, else the default button while it is shown, else none; a hidden button
// never acts, even when it kept the focus.
TEST(DefaultBorder, MarksTheButtonEnterPresses) {
    constexpr int k2c = 5, k2d = 6, k2h = 7, k2s = 8, k3c = 9, k10c = 37, k10d = 38;
    // Each setting takes a fresh table through the player's keys and returns the window to look at.
    using Setting = std::function<QWidget*(frmMain&, ScriptedServices&)>;
    const auto bet = [](frmMain& f, ScriptedServices& s, std::initializer_list<int> cards) {
        pressKey(Qt::Key_Return);  // Ok
        s.queueCards(cards);
        QTest::keyClicks(f.Textbet, "10");
        pressKey(Qt::Key_Return);  // New Hand
    };
    const auto about = [](frmMain&, ScriptedServices&, int tabs) -> QWidget* {
        showAboutDialog();
        frmAbout* dialog = &DefaultInstance<frmAbout>::get();
        QApplication::setActiveWindow(dialog);
        tabWalk(tabs);
        return dialog;
    };
    const auto fiveCards = [bet](frmMain& f, ScriptedServices& s) {
        bet(f, s, {k2c, k10c, k2d, k10d, k2h, k2s, k3c});
        for (int i = 0; i < 3; ++i) f.cmdhitme->click();
    };
    const struct {
        const char* name;
        Setting setting;
        const char* border;  // "" for none
        const char* enter;
    } cases[] = {
        // clang-format off
        {"name panel, a name box", [](frmMain& f, ScriptedServices&) { return &f; }, "cmdOK", "cmdOK"},
        {"name panel, Ok", [](frmMain& f, ScriptedServices&) { tabWalk(2); return &f; }, "cmdOK", "cmdOK"},
        {"betting, the bet box", [](frmMain& f, ScriptedServices&) { pressKey(Qt::Key_Return); return &f; }, "cmdnewhand", "cmdnewhand"},
        {"betting, New Hand", [](frmMain& f, ScriptedServices&) { pressKey(Qt::Key_Return); tabWalk(1); return &f; }, "cmdnewhand", "cmdnewhand"},
        {"turn, Hit Me", [bet](frmMain& f, ScriptedServices& s) { bet(f, s, {k2c, k10c, k2d, k10d}); f.cmdhitme->setFocus(); return &f; }, "cmdhitme", "cmdhitme"},
        {"turn, Sit", [bet](frmMain& f, ScriptedServices& s) { bet(f, s, {k2c, k10c, k2d, k10d}); f.cmdhitme->setFocus(); tabWalk(1); return &f; }, "cmdsit", "cmdsit"},
        {"turn, the fifth card dealt", [fiveCards](frmMain& f, ScriptedServices& s) { fiveCards(f, s); return &f; }, "cmdsit", "cmdsit"},
        {"the turn after five cards", [fiveCards](frmMain& f, ScriptedServices& s) { fiveCards(f, s); pressKey(Qt::Key_Return); s.queueCards({k2c, k10c, k2d, k10d}); pressKey(Qt::Key_Return); return &f; }, "cmdhitme", "cmdhitme"},
        {"name panel after Finish Game", [](frmMain& f, ScriptedServices& s) { pressKey(Qt::Key_Return); s.msgAnswers.push_back(MsgAnswer::No); f.mnufinishgame->choose(); return &f; }, "", ""},
        {"About, OK", [about](frmMain& f, ScriptedServices& s) { return about(f, s, 0); }, "cmdOK", "cmdOK"},
        {"About, System Info", [about](frmMain& f, ScriptedServices& s) { return about(f, s, 1); }, "cmdSysInfo", "cmdSysInfo"},
        {"About, the ace", [about](frmMain& f, ScriptedServices& s) { return about(f, s, 2); }, "cmdOK", "cmdOK"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServicesScope s;
        frmMain form;
        form.load();
        form.showForm();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        QWidget* window = c.setting(form, *s);
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        const QStringList border = borderedButtons(window);
        EXPECT_EQ(border, *c.border ? QStringList{c.border} : QStringList{});
        const QStringList pressed = buttonsEnterPresses(window);
        EXPECT_EQ(pressed, *c.enter ? QStringList{c.enter} : QStringList{});
        DefaultInstance<frmAbout>::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
