#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menuitem.h"
#include "support/keys.h"

namespace {

// A window with a menu bar as the programs build one: a menu and a command on the bar itself, each
// showing another window, with a button and a text box below, the button first in the tab order.
class MenuForm : public Form {
  public:
    explicit MenuForm(QWidget* other) {
        button = newButton(client(), "button", 0, 600, 900, 375, "Button");
        box = newTextBox(client(), "box", 0, 0, 1500, 375);
        game = new MenuItem(new QMenu(menuBar()), "mnugame");
        game->menu()->setTitle("&Game");
        new MenuItem(game->menu(), "mnushow", "&Show", [other] { other->show(); });
        menuBar()->addMenu(game->menu());
        new MenuItem(menuBar(), "mnuhelp", "&Help", [other] { other->show(); });
        setFixedClientSize(4500, 1500);
    }
    QLineEdit* box;
    QPushButton* button;
    MenuItem* game;
};

void processEvents() { QApplication::processEvents(); }

// Shows the window as the active one, the box focused.
void showActive(MenuForm& form) {
    form.showForm();
    QApplication::setActiveWindow(&form);
    processEvents();
    form.box->setFocus();
}

// The other window goes, and this one is active again.
void backTo(QWidget* form, QWidget* other) {
    other->hide();
    processEvents();
    form->activateWindow();
    processEvents();
}

// Clicks the menu bar where it shows `caption` while one of its menus is open, which takes the
// click first.
void clickCaptionOverOpenMenu(QMenuBar* bar, QAction* caption) {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    const QPoint at = bar->mapToGlobal(bar->actionGeometry(caption).center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->mapFromGlobal(at));
}

// Clicks the window beside the menu bar while one of its menus is open, which takes the click
// first.
void clickWindowOverOpenMenu(MenuForm& form) {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    const QPoint at = form.client()->mapToGlobal(QPoint(form.client()->width() - 4, 40));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->mapFromGlobal(at));
}

// Works the menu bar with `keys` to a choice that shows the other window, then comes back.
std::function<void(MenuForm&, QWidget&)> choosing(std::vector<Qt::Key> keys) {
    return [keys](MenuForm& f, QWidget& other) {
        for (Qt::Key key : keys) pressKey(key);
        processEvents();
        ASSERT_TRUE(other.isActiveWindow());
        backTo(&f, &other);
    };
}

// Ways the menu mode can end that both the tests below take.
void anotherWindowThenBack(MenuForm& f, QWidget& other) {
    other.show();
    other.activateWindow();
    processEvents();
    backTo(&f, &other);
}

void hiddenAndShownAgain(MenuForm& f, QWidget&) {
    f.hide();
    processEvents();
    f.show();
    processEvents();
    // The offscreen platform activates a window shown again only once another was.
    QApplication::setActiveWindow(&f);
}

void clickBeyondTheCaptions(MenuForm& f, QWidget&) {
    QMenuBar* bar = f.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->width() - 4, bar->height() / 2});
}

// However the menu bar's use ends after Alt or F10, it does not keep the keys unseen: no caption
// stays marked, no menu open, and the keys are with the box that had them.
TEST(MenuMode, EveryWayOutGivesTheKeysBackToTheControlThatHadThem) {
    using Path = std::function<void(MenuForm&, QWidget & other)>;
    const struct {
        const char* name;
        Path path;
    } paths[] = {
        {"another window is active, then this one again", anotherWindowThenBack},
        {"the window hidden and shown again", hiddenAndShownAgain},
        {"a click on the bar beyond its captions", clickBeyondTheCaptions},
        {"the menu closed by a click on its caption",
         [](MenuForm& f, QWidget&) {
             pressKey(Qt::Key_Return);
             processEvents();
             clickCaptionOverOpenMenu(f.menuBar(), f.game->action());
         }},
        {"the menu closed by a click on the window",
         [](MenuForm& f, QWidget&) {
             pressKey(Qt::Key_Return);
             processEvents();
             clickWindowOverOpenMenu(f);
         }},
        {"a menu item shows another window", choosing({Qt::Key_Return, Qt::Key_S})},
        {"a command on the bar shows another window", choosing({Qt::Key_Right, Qt::Key_Return})},
    };
    for (const auto& p : paths)
        for (const auto& [key, modifiers] :
             {std::pair(Qt::Key_Alt, Qt::AltModifier), std::pair(Qt::Key_F10, Qt::NoModifier)}) {
            SCOPED_TRACE(std::string(p.name) + ", after " +
                         QKeySequence(key).toString().toStdString());
            QWidget other;
            other.resize(200, 100);
            MenuForm form(&other);
            showActive(form);
            pressKey(key, modifiers);
            ASSERT_EQ(QApplication::focusWidget(), form.menuBar());
            p.path(form, other);
            processEvents();
            EXPECT_TRUE(form.isActiveWindow());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is open";
            EXPECT_EQ(form.menuBar()->activeAction(), nullptr) << "a caption is marked";
            EXPECT_EQ(QApplication::focusWidget(), form.box);
            QTest::keyClicks(QApplication::focusWidget(), "go");
            EXPECT_EQ(form.box->text(), "go");
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "G opened the menu";
        }
}

