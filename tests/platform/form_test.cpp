/*
 * Tests the window layer: twip-to-pixel conversion, the default and cancel button roles that Enter
 * and Escape press, the load and unload lifecycle of default instances, what the close box does,
 * and how a menu item's check mark relates to its handler. RolesForm is a small window with a text
 * box and two buttons whose clicks it counts. Each role test builds one, shows it and drives it
 * with QTest key clicks. The lifecycle tests then flush deferred deletions so they can see which
 * windows are gone.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/controls.h"
#include "platform/menuitem.h"
#include "platform/twips.h"

namespace {

class RolesForm : public Form {
  public:
    // Positions and sizes are in twips: the box at 0, 0 and 1500 x 375 becomes 100 x 25 pixels.
    RolesForm() {
        box = newTextBox(client(), "box", 0, 0, 1500, 375);
        ok = newButton(client(), "ok", 0, 600, 900, 375, "Ok");
        other = newButton(client(), "other", 1200, 600, 900, 375, "Other");
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okPresses; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++otherPresses; });
    }
    // Counts loads, so the lifecycle test can see that load runs once per instance.
    void Form_Load() override { ++loads; }
    QLineEdit* box;
    QPushButton* ok;
    QPushButton* other;
    int okPresses = 0, otherPresses = 0, loads = 0;
};

// Every coordinate is divided by 15: 1215 → 81, 7455 → 497, and twRect converts x, y, width and
// height alike, 2880 → 192 and 480 → 32.
TEST(Twips, FifteenTwipsMakeAPixel) {
    EXPECT_EQ(tw(1215), 81);
    EXPECT_EQ(tw(1575), 105);
    EXPECT_EQ(tw(7455), 497);
    EXPECT_EQ(twRect(2880, 480, 1215, 1575), QRect(192, 32, 81, 105));
}

// Both the main Return key and the keypad Enter press the default button, hence two ok presses
// from the box.
TEST(FormRoles, EnterAndEscapePressTheRoleHolders) {
    RolesForm form;
    form.showForm();
    form.setDefaultButton(form.ok);
    form.setCancelButton(form.other);
    form.box->setFocus();

    QTest::keyClick(form.box, Qt::Key_Return);
    QTest::keyClick(form.box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.okPresses, 2);
    QTest::keyClick(form.box, Qt::Key_Escape);
    EXPECT_EQ(form.otherPresses, 1);

    // Making another button the default takes the role from the first.
    form.setDefaultButton(form.other);
    // Only one button holds the default role; Return now presses other, and ok's count stays at 2.
    EXPECT_EQ(form.enterButton(), form.other);
    QTest::keyClick(form.box, Qt::Key_Return);
    EXPECT_EQ(form.okPresses, 2);
    EXPECT_EQ(form.otherPresses, 2);
}

// ok holds both roles; hidden, and then disabled, it ignores all four keys, so its count stays 0.
TEST(FormRoles, AHiddenOrDisabledRoleHolderDoesNothing) {
    RolesForm form;
    form.showForm();
    form.setDefaultButton(form.ok);
    form.setCancelButton(form.ok);
    form.ok->hide();
    QTest::keyClick(form.box, Qt::Key_Return);
    QTest::keyClick(form.box, Qt::Key_Escape);
    form.ok->show();
    form.ok->setEnabled(false);
    QTest::keyClick(form.box, Qt::Key_Return);
    QTest::keyClick(form.box, Qt::Key_Escape);
    EXPECT_EQ(form.okPresses, 0);
}

// Return on a focused button presses that button, not the default.
TEST(FormRoles, AFocusedButtonPressesItself) {
    RolesForm form;
    form.showForm();
    form.setDefaultButton(form.ok);
    form.other->setFocus();
    QTest::keyClick(form.other, Qt::Key_Return);
    EXPECT_EQ(form.otherPresses, 1);
    EXPECT_EQ(form.okPresses, 0);
}

// get creates the instance and loads it once; showing and hiding do not load again. After unload,
// peek returns null and the next get builds a new instance with its own single load.
TEST(FormLifecycle, LoadRunsOnceAndDefaultInstancesComeBackAfterUnload) {
    RolesForm& first = DefaultInstance<RolesForm>::get();
    EXPECT_EQ(first.loads, 1);
    first.showForm();
    first.hideForm();
    EXPECT_EQ(first.loads, 1);
    EXPECT_EQ(&DefaultInstance<RolesForm>::get(), &first);
    first.unload();
    EXPECT_EQ(DefaultInstance<RolesForm>::peek(), nullptr);
    RolesForm& second = DefaultInstance<RolesForm>::get();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.loads, 1);
    DefaultInstance<RolesForm>::reset();
    // Runs pending deleteLater deletions now, so anything the reset queued is deleted before the
    // test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window whose close box unloads it.
class UnloadingForm : public Form {
  public:
    UnloadingForm() { setCloseBoxUnloads(true); }
};

TEST(FormLifecycle, TheCloseBoxHidesAWindowAndUnloadsOnlyOneThatAsksForIt) {
    // Another window stays open, as the program's main window would.
    Form other;
    other.showForm();
    // QPointer becomes null when its form is deleted, which is how the test tells an unloaded
    // window from one that was only hidden.
    QPointer<Form> plain = new Form;
    QPointer<Form> unloading = new UnloadingForm;
    for (Form* form : {plain.data(), unloading.data()}) {
        form->showForm();
        // close succeeds and hides the window in both cases; the difference shows only after
        // deferred deletions run.
        EXPECT_TRUE(form->close());
        EXPECT_FALSE(form->isVisible());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(plain.isNull());
    EXPECT_FALSE(plain->isUnloaded());
    EXPECT_TRUE(unloading.isNull());
    // plain has no parent and survived its close, so the test deletes it.
    delete plain.data();
}

TEST(MenuItems, TheHandlerSeesTheMarkAsItWasAndOnlyItChangesIt) {
    QMenu menu;
    bool seen = true;
    int calls = 0;
    // Declared before the lambda so the lambda can capture it by reference and read it once it is
    // assigned.
    MenuItem* item = nullptr;
    item = new MenuItem(&menu, "mnuitem", "&Item", [&] {
        // The handler reads the mark when it is called. Because choose leaves the mark as it was,
        // the handler sees false the first time and true after setChecked(true).
        seen = item->checked();
        ++calls;
    });
    item->choose();
    EXPECT_FALSE(seen);
    EXPECT_FALSE(item->checked());
    item->setChecked(true);
    item->choose();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(item->checked());
    item->setEnabled(false);
    item->choose();
    // The call made while disabled does not reach the handler, so calls stays at 2.
    EXPECT_EQ(calls, 2);
}

}  // namespace
