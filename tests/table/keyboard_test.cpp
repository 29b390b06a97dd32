#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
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
        Keys keys;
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
        pressKeys(c.keys);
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

// The menus are idle: no menu open, no caption marked, the keys with the window's controls.
void expectMenusIdle(QMenuBar* bar, QWidget* focus) {
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is still open";
    EXPECT_EQ(bar->activeAction(), nullptr) << "a caption is still marked";
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

// A point on the menu bar beyond its last caption.
QPoint beyondCaptions(QMenuBar* bar) {
    const QRect last = bar->actionGeometry(bar->actions().last());
    return {(last.right() + bar->width()) / 2, last.center().y()};
}

// F10 or Alt in an open menu, a submenu included, leaves the menus altogether: the next Enter
// presses the default button rather than running the item the menu had highlighted (Finish Game, in
// the betting set).
TEST_F(TableKeys, F10OrAltInAnOpenMenuLeavesTheMenus) {
    const struct {
        const char* name;
        Keys keys;
    } cases[] = {
        // clang-format off
        {"Alt+G, F10", {{Qt::Key_G, Qt::AltModifier}, {Qt::Key_F10, Qt::NoModifier}}},
        {"F10, Down, F10", {{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_F10, Qt::NoModifier}}},
        {"F10, Enter, F10", {{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_F10, Qt::NoModifier}}},
        {"Alt+O, Right (Card Backs), F10", {{Qt::Key_O, Qt::AltModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_F10, Qt::NoModifier}}},
        {"Alt+G, Alt", {{Qt::Key_G, Qt::AltModifier}, {Qt::Key_Alt, Qt::AltModifier}}},
        {"Alt+O, Right (Card Backs), Alt", {{Qt::Key_O, Qt::AltModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Alt, Qt::AltModifier}}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // a fresh table for each case, in the betting set with a bet typed
        SetUp();
        pressKey(Qt::Key_Return);
        QTest::keyClicks(form->Textbet, "10");
        s->boxes.clear();  // the greeting
        pressKeys(c.keys);
        expectMenusIdle(form->menuBar(), form->Textbet);
        pressKey(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(form->cmdhitme->isVisible()) << "New Hand was not pressed";
        EXPECT_TRUE(s->boxes.empty()) << "an item of the menu ran";
    }
}

// Held down, F10 selects the menu bar once. The window system repeats a held key as a release and
// a press at one moment, which the toolkit marks as a repeat, though not always.
TEST_F(TableKeys, AHeldF10SelectsTheMenuBarOnce) {
    QMenuBar* bar = form->menuBar();
    const auto send = [](QEvent::Type type, quint64 time, bool marked) {
        QKeyEvent key(type, Qt::Key_F10, Qt::NoModifier, QString(), marked);
        key.setTimestamp(time);
        QApplication::sendEvent(QApplication::focusWidget(), &key);
    };
    const struct {
        const char* name;
        std::vector<bool> repeatsMarked;
    } holds[] = {
        {"no repeat", {}},
        {"one repeat", {true}},
        {"four repeats", {true, true, true, true}},
        {"a repeat left unmarked", {true, false, true}},
        {"two repeats left unmarked", {false, true, false}},
    };
    quint64 time = 1000;
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.name);
        send(QEvent::KeyPress, time, false);
        for (bool marked : hold.repeatsMarked) {
            time += 40;
            send(QEvent::KeyRelease, time, marked);
            send(QEvent::KeyPress, time, marked);
        }
        send(QEvent::KeyRelease, time += 40, false);
        EXPECT_EQ(QApplication::focusWidget(), bar);
        EXPECT_EQ(bar->activeAction(), form->mnugamr->action());
        pressKey(Qt::Key_Escape);
        expectMenusIdle(bar, form->textp1);
        time += 1000;
    }
}

// After Alt or F10, a click anywhere in the window outside the captions of the menu bar gives the
// keys back to the control that had them, so the digits typed next land in the bet box. A click on
// a bare part of the table, a label, a picture or the menu bar beyond its last caption takes no
// focus of its own.
TEST_F(TableKeys, AClickOutsideTheMenuBarGivesTheKeysBack) {
    pressKey(Qt::Key_Return);  // the betting set, the bet box focused
    s->boxes.clear();          // the greeting
    QWidget* client = form->client();
    QPoint bare;  // a point of the table that no control covers
    for (int y = client->height() - 4; y > 0 && bare.isNull(); y -= 8)
        if (!client->childAt(client->width() / 2, y)) bare = QPoint(client->width() / 2, y);
    ASSERT_FALSE(bare.isNull());
    const struct {
        const char* name;
        QWidget* target;
        QPoint at;
    } clicks[] = {
        {"the bare table", client, bare},
        {"the money label", form->labmoney, form->labmoney->rect().center()},
        {"the deck picture", form->p1fish, form->p1fish->rect().center()},
        {"the menu bar beyond About", form->menuBar(), beyondCaptions(form->menuBar())},
    };
    for (const auto& c : clicks) {
        ASSERT_TRUE(c.target->isVisible()) << c.name;
        for (const auto& [key, modifiers] :
             {std::pair(Qt::Key_Alt, Qt::AltModifier), std::pair(Qt::Key_F10, Qt::NoModifier)}) {
            SCOPED_TRACE(std::string(c.name) + " after " +
                         QKeySequence(key).toString().toStdString());
            form->Textbet->clear();
            pressKey(key, modifiers);
            ASSERT_EQ(QApplication::focusWidget(), form->menuBar());
            QTest::mouseClick(c.target, Qt::LeftButton, {}, c.at);
            QApplication::processEvents();
            expectMenusIdle(form->menuBar(), form->Textbet);
            QTest::keyClicks(QApplication::focusWidget(), "25");
            EXPECT_EQ(form->Textbet->text(), "25");
        }
    }
    EXPECT_TRUE(s->boxes.empty());
}

// In the menu mode the access key of About opens the About dialog at once, as Alt+A does, however
// the keys came to the menu bar and whichever caption they marked. The menu mode ends with it.
TEST_F(TableKeys, TheAccessKeyOfAboutOpensItFromTheMenuBar) {
    QMenuBar* bar = form->menuBar();
    const struct {
        const char* name;
        Keys keys;
    } ways[] = {
        // clang-format off
        {"Alt, A", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_A, Qt::NoModifier}}},
        {"F10, A", {{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_A, Qt::NoModifier}}},
        {"Alt, Right, A", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_A, Qt::NoModifier}}},
        {"Alt, O, Right, Right (About, from the open menus), A", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_O, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_A, Qt::NoModifier}}},
        // clang-format on
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        pressKeys(w.keys);
        frmAbout* about = DefaultInstance<frmAbout>::peek();
        ASSERT_TRUE(about && about->isVisible()) << "About did not open";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(bar->activeAction(), nullptr);
        about->cmdOK->click();
        QApplication::processEvents();
        form->activateWindow();
        QApplication::processEvents();
        expectMenusIdle(bar, form->textp1);
    }
    EXPECT_EQ(form->textp1->text(), "Player 1");
}