// The mouse moves over a widget, no button held.
void moveMouse(QWidget* widget, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// The mouse moves over the menu bar where it shows `caption` while one of its menus is open.
void moveOverCaptionOverOpenMenu(QMenuBar* bar, QAction* caption) {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    moveMouse(menu, menu->mapFromGlobal(bar->mapToGlobal(bar->actionGeometry(caption).center())));
}

// In the menu mode, the access key of a command on the menu bar runs it at once, as the access key
// of a menu opens that menu: the mode ends and the keys go back before the command runs. That holds
// however the menu mode came and whichever caption is marked, the command itself included when the
// keys reached it from an open menu.
TEST(MenuMode, TheAccessKeyOfACommandOnTheBarRunsIt) {
    const struct {
        const char* name;
        Keys keys;
    } ways[] = {
        // clang-format off
        {"Alt, H", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_H, Qt::NoModifier}}},
        {"F10, H", {{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_H, Qt::NoModifier}}},
        {"Alt, Right, H", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_H, Qt::NoModifier}}},
        {"Alt, Shift+H", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_H, Qt::ShiftModifier}}},
        {"Alt, G, Right (Help, from the open menu), H", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_G, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_H, Qt::NoModifier}}},
        // clang-format on
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        QWidget other;
        other.resize(200, 100);
        MenuForm form(&other);
        showActive(form);
        pressKeys(w.keys);
        EXPECT_TRUE(other.isVisible()) << "Help did not run";
        EXPECT_EQ(form.menuBar()->activeAction(), nullptr) << "a caption is marked";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is open";
        backTo(&form, &other);
        EXPECT_EQ(QApplication::focusWidget(), form.box);
    }
}

