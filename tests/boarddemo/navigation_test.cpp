/*
 * Checks where each choice in the demo leads: which windows it creates, shows, hides or unloads,
 * how often the generator is reseeded, and that the table kept in mainform by the start-up is
 * never reused or hidden. The DemoNavigation fixture opens that table before the demo and deletes
 * it after the default instances are gone. One test walks a table of choices, each with an action
 * and the expected state of four windows; the others follow single paths such as choosing the
 * table twice, closing by the close box, ending the program, and the clock item with its timer.
 */
#include <QMenuBar>
#include <functional>

#include "demofixture.h"
#include "platform/timetext.h"

namespace {

// The demo with the table window that the start-up keeps in mainform, open beside it.
class DemoNavigation : public DemoTest {
  protected:
    // The table is built, loaded and shown before the demo so mainform points at it throughout;
    // the count returns to 0 afterwards, so each test counts only the reseeds its own steps cause.
    void SetUp() override {
        startupTable = new frmMain;
        startupTable->load();
        startupTable->showForm();
        mainform = startupTable;
        DemoTest::SetUp();
        s->randomizeCalls = 0;
    }
    // The default instances are unloaded first, while mainform still names the table; only then is
    // mainform cleared and the table deleted, with deferred deletes flushed so none outlives the
    // test.
    void TearDown() override {
        DemoTest::TearDown();
        mainform = nullptr;
        delete startupTable;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmMain* startupTable = nullptr;
};

// What a window is after a choice: not created, created and loaded but hidden, or shown.
enum State { None, Hidden, Shown };

template <class T>
State stateOf() {
    // peek never creates the window, so asking for a state leaves it as it is; a window that
    // exists must also be loaded.
    T* w = DefaultInstance<T>::peek();
    if (!w) return None;
    EXPECT_TRUE(w->isLoaded());
    return w->isVisible() ? Shown : Hidden;
}

struct Choice {
    const char* what;
    std::function<void(Pendrova*)> choose;
    State demo, table, about, guess;
    int reseeds;  // a table window of the default instance loads and reseeds the generator
};

TEST_F(DemoNavigation, EachChoiceShowsAndHidesItsWindowsAndNeverTouchesTheStartupTable) {
    const auto helpKeysAndMenus = [](Pendrova* d) {
        QTest::keyClick(d, Qt::Key_F1);
        QTest::keyClick(d, Qt::Key_F4);
        QTest::keyClick(d, Qt::Key_R, Qt::ControlModifier);
        d->mnuhelp->choose();
        d->mnutitle->choose();
        d->mnuRules->choose();
    };
    const Choice choices[] = {
        // clang-format off
        {"Quit to Quorvane", [](Pendrova* d) { QTest::mouseClick(d->Exit, Qt::LeftButton); }, Hidden, Shown, Hidden, Hidden, 1},
        {"Games > Quorvane", [](Pendrova* d) { d->mnuquorv->choose(); }, Hidden, Shown, None, None, 1},
        {"Games > Fennick 98", [](Pendrova* d) { d->mnuguess->choose(); }, Hidden, Hidden, None, Shown, 1},
        {"Help > About", [](Pendrova* d) { d->mnuAbout->choose(); }, Shown, None, Shown, None, 0},
        {"Games > Pendrova Demo", [](Pendrova* d) { d->mnupendr->choose(); }, Shown, None, None, None, 0},
        {"F1, F4, Ctrl+R", helpKeysAndMenus, Shown, None, None, None, 0},
        // clang-format on
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.what);
        // Each choice starts from no windows but the start-up table. The count is cleared again
        // after showForm so the demo's own load reseed is not charged to the choice: a choice that
        // creates the table's default instance ends at 1.
        resetDefaultInstances();
        s->randomizeCalls = 0;
        demo = &DefaultInstance<Pendrova>::get();
        demo->showForm();
        QApplication::setActiveWindow(demo);
        s->randomizeCalls = 0;

        c.choose(demo);
        QApplication::processEvents();

        EXPECT_EQ(stateOf<Pendrova>(), c.demo);
        EXPECT_EQ(stateOf<frmMain>(), c.table);
        EXPECT_EQ(stateOf<frmAbout>(), c.about);
        EXPECT_EQ(stateOf<frmguess>(), c.guess);
        EXPECT_EQ(stateOf<frmrules>(), None);
        EXPECT_EQ(s->randomizeCalls, c.reseeds);
        EXPECT_TRUE(s->boxes.empty());
        // The start-up's table is another window, left as it was.
        EXPECT_NE(DefaultInstance<frmMain>::peek(), startupTable);
        EXPECT_TRUE(startupTable->isVisible());
        if (frmMain* table = DefaultInstance<frmMain>::peek()) {
            // A new table on its name panel with the defaults.
            EXPECT_FALSE(table->cmdOK->isHidden());
            EXPECT_FALSE(table->textp1->isHidden());
            EXPECT_EQ(table->cardback, "fish");
            EXPECT_EQ(table->startingmoney, 200);
        }
    }
}

TEST_F(DemoNavigation, TheTableChosenAgainIsTheSameDefaultInstance) {
    demo->mnuquorv->choose();
    frmMain* first = DefaultInstance<frmMain>::peek();
    ASSERT_NE(first, nullptr);
    first->textp1->setText("Ann");
    demo->mnuquorv->choose();
    QTest::mouseClick(demo->Exit, Qt::LeftButton);
    EXPECT_EQ(DefaultInstance<frmMain>::peek(), first);
    EXPECT_EQ(first->textp1->text(), "Ann");
    EXPECT_TRUE(first->isVisible());
    // Three uses, one load: the name typed into the first table survives, and the single reseed
    // shows its load ran once.
    EXPECT_EQ(s->randomizeCalls, 1);
}

TEST_F(DemoNavigation, TheQuitButtonHidesAnAboutDialogAndAGuessingWindowThatAreOpen) {
    demo->mnuAbout->choose();
    DefaultInstance<frmguess>::get().showForm();
    frmAbout* about = DefaultInstance<frmAbout>::peek();
    QTest::mouseClick(demo->Exit, Qt::LeftButton);
    EXPECT_EQ(DefaultInstance<frmAbout>::peek(), about);  // hidden, not unloaded
    EXPECT_EQ(stateOf<frmAbout>(), Hidden);
    EXPECT_EQ(stateOf<frmguess>(), Hidden);
    EXPECT_EQ(stateOf<frmMain>(), Shown);
}

TEST_F(DemoNavigation, ExitEndsTheProgramAtOnceWithoutAQuestion) {
    // The throw leaves choose at once, and ended counts the request to end the program.
    EXPECT_THROW(demo->mnuExit->choose(), ProgramEnded);
    EXPECT_EQ(s->ended, 1);
    EXPECT_TRUE(s->boxes.empty());
}

TEST_F(DemoNavigation, TheCloseBoxUnloadsTheDemoAndItsNextUseStartsAfresh) {
    click(demo->begin);
    demo->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DefaultInstance<Pendrova>::peek(), nullptr);
    EXPECT_TRUE(startupTable->isVisible());
    Pendrova& again = DefaultInstance<Pendrova>::get();
    EXPECT_FALSE(again.begin->isHidden());
    EXPECT_EQ(again.doublescount, 0);
    // SetUp zeroed the count after the first demo's load, so this 1 is the new instance's load.
    EXPECT_EQ(s->randomizeCalls, 1);
}

