#include "platform/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/controls.h"
#include "platform/menuitem.h"
#include "platform/productionservices.h"
#include "platform/timetext.h"
#include "platform/twips.h"

namespace {

class RolesForm : public Form {
  public:
    RolesForm() {
        box = newTextBox(client(), "box", 0, 0, 1500, 375);
        ok = newButton(client(), "ok", 0, 600, 900, 375, "Ok");
        other = newButton(client(), "other", 1200, 600, 900, 375, "Other");
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okPresses; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++otherPresses; });
    }
    void Form_Load() override { ++loads; }
    QLineEdit* box;
    QPushButton* ok;
    QPushButton* other;
    int okPresses = 0, otherPresses = 0, loads = 0;
};

TEST(Twips, FifteenTwipsMakeAPixel) {
    EXPECT_EQ(tw(1215), 81);
    EXPECT_EQ(tw(1575), 105);
    EXPECT_EQ(tw(7455), 497);
    EXPECT_EQ(twRect(2880, 480, 1215, 1575), QRect(192, 32, 81, 105));
}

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
    EXPECT_EQ(form.enterButton(), form.other);
    QTest::keyClick(form.box, Qt::Key_Return);
    EXPECT_EQ(form.okPresses, 2);
    EXPECT_EQ(form.otherPresses, 2);
}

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

TEST(FormRoles, AFocusedButtonPressesItself) {
    RolesForm form;
    form.showForm();
    form.setDefaultButton(form.ok);
    form.other->setFocus();
    QTest::keyClick(form.other, Qt::Key_Return);
    EXPECT_EQ(form.otherPresses, 1);
    EXPECT_EQ(form.okPresses, 0);
}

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
    QPointer<Form> plain = new Form;
    QPointer<Form> unloading = new UnloadingForm;
    for (Form* form : {plain.data(), unloading.data()}) {
        form->showForm();
        EXPECT_TRUE(form->close());
        EXPECT_FALSE(form->isVisible());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(plain.isNull());
    EXPECT_FALSE(plain->isUnloaded());
    EXPECT_TRUE(unloading.isNull());
    delete plain.data();
}

TEST(MenuItems, TheHandlerSeesTheMarkAsItWasAndOnlyItChangesIt) {
    QMenu menu;
    bool seen = true;
    int calls = 0;
    MenuItem* item = nullptr;
    item = new MenuItem(&menu, "mnuitem", "&Item", [&] {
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
    EXPECT_EQ(calls, 2);
}

TEST(TimeText, TheTimeOfDayHasSecondsAndNoZone) {
    const QTime t(15, 4, 5);
    EXPECT_EQ(timeOfDayText(t, QLocale(QLocale::German, QLocale::Germany)), "15:04:05");
    const QString us = timeOfDayText(t, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(us.startsWith("3:04:05")) << us.toStdString();
    EXPECT_TRUE(us.endsWith("PM")) << us.toStdString();
    // Zone names in brackets go with their brackets.
    const QString fa = timeOfDayText(t, QLocale(QLocale::Persian, QLocale::Iran));
    EXPECT_FALSE(fa.contains(u'(')) << fa.toStdString();
    EXPECT_FALSE(fa.endsWith(u' ')) << fa.toStdString();
}

// The real boxes, closed by a timer as a player would close them.
TEST(ProductionBoxes, MessageBoxAndInputBoxAnswer) {
    ProductionServices real;
    QTimer::singleShot(50, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Quorvane");
        EXPECT_EQ(box->text(), "Are you sure?");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(real.msgBox("Are you sure?", MsgButtons::YesNo, QString()), MsgAnswer::No);

    QTimer::singleShot(50, [] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Title");
        EXPECT_EQ(dialog->textValue(), "");
        dialog->setTextValue("150");
        dialog->accept();
    });
    EXPECT_EQ(real.inputBox("How much?", "Title"), "150");

    QTimer::singleShot(50, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(real.inputBox("How much?", "Title"), "");

    // Texts that look like markup are shown as they are, in boxes and prompts alike.
    const QString name = QStringLiteral("Good luck <b>Ann</b> & <i>co</i>");
    const auto shownAsPlainText = [name] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        bool found = false;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() != name) continue;
            found = true;
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
        EXPECT_TRUE(found);
        box->close();
    };
    QTimer::singleShot(50, shownAsPlainText);
    real.msgBox(name, MsgButtons::OkOnly, QString());
    QTimer::singleShot(50, shownAsPlainText);
    real.inputBox(name, "Title");

    for (int i = 0; i < 10000; ++i) {
        const float r = real.rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

}  // namespace