// Once the menus have been open, however the menu mode ends, the menu bar is as idle as before
// it began: no caption marked, the next Alt, G opens the Game menu, and the mouse passing over a
// caption marks it and opens nothing until a click. The mode ends here with the command on the bar
// marked, reached from the open Game menu with the keys or with the mouse.
TEST(MenuMode, NoCaptionStaysMarkedOnceTheMenuModeEnds) {
    using Step = std::function<void(MenuForm&, QWidget&)>;
    const auto keys = [](std::vector<Qt::Key> keys) -> Step {
        return [keys](MenuForm&, QWidget&) { pressKeys(keys); };
    };
    const struct {
        const char* name;
        Step step;
    } ways[] = {
        {"Alt, G, Right", keys({Qt::Key_Alt, Qt::Key_G, Qt::Key_Right})},
        {"F10, Enter, Right", keys({Qt::Key_F10, Qt::Key_Return, Qt::Key_Right})},
        {"Alt, G, the mouse over Help and off the bar",
         [](MenuForm& f, QWidget&) {
             pressKey(Qt::Key_Alt, Qt::AltModifier);
             pressKey(Qt::Key_G);
             processEvents();
             moveOverCaptionOverOpenMenu(f.menuBar(), f.menuBar()->actions().last());
             QEvent leave(QEvent::Leave);
             QCoreApplication::sendEvent(f.menuBar(), &leave);
         }},
    };
    const struct {
        const char* name;
        Step step;
    } ends[] = {
        {"Escape", keys({Qt::Key_Escape})},
        {"Alt", keys({Qt::Key_Alt})},
        {"F10", keys({Qt::Key_F10})},
        {"a click on the window",
         [](MenuForm& f, QWidget&) {
             QTest::mouseClick(f.client(), Qt::LeftButton, {},
                               {f.client()->width() - 4, f.client()->height() - 4});
         }},
        {"a click on the bar beyond its captions", clickBeyondTheCaptions},
        {"another window is active, then this one again", anotherWindowThenBack},
        {"the window hidden and shown again", hiddenAndShownAgain},
        {"the command chosen with Enter",
         [](MenuForm& f, QWidget& other) {
             pressKey(Qt::Key_Return);
             processEvents();
             backTo(&f, &other);
         }},
    };
    for (const auto& w : ways)
        for (const auto& e : ends) {
            SCOPED_TRACE(std::string(w.name) + ", then " + e.name);
            QWidget other;
            other.resize(200, 100);
            MenuForm form(&other);
            showActive(form);
            QMenuBar* bar = form.menuBar();
            w.step(form, other);
            ASSERT_EQ(bar->activeAction(), bar->actions().last()) << "Help is not marked";
            ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
            e.step(form, other);
            processEvents();
            EXPECT_EQ(bar->activeAction(), nullptr) << "a caption is marked";
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is open";
            EXPECT_EQ(QApplication::focusWidget(), form.box);
            moveMouse(bar, bar->actionGeometry(form.game->action()).center());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "passing over Game opened it";
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(bar, &leave);
            pressKey(Qt::Key_Alt, Qt::AltModifier);
            pressKey(Qt::Key_G);
            processEvents();
            EXPECT_EQ(QApplication::activePopupWidget(), form.game->menu()) << "Alt, G";
            pressKey(Qt::Key_Escape);
            pressKey(Qt::Key_Escape);
            processEvents();
            EXPECT_EQ(QApplication::focusWidget(), form.box);
            QTest::keyClicks(form.box, "go");
            EXPECT_EQ(form.box->text(), "go");
        }
}

// A menu opened with the mouse stays in reach as the mouse slides along the bar: over the command
// the menu closes and the command is marked, and back over Game the menu opens again.
TEST(MenuMode, TheMouseSlidingAlongTheBarFromAnOpenMenuKeepsTheMenusInReach) {
    QWidget other;
    MenuForm form(&other);
    showActive(form);
    QMenuBar* bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form.game->action()).center());
    ASSERT_EQ(QApplication::activePopupWidget(), form.game->menu());
    moveOverCaptionOverOpenMenu(bar, bar->actions().last());
    processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar->activeAction(), bar->actions().last()) << "Help is not marked";
    moveMouse(bar, bar->actionGeometry(form.game->action()).center());
    processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), form.game->menu()) << "Game did not open again";
    clickWindowOverOpenMenu(form);
    processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar->activeAction(), nullptr);
}

// The access key of a menu opens it in the menu mode with the command on the bar marked, its first
// item marked, as it does with any other caption marked.
TEST(MenuMode, TheAccessKeyOfAMenuOpensItWhicheverCaptionIsMarked) {
    const struct {
        const char* name;
        std::vector<Qt::Key> keys;
    } ways[] = {
        {"Alt, G", {Qt::Key_Alt, Qt::Key_G}},
        {"Alt, Right, G", {Qt::Key_Alt, Qt::Key_Right, Qt::Key_G}},
        {"Alt, G, Right (Help, from the open menu), G",
         {Qt::Key_Alt, Qt::Key_G, Qt::Key_Right, Qt::Key_G}},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        QWidget other;
        MenuForm form(&other);
        showActive(form);
        pressKeys(w.keys);
        ASSERT_EQ(QApplication::activePopupWidget(), form.game->menu());
        EXPECT_EQ(form.game->menu()->activeAction(), form.game->menu()->actions().first());
        pressKey(Qt::Key_F10);
        processEvents();
        EXPECT_EQ(form.menuBar()->activeAction(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), form.box);
    }
}

