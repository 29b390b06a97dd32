#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "boarddemo/pendrova.h"
#include "platform/productionservices.h"
#include "platform/twips.h"
#include "support/scriptedservices.h"
#include "table/frmmain.h"
#include "table/frmsplash.h"
#include "table/module1.h"

namespace {

// What the screen shows in a rectangle (global coordinates).
QImage screenAt(const QRect& rect) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the picture `part` stands somewhere in `whole`, pixel for pixel.
bool contains(const QImage& whole, const QImage& part) {
    if (part.isNull() || part.width() > whole.width() || part.height() > whole.height())
        return false;
    for (int y0 = 0; y0 + part.height() <= whole.height(); ++y0)
        for (int x0 = 0; x0 + part.width() <= whole.width(); ++x0) {
            bool same = true;
            for (int y = 0; same && y < part.height(); ++y)
                for (int x = 0; same && x < part.width(); ++x)
                    same = whole.pixel(x0 + x, y0 + y) == part.pixel(x, y);
            if (same) return true;
        }
    return false;
}

// Watches the start of the program: when the table window begins to be built, it compares what
// the screen shows where the splash stands with the splash's own picture of itself.
class SplashWatch : public QObject {
  public:
    bool checked = false;
    bool onScreen = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (checked || event->type() != QEvent::ChildAdded) return false;
        frmSplash* splash = DefaultInstance<frmSplash>::peek();
        auto* window = qobject_cast<QMainWindow*>(watched);
        if (!splash || !window || window == splash) return false;
        checked = true;
        // The whole splash, as it draws itself, stands on the screen (wherever the window
        // manager put it).
        const QImage drawn =
            splash->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        onScreen = contains(screenAt(QGuiApplication::primaryScreen()->geometry()), drawn);
        return false;
    }
};

TEST(Desktop, TheSplashIsOnTheScreenBeforeTheTableIsBuiltAtEveryStart) {
    ScriptedServicesScope s;
    for (int start = 1; start <= 4; ++start) {
        SCOPED_TRACE(start);
        SplashWatch watch;
        qApp->installEventFilter(&watch);
        Main();
        qApp->removeEventFilter(&watch);
        EXPECT_TRUE(watch.checked);
        EXPECT_TRUE(watch.onScreen) << "the splash was not on the screen";
        delete mainform;
        mainform = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(200);
    }
}

// Waits until the window manager has maximized a window, restores it, and returns the client
// area's size once the window manager has restored it.
QSize restoredClientSize(Form& window, const QSize& expected) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.client()->width() > expected.width(); }, 5000))
        << "the window did not open maximized";
    window.showNormal();
    (void)QTest::qWaitFor([&] { return window.client()->size() == expected; }, 5000);
    return window.client()->size();
}

TEST(Desktop, RestoredWindowsHaveTheirDesignedClientAreaBelowTheMenuBar) {
    ScriptedServicesScope s;
    Main();
    ASSERT_NE(mainform, nullptr);
    EXPECT_EQ(restoredClientSize(*mainform, twSize(9480, 6510)), twSize(9480, 6510));
    EXPECT_EQ(mainform->client()->y(), mainform->menuBar()->geometry().bottom() + 1);
    delete mainform;
    mainform = nullptr;

    Pendrova& demo = DefaultInstance<Pendrova>::get();
    demo.showForm();
    EXPECT_EQ(restoredClientSize(demo, twSize(6450, 5160)), twSize(6450, 5160));
    DefaultInstance<Pendrova>::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Asks the window manager to make a window the active one, and waits until it is.
void activate(QWidget& window) {
    for (int attempt = 0; attempt < 75 && !window.isActiveWindow(); ++attempt) {
        window.raise();
        window.activateWindow();
        (void)QTest::qWaitFor([&] { return window.isActiveWindow(); }, 200);
    }
    EXPECT_TRUE(window.isActiveWindow()) << "the window never became active";
}

// The whole screen once a window is active and the window manager has drawn its frame.
QImage screenWithActive(QWidget& window) {
    activate(window);
    QTest::qWait(300);  // the window manager draws the frame's active look
    return screenAt(QGuiApplication::primaryScreen()->geometry());
}

// When the window manager gives the activation to another window while the table's menu bar holds
// the keys, the bar's use ends: back in the table, no caption is marked and typing goes to the
// name box.
TEST(Desktop, AnotherWindowTakingTheActivationEndsTheMenuBarsHold) {
    ScriptedServicesScope s;
    Main();
    ASSERT_NE(mainform, nullptr);
    frmMain& table = *mainform;
    activate(table);
    QWidget other;
    other.resize(300, 200);
    for (const auto& [key, modifiers] :
         {std::pair(Qt::Key_Alt, Qt::AltModifier), std::pair(Qt::Key_F10, Qt::NoModifier)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        table.textp1->setFocus();
        table.textp1->clear();
        QTest::keyClick(table.textp1, key, modifiers);
        ASSERT_EQ(QApplication::focusWidget(), table.menuBar());
        other.show();
        activate(other);
        activate(table);
        QTest::qWait(100);
        EXPECT_EQ(table.menuBar()->activeAction(), nullptr) << "a caption is marked";
        ASSERT_EQ(QApplication::focusWidget(), table.textp1);
        QTest::keyClicks(table.textp1, "go");
        EXPECT_EQ(table.textp1->text(), "go");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        other.hide();
    }
    delete mainform;
    mainform = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The title as the window manager writes it in the title bar of a wide, active window: the part
// of the screen that changes when the window's title is blanked.
QImage titleText(const QString& title) {
    QWidget window;
    window.setWindowTitle(title);
    window.resize(600, 80);
    window.show();
    const QImage with = screenWithActive(window);
    window.setWindowTitle(QStringLiteral(" "));
    const QImage without = screenWithActive(window);
    QRect changed;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    return changed.isEmpty() ? QImage() : with.copy(changed);
}

TEST(Desktop, MessageBoxesShowTheirWholeTitle) {
    const struct {
        const char* text;
        const char* title;  // empty: the box carries the program's name
        const char* shown;
    } boxes[] = {
        {"Your Bust.", "Bust!", "Bust!"},
        {"Good luck Player 1", "", "Quorvane"},
        {"1", "Bet", "Bet"},
    };
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    ProductionServices real;
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.shown);
        const QImage text = titleText(QString::fromUtf8(b.shown));
        ASSERT_FALSE(text.isNull());
        QImage screen;
        QTimer::singleShot(0, [&] {
            (void)QTest::qWaitFor(
                [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }, 5000);
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            screen = screenWithActive(*box);
            box->button(QMessageBox::Ok)->click();
        });
        real.msgBox(QString::fromUtf8(b.text), MsgButtons::OkOnly, QString::fromUtf8(b.title));
        EXPECT_TRUE(contains(screen, text)) << "the title is cut short";
    }
}

}  // namespace