// With About reached by the arrows from the open Options menu, the menu mode ends with Alt, F10
// or a click on the table as with Escape: no caption stays marked, typing lands in the name box,
// Alt, G opens the Game menu and the mouse passing over a caption opens nothing.
TEST_F(TableKeys, NoCaptionStaysMarkedOnceTheMenuBarGivesTheKeysBack) {
    QMenuBar* bar = form->menuBar();
    const Keys toAbout = {{Qt::Key_Alt, Qt::AltModifier},
                          {Qt::Key_O, Qt::NoModifier},
                          {Qt::Key_Right, Qt::NoModifier},
                          {Qt::Key_Right, Qt::NoModifier}};
    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {
        {"Escape", [] { pressKey(Qt::Key_Escape); }},
        {"Alt", [] { pressKey(Qt::Key_Alt, Qt::AltModifier); }},
        {"F10", [] { pressKey(Qt::Key_F10); }},
        {"a click on the table",
         [this] {
             QTest::mouseClick(form->labsettings, Qt::LeftButton, {},
                               form->labsettings->rect().center());
         }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        form->textp1->setText("Ann");
        pressKeys(toAbout);
        ASSERT_EQ(bar->activeAction(), form->mnuAbout->action());
        e.end();
        QApplication::processEvents();
        expectMenusIdle(bar, form->textp1);
        QTest::keyClicks(QApplication::focusWidget(), "e");
        EXPECT_EQ(form->textp1->text(), "Anne");
        QMouseEvent move(QEvent::MouseMove, bar->actionGeometry(form->mnugamr->action()).center(),
                         QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "passing over Game opened it";
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(bar, &leave);
        pressKeys({{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_G, Qt::NoModifier}});
        EXPECT_EQ(QApplication::activePopupWidget(), form->mnugamr->menu()) << "Alt, G";
        leaveMenus(bar);
        expectMenusIdle(bar, form->textp1);
    }
    EXPECT_TRUE(s->boxes.empty());
}

// An Alt chord that no access key takes types nothing into the name boxes or the bet box, so a bet
// of 20 typed with a stray Alt+5 and Alt+X is still a bet of 20.
TEST_F(TableKeys, AnAltChordTypesNothingIntoTheBoxes) {
    for (Qt::Key key : {Qt::Key_F, Qt::Key_S}) QTest::keyClick(form->textp1, key, Qt::AltModifier);
    EXPECT_EQ(form->textp1->text(), "Player 1");
    QTest::keyClick(form->textd, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(form->textd->text(), "Dealer");
    pressKey(Qt::Key_Return);  // Ok: the betting set
    s->boxes.clear();          // the greeting
    QTest::keyClicks(form->Textbet, "20");
    for (Qt::Key key : {Qt::Key_5, Qt::Key_X}) QTest::keyClick(form->Textbet, key, Qt::AltModifier);
    EXPECT_EQ(form->Textbet->text(), "20");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(s->boxes.empty()) << "the bet was refused";
    EXPECT_TRUE(form->cmdhitme->isVisible()) << "no hand was dealt";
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

// When the table window loses the activation to another window while the menu bar holds the keys,
// the menu bar's use ends: once the table is active again, no caption is marked and the box that
// had the keys has them, in the name panel and while betting. The other window is another program's
// or the table's own About dialog, opened before the menu bar was selected.
TEST_F(TableKeys, AnotherWindowTakingTheActivationEndsTheMenuBarsHold) {
    QMenuBar* bar = form->menuBar();
    QWidget otherProgram;
    otherProgram.resize(300, 200);
    const auto about = [] { return static_cast<QWidget*>(&DefaultInstance<frmAbout>::get()); };
    const struct {
        const char* name;
        std::function<QWidget*()> other;
    } others[] = {
        {"another program's window", [&otherProgram] { return &otherProgram; }},
        {"the About dialog", about},
    };
    for (const bool betting : {false, true}) {
        if (betting) pressKey(Qt::Key_Return);  // Ok: the betting set
        s->boxes.clear();                       // the greeting
        QLineEdit* box = betting ? form->Textbet : form->textp1;
        for (const auto& o : others)
            for (const auto& [key, modifiers] : {std::pair(Qt::Key_Alt, Qt::AltModifier),
                                                 std::pair(Qt::Key_F10, Qt::NoModifier)}) {
                SCOPED_TRACE(std::string(betting ? "betting, " : "name panel, ") + o.name +
                             ", after " + QKeySequence(key).toString().toStdString());
                QWidget* other = o.other();
                if (other != &otherProgram) {
                    pressKey(Qt::Key_A, Qt::AltModifier);
                    // The About caption stays marked a moment after Alt+A has shown the dialog.
                    ASSERT_TRUE(QTest::qWaitFor([bar] { return !bar->activeAction(); }));
                }
                form->activateWindow();
                QApplication::processEvents();
                box->setFocus();
                box->clear();
                pressKey(key, modifiers);
                ASSERT_EQ(QApplication::focusWidget(), bar);
                other->show();
                other->activateWindow();
                QApplication::processEvents();
                ASSERT_TRUE(other->isActiveWindow());
                other->close();
                form->activateWindow();
                QApplication::processEvents();
                expectMenusIdle(bar, box);
                QTest::keyClicks(QApplication::focusWidget(), "25go");
                EXPECT_EQ(box->text(), "25go");
                expectMenusIdle(bar, box);
            }
    }
    EXPECT_TRUE(s->boxes.empty());
    DefaultInstance<frmAbout>::reset();
}

// While the menu bar holds the keys, the thick border stays on the button that had them: Enter
// works the menu bar then, and presses that button once Escape has given the keys back.
TEST_F(TableKeys, TheThickBorderStaysWhileTheMenuBarHoldsTheKeys) {
    pressKey(Qt::Key_Return);
    QTest::keyClicks(form->Textbet, "10");
    pressKey(Qt::Key_Return);  // the player's turn
    QPushButton* sit = form->cmdsit;
    QPushButton* hit = form->cmdhitme;
    ASSERT_TRUE(sit->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), hit);
    tabWalk(1);
    ASSERT_EQ(QApplication::focusWidget(), sit);
    const QImage hitLook = hit->grab().toImage();
    for (const auto& [key, modifiers] :
         {std::pair(Qt::Key_F10, Qt::NoModifier), std::pair(Qt::Key_Alt, Qt::AltModifier)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        pressKey(key, modifiers);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), form->menuBar());
        EXPECT_EQ(hit->grab().toImage(), hitLook) << "Hit Me took the border";
        EXPECT_EQ(borderedButtons(form.get()), QStringList{"cmdsit"});
        pressKey(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), sit);
        EXPECT_EQ(borderedButtons(form.get()), QStringList{"cmdsit"});
    }
    EXPECT_EQ(buttonsEnterPresses(form.get()), QStringList{"cmdsit"});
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