// A key pressed with Alt that no access key takes types nothing into a text box; the access keys
// of the menu bar work from the box as before. Characters typed with AltGr still type: X11 reports
// them without Alt, Windows with Ctrl and Alt both held.
TEST(TextBoxes, AnAltChordThatNoAccessKeyTakesTypesNothing) {
    QWidget other;
    MenuForm form(&other);
    showActive(form);
    QTest::keyClicks(form.box, "20");
    for (Qt::Key key : {Qt::Key_F, Qt::Key_S, Qt::Key_5, Qt::Key_X, Qt::Key_Space})
        QTest::keyClick(form.box, key, Qt::AltModifier);
    QTest::keyClick(form.box, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.box->text(), "20");
    QTest::keyClick(form.box, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), form.game->menu()) << "Alt+G";
    pressKey(Qt::Key_Escape);
    pressKey(Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), form.box);
    for (const auto modifiers : {Qt::KeyboardModifiers(Qt::NoModifier),
                                 Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)}) {
        QKeyEvent euro(QEvent::KeyPress, Qt::Key_E, modifiers, QStringLiteral("\u20ac"));
        QCoreApplication::sendEvent(form.box, &euro);
    }
    EXPECT_EQ(form.box->text(), QStringLiteral("20\u20ac\u20ac"));
}

// When no control had the keys, leaving the menu bar gives them to the first control of the
// window, so the player sees where they went.
TEST(MenuMode, LeavingTheMenuBarWithNoControlToGoBackToGivesTheKeysToTheFirst) {
    QWidget other;
    MenuForm form(&other);
    showActive(form);
    form.box->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    for (Qt::Key leave : {Qt::Key_Escape, Qt::Key_Alt}) {
        SCOPED_TRACE(QKeySequence(leave).toString().toStdString());
        pressKey(Qt::Key_Alt, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), form.menuBar());
        pressKey(leave, leave == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
        processEvents();
        EXPECT_EQ(form.menuBar()->activeAction(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), form.button);
        form.button->clearFocus();
    }
}

// Should the menu bar lose its mark some other way while it holds the keys, it gives them back as
// soon as the program is idle again, and keys that reach it before then go to the box.
TEST(MenuMode, TheMenuBarGivesTheKeysBackOnceItShowsNoMark) {
    for (const bool typedAtOnce : {true, false}) {
        SCOPED_TRACE(typedAtOnce ? "typed at once" : "typed once idle");
        QWidget other;
        MenuForm form(&other);
        showActive(form);
        pressKey(Qt::Key_Alt, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), form.menuBar());
        form.menuBar()->setActiveAction(nullptr);
        if (!typedAtOnce) {
            processEvents();
            EXPECT_EQ(QApplication::focusWidget(), form.box);
        }
        for (char key : {'g', 'o'}) QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(form.box->text(), "go");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "G opened the menu";
    }
}

// The mouse passing over the menu bar beyond its captions, or leaving it, while the bar holds the
// keys leaves the marked caption marked, a command caption included; a caption the mouse reaches
// is marked instead.
TEST(MenuMode, TheMouseMovingOffTheCaptionsLeavesTheMarkWhereItIs) {
    QWidget other;
    MenuForm form(&other);
    showActive(form);
    QMenuBar* bar = form.menuBar();
    QAction* help = bar->actions().last();
    pressKey(Qt::Key_Alt, Qt::AltModifier);
    pressKey(Qt::Key_Right);
    ASSERT_EQ(bar->activeAction(), help);
    moveMouse(bar, {bar->width() - 4, bar->height() / 2});
    EXPECT_EQ(bar->activeAction(), help) << "over the bare bar";
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    EXPECT_EQ(bar->activeAction(), help) << "out of the bar";
    moveMouse(bar, bar->actionGeometry(form.game->action()).center());
    EXPECT_EQ(bar->activeAction(), form.game->action()) << "over Game";
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), bar);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), form.box);
}

}  // namespace
