#include "clock/form1.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "../support/localescope.h"
#include "../support/scriptedservices.h"

namespace {

// A clock window created and loaded the way the program does it, destroyed after the test.
class ClockWindow : public ::testing::Test {
  protected:
    void TearDown() override { DefaultInstance<Form1>::reset(); }
    Form1& form() { return DefaultInstance<Form1>::get(); }
    ScriptedServicesScope services;
};

TEST_F(ClockWindow, IsASmallFixedBlackToolWindowWithOnlyACloseButton) {
    Form1& f = form();
    f.showForm();
    EXPECT_EQ(f.windowTitle(), "Ambrisk 98");
    EXPECT_EQ(f.client()->size(), QSize(226, 58));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_EQ(f.client()->palette().color(f.client()->backgroundRole()), QColor(Qt::black));

    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_EQ(f.windowType(), Qt::Tool);  // no taskbar button
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f.testAttribute(Qt::WA_SetWindowIcon));  // the toolkit's default icon
}

TEST_F(ClockWindow, LabelIsWhiteComicBoldOnBlackAndNeverTakesTheFocus) {
    Form1& f = form();
    QLabel* label = f.client()->findChild<QLabel*>("Label1");
    ASSERT_EQ(label, f.Label1);
    EXPECT_EQ(label->geometry(), QRect(32, 8, 169, 41));
    EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::white));
    EXPECT_EQ(label->palette().color(label->backgroundRole()), QColor(Qt::black));
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);

    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 20.25);
    const QFontInfo resolved(label->font());
    EXPECT_EQ(resolved.family(), "Comic Neue");
    EXPECT_TRUE(resolved.bold());
    EXPECT_FALSE(resolved.italic());
    EXPECT_FALSE(resolved.underline());
}

TEST_F(ClockWindow, LoadStartsAPreciseOneSecondTimerAndLeavesTheLabelBlank) {
    auto* f = new Form1;  // not loaded yet
    EXPECT_FALSE(f->Timer1->isActive());
    f->showForm();
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(f->Timer1->interval(), 1000);
    EXPECT_EQ(f->Timer1->timerType(), Qt::PreciseTimer);
    QTest::qWait(100);
    EXPECT_TRUE(f->Label1->text().isEmpty());

    // The first tick, about a second after loading, writes the time.
    services->clock = QDateTime(QDate(2026, 1, 2), QTime(9, 8, 7));
    LocaleScope locale("de_DE");
    EXPECT_TRUE(QTest::qWaitFor([f] { return !f->Label1->text().isEmpty(); }, 3000));
    EXPECT_EQ(f->Label1->text(), "09:08:07");
    delete f;
}

TEST_F(ClockWindow, TickWritesTheTimeOfDayInTheUsersFormat) {
    struct Case {
        const char* locale;
        QTime time;
        const char* pattern;  // the whole label text
    };
    // \s: newer locale data puts a narrow no-break space before the AM/PM designator.
    const Case cases[] = {
        {"en_US", QTime(15, 4, 5), R"(^3:04:05\sPM$)"},
        {"en_US", QTime(0, 0, 0), R"(^12:00:00\sAM$)"},
        {"en_US", QTime(12, 0, 59), R"(^12:00:59\sPM$)"},
        {"de_DE", QTime(15, 4, 5), R"(^15:04:05$)"},
        {"de_DE", QTime(0, 0, 0), R"(^00:00:00$)"},
        {"ja_JP", QTime(9, 30, 1), R"(^9時30分01秒$)"},
        {"ko_KR", QTime(15, 4, 5), R"(^오후 3시 4분 5초$)"},
    };
    Form1& f = form();
    for (const Case& c : cases) {
        LocaleScope locale(c.locale);
        services->clock = QDateTime(QDate(2026, 12, 17), c.time);
        f.Timer1_Timer();
        EXPECT_TRUE(
            QRegularExpression(QString::fromUtf8(c.pattern)).match(f.Label1->text()).hasMatch())
            << c.locale << " " << c.time.toString().toStdString() << " gave "
            << f.Label1->text().toStdString();
    }
}

TEST_F(ClockWindow, EachTickReadsTheClockAndTheFormatAfresh) {
    Form1& f = form();
    LocaleScope locale("en_US");
    services->clock = QDateTime(QDate(2026, 12, 17), QTime(23, 59, 59));
    f.Timer1_Timer();
    EXPECT_TRUE(f.Label1->text().startsWith("11:59:59"));
    // The system time is set back and the user switches to a 24-hour format.
    services->clock = QDateTime(QDate(2025, 3, 1), QTime(7, 0, 0));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    f.Timer1_Timer();
    EXPECT_EQ(f.Label1->text(), "07:00:00");
}

TEST_F(ClockWindow, ClosingTheWindowEndsTheProgramAndStopsTheTimer) {
    QPointer<Form1> f = &form();
    f->showForm();
    // Run the program's event loop, close the window from inside it and see the loop end by
    // itself; a watchdog ends it with another code if closing does not.
    QTimer::singleShot(0, f, [f] { EXPECT_TRUE(f->close()); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    watchdog.stop();
    // The window, and its timer with it, is gone.
    EXPECT_TRUE(f.isNull());
}

}  // namespace