// Closes the shown default instance of T by its close box and reports whether that unloaded it.
template <class T>
bool closeBoxUnloads() {
    T& window = DefaultInstance<T>::get();
    window.showForm();
    // close returning true means the close was accepted; the flush lets a deferred unload finish
    // before peek looks.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return DefaultInstance<T>::peek() == nullptr;
}

TEST_F(DemoNavigation, TheSmallWindowsCloseBoxesUnloadThemButTheTablesOnlyHidesIt) {
    EXPECT_TRUE(closeBoxUnloads<frmguess>());
    EXPECT_TRUE(closeBoxUnloads<frmrules>());
    EXPECT_TRUE(closeBoxUnloads<frmAbout>());
    // frmMain's close box only hides it, so its default instance survives the flush.
    EXPECT_FALSE(closeBoxUnloads<frmMain>());
}

using DemoClock = DemoTest;

TEST_F(DemoClock, TheClockItemSwitchesBothLabelsAndItsMark) {
    demo->mnuClock->choose();
    EXPECT_TRUE(demo->timelable->isVisible());
    EXPECT_TRUE(demo->Clock->isVisible());
    EXPECT_TRUE(demo->mnuClock->checked());
    EXPECT_EQ(demo->Clock->text(), "");  // no tick yet
    demo->mnuClock->choose();
    EXPECT_FALSE(demo->timelable->isVisible());
    EXPECT_FALSE(demo->Clock->isVisible());
    EXPECT_FALSE(demo->mnuClock->checked());
    // Ctrl+C does the same from the keyboard, in the name box too.
    ASSERT_EQ(QApplication::focusWidget(), demo->player1);
    // Ctrl+C sent to the name box toggles the clock and, as the last check shows, leaves the box's
    // text as it was.
    QTest::keyClick(demo->player1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(demo->Clock->isVisible());
    EXPECT_TRUE(demo->mnuClock->checked());
    click(demo->begin);
    // Begin has hidden the name box, so the key goes to the window itself.
    QTest::keyClick(demo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(demo->Clock->isVisible());
    EXPECT_EQ(demo->player1->text(), "Player 1");
}

TEST_F(DemoClock, EveryTickWritesTheTimeClockShownOrNotAndWhileTheWindowIsHidden) {
    demo->hideForm();
    // The real timer runs from the load on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !demo->Clock->text().isEmpty(); }, 3000));
    EXPECT_EQ(demo->Clock->text(), timeOfDayText(QTime(15, 4, 5)));
    s->clock = QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0));
    // The handler is called directly with a new clock time while the clock labels are hidden;
    // turning the clock on afterwards shows that written text.
    demo->Timer1_Timer();
    demo->showForm();
    demo->mnuClock->choose();
    EXPECT_EQ(demo->Clock->text(), timeOfDayText(QTime(9, 30, 0)));
}

}  // namespace
