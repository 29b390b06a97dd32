/*
 * Tests the About dialog at three levels. GetKeyValue and StartSysInfo are run against an
 * in-memory registry. On systems without a registry, the system's own registry layer is tried.
 * Finally, the dialog is driven on screen through keys, clicks and pointer moves. Each test runs
 * inside scripted services, so message boxes and process starts are recorded rather than shown or
 * run. The fixture resets the dialog's single default instance and flushes deferred deletes, so
 * each test opens a new dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/registry.h"
#include "platform/twips.h"
#include "support/scriptedservices.h"
#include "table/frmabout.h"

namespace {

// The two registry locations StartSysInfo looks in, in this order; the opened lists below show
// which of them each scenario reached.
const QString kFirstKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSecondKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");
// The root handle in the signed 32-bit form GetKeyValue takes.
constexpr std::int32_t kLocalMachine = static_cast<std::int32_t>(Registry::HKEY_LOCAL_MACHINE);

// Builds raw value bytes from small integers, for number and binary data.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray data;
    for (int v : values) data.append(static_cast<char>(v));
    return data;
}

// Runs pending deleteLater requests at once, so a closed dialog is really destroyed before the
// next one is opened.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class AboutTest : public ::testing::Test {
  protected:
    // Resetting the default instance and then flushing deletes means the next showAboutDialog
    // builds a new dialog.
    void TearDown() override {
        DefaultInstance<frmAbout>::reset();
        flushDeletes();
    }
    ScriptedServicesScope s;
};

// ---- GetKeyValue ----

struct KeyValueCase {
    const char* name;
    std::function<void(MemoryRegistry&)> setup;
    bool result;
    QString keyVal;  // what KeyVal holds afterwards; it starts as "before"
};

// Each row gets its own services scope, so the registry starts empty. The buffer limit is 1024
// bytes: 1024 are read whether or not the last is a terminator, while 1025 fail and leave KeyVal
// empty. A number is shown as &h followed by its bytes, most significant first. A type that is
// neither text nor number succeeds but leaves KeyVal as it was.
TEST_F(AboutTest, GetKeyValueReadsTextsAndNumbersAndClosesTheKey) {
    const QString key = QStringLiteral("SOFTWARE\\Test");
    // Builds a setup that stores one value named V, with the given type and data, under the test
    // key.
    const auto value = [key](RegType type, QByteArray data) {
        return [=](MemoryRegistry& r) { r.setValue(key, QStringLiteral("V"), type, data); };
    };
    const std::vector<KeyValueCase> cases = {
        // clang-format off
        {"text with its terminator", value(RegType::Sz, QByteArray("C:\\Tools\\msinfo.exe", 20)), true, QStringLiteral("C:\\Tools\\msinfo.exe")},
        {"text without a terminator", value(RegType::Sz, "abc"), true, QStringLiteral("abc")},
        {"only a terminator", value(RegType::Sz, QByteArray(1, '\0')), true, QString()},
        {"ten loses its last byte", value(RegType::Dword, bytes({0x0A, 0, 0, 0})), true, QStringLiteral("&h00000A")},
        {"number most significant first", value(RegType::Dword, bytes({0x4D, 0x3C, 0x2B, 0x1A})), true, QStringLiteral("&h1A2B3C4D")},
        {"other type leaves KeyVal", value(RegType::Binary, bytes({1, 2, 3})), true, QStringLiteral("before")},
        {"1024 bytes with terminator", value(RegType::Sz, QByteArray(1023, 'x') + '\0'), true, QString(1023, QLatin1Char('x'))},
        {"1024 bytes without terminator", value(RegType::Sz, QByteArray(1024, 'y')), true, QString(1024, QLatin1Char('y'))},
        {"1025 bytes do not fit", value(RegType::Sz, QByteArray(1024, 'z') + '\0'), false, QString()},
        {"missing value", [key](MemoryRegistry& r) { r.addKey(key); }, false, QString()},
        {"missing key", [](MemoryRegistry&) {}, false, QString()},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServicesScope scope;
        c.setup(scope->memoryRegistry);
        frmAbout about;
        std::int32_t root = kLocalMachine;
        QString keyName = key, valueName = QStringLiteral("V"), keyVal = QStringLiteral("before");
        EXPECT_EQ(about.GetKeyValue(root, keyName, valueName, keyVal), c.result);
        EXPECT_EQ(keyVal, c.keyVal);
        // No handle may remain open, whichever way the lookup ended.
        EXPECT_EQ(scope->memoryRegistry.openKeys(), 0);
    }
}

// A value that exists but has zero bytes raises SysInfoError instead of returning false. KeyVal
// stays untouched, and the key is closed on this error path as well.
TEST_F(AboutTest, GetKeyValueRaisesForAValueWithoutDataAndStillClosesTheKey) {
    s->memoryRegistry.setValue(QStringLiteral("K"), QStringLiteral("V"), RegType::Sz, QByteArray());
    frmAbout about;
    std::int32_t root = kLocalMachine;
    QString keyName = QStringLiteral("K"), valueName = QStringLiteral("V");
    QString keyVal = QStringLiteral("before");
    EXPECT_THROW(about.GetKeyValue(root, keyName, valueName, keyVal), SysInfoError);
    EXPECT_EQ(keyVal, QStringLiteral("before"));
    EXPECT_EQ(s->memoryRegistry.openKeys(), 0);
}

// ---- StartSysInfo ----

struct SysInfoCase {
    const char* name;
    std::function<void(ScriptedServices&)> setup;
    QStringList started;  // programs started, in order
    bool message;         // the one "unavailable" box
    QStringList opened;   // registry keys opened, in order
};

// The first location's PATH value names the program itself and is started with no file check. The
// second location gives a folder; the program name is appended, and the result is started only if
// that file exists. A failed start at the first location does not fall back to the second. Every
// failure ends in exactly one unavailable box with OK only. A folder that already ends in a
// backslash still gets one appended, giving the doubled separator.
TEST_F(AboutTest, StartSysInfoStartsTheToolOrShowsTheMessageOnce) {
    const QString firstPath = QStringLiteral("C:\\Program Files\\Info\\msinfo32.exe");
    const auto first = [&](ScriptedServices& s) {
        s.memoryRegistry.setString(kFirstKey, QStringLiteral("PATH"), firstPath);
    };
    // Stores the first location's value with a chosen type and data, for rows where it is not
    // ordinary text.
    const auto firstValue = [](RegType type, QByteArray data) {
        return [=](ScriptedServices& s) {
            s.memoryRegistry.setValue(kFirstKey, QStringLiteral("PATH"), type, data);
        };
    };
    // Each call builds a setup that puts the given folder in the second location.
    const auto second = [](const QString& folder) {
        return [folder](ScriptedServices& s) {
            s.memoryRegistry.setString(kSecondKey, QStringLiteral("MSINFO"), folder);
        };
    };
    const QString infoExe = QStringLiteral("C:\\Info\\MSINFO32.EXE");
    const QStringList both = {kFirstKey, kSecondKey};
    const std::vector<SysInfoCase> cases = {
        // clang-format off
        {"first location is started without a file test", [&](ScriptedServices& s) { first(s); second(QStringLiteral("C:\\Other"))(s); }, {firstPath}, false, {kFirstKey}},
        {"second location with the file present", [&](ScriptedServices& s) { second(QStringLiteral("C:\\Info"))(s); s.files[infoExe] = true; }, {infoExe}, false, both},
        {"trailing backslash is kept doubled", [&](ScriptedServices& s) { second(QStringLiteral("C:\\Info\\"))(s); s.files[QStringLiteral("C:\\Info\\\\MSINFO32.EXE")] = true; }, {QStringLiteral("C:\\Info\\\\MSINFO32.EXE")}, false, both},
        {"second location without the file", second(QStringLiteral("C:\\Info")), {}, true, both},
        {"neither location", [](ScriptedServices&) {}, {}, true, both},
        {"first path fails to start; second not tried", [&](ScriptedServices& s) { first(s); second(QStringLiteral("C:\\Info"))(s); s.files[infoExe] = true; s.startSucceeds = false; }, {firstPath}, true, {kFirstKey}},
        {"second path fails to start", [&](ScriptedServices& s) { second(QStringLiteral("C:\\Info"))(s); s.files[infoExe] = true; s.startSucceeds = false; }, {infoExe}, true, both},
        {"first value without data; second not tried", [&](ScriptedServices& s) { firstValue(RegType::Sz, {})(s); second(QStringLiteral("C:\\Info"))(s); s.files[infoExe] = true; }, {}, true, {kFirstKey}},
        {"first value of another type leaves no path", [&](ScriptedServices& s) { firstValue(RegType::ExpandSz, QByteArray("C:\\x.exe", 9))(s); second(QStringLiteral("C:\\Info"))(s); }, {}, true, {kFirstKey}},
        {"second value without data", [&](ScriptedServices& s) { s.memoryRegistry.setValue(kSecondKey, QStringLiteral("MSINFO"), RegType::Sz, {}); }, {}, true, both},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServicesScope scope;
        c.setup(*scope);
        frmAbout about;
        about.StartSysInfo();

        QStringList started;
        // Each start must carry no arguments; only the program paths are compared with the row.
        for (const auto& [program, args] : scope->started) {
            started << program;
            EXPECT_TRUE(args.isEmpty());
        }
        EXPECT_EQ(started, c.started);
        // ASSERT ends the row before boxes[0] is read when the count is wrong.
        ASSERT_EQ(scope->boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(scope->boxes[0].text, kUnavailable);
            EXPECT_EQ(scope->boxes[0].title, QStringLiteral("Quorvane"));
            EXPECT_EQ(scope->boxes[0].buttons, MsgButtons::OkOnly);
        }
        // The opened list shows whether the second location was tried at all.
        EXPECT_EQ(scope->memoryRegistry.opened, c.opened);
        EXPECT_EQ(scope->memoryRegistry.openKeys(), 0);
    }
}

// ---- The stand-in registry on systems without one ----

// Scripted services that answer registry lookups from the system's own registry layer.
class SystemRegistryServices : public ScriptedServices {
  public:
    // Only the registry is real here. Boxes, process starts and file tests stay scripted, so a
    // found tool is recorded, not run.
    Registry& registry() override { return *system; }
    std::unique_ptr<Registry> system = makeSystemRegistry();
};

// Puts the search path and the services back however the test ends.
struct RestoreEnvironment {
    // Saved at construction, before the test changes PATH.
    QByteArray path = qgetenv("PATH");
    std::unique_ptr<Services> services;  // the ones before, perhaps none yet
    ~RestoreEnvironment() {
        qputenv("PATH", path);
        // Puts back the services that setServices returned when this test installed its own.
        setServices(std::move(services));
    }
};

#ifndef _WIN32
// The system registry layer answers the first location's PATH with a system information program
// found on the search path. PATH first points at an empty temporary folder, so nothing is found
// and the message shows. It then points at a folder with a blank in its name holding an executable
// script, which must be started by its full path. The raw queries at the end show that only that
// key and value are answered, with the needed size including the terminating zero byte.
TEST(AboutStandIn, AnswersTheToolPathWithAnInstalledSystemInfoProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RestoreEnvironment restore;
    // Only the temporary folder is searched, so nothing installed on the machine can be found.
    qputenv("PATH", QFile::encodeName(dir.path()));

    auto scripted = std::make_unique<SystemRegistryServices>();
    SystemRegistryServices& services = *scripted;
    // The services are installed directly rather than through a scope. The previous ones are kept
    // in restore, so they return even when an assertion leaves the test early.
    restore.services = setServices(std::move(scripted));
    {
        // None installed: every lookup fails and the message shows.
        frmAbout about;
        // This dialog is destroyed at the end of its block, before PATH and the folder change.
        about.StartSysInfo();
        EXPECT_TRUE(services.started.empty());
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].text, kUnavailable);
    }
    // A program name with a blank in its folder still names that one file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("with blank")));
    const QString folder = dir.filePath(QStringLiteral("with blank"));
    qputenv("PATH", QFile::encodeName(folder));
    const QString tool = folder + QStringLiteral("/hardinfo");
    {
        QFile file(tool);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    {
        frmAbout about;
        about.StartSysInfo();
        ASSERT_EQ(services.started.size(), 1u);
        EXPECT_EQ(services.started[0].first, tool);
        EXPECT_EQ(services.boxes.size(), 1u);  // no further message
    }
    // Only the first location is answered, and only for its "PATH" value.
    Registry& registry = *services.system;
    Registry::Key key = 0;
    EXPECT_NE(registry.openKey(Registry::HKEY_LOCAL_MACHINE, kSecondKey, &key),
              Registry::ERROR_SUCCESS);
    ASSERT_EQ(registry.openKey(Registry::HKEY_LOCAL_MACHINE, kFirstKey, &key),
              Registry::ERROR_SUCCESS);
    // Eight bytes cannot hold the tool's path, so the PATH query must report ERROR_MORE_DATA
    // together with the full size.
    char buffer[8];
    std::uint32_t size = sizeof buffer;
    RegType type = RegType::None;
    EXPECT_EQ(registry.queryValue(key, QStringLiteral("MSINFO"), &type, buffer, &size),
              Registry::ERROR_FILE_NOT_FOUND);
    // On entry size is the buffer's capacity, so it is set again before the second query.
    size = sizeof buffer;
    EXPECT_EQ(registry.queryValue(key, QStringLiteral("PATH"), &type, buffer, &size),
              Registry::ERROR_MORE_DATA);
    EXPECT_EQ(size, static_cast<std::uint32_t>(QFile::encodeName(tool).size() + 1));
    EXPECT_EQ(registry.closeKey(key), Registry::ERROR_SUCCESS);
}
#endif

// ---- The dialog on screen ----

class AboutDialogTest : public AboutTest {
  protected:
    // showAboutDialog creates the single default instance or raises it. Waiting for activation
    // lets the focus checks that follow see the dialog's own controls.
    frmAbout& open() {
        showAboutDialog();
        frmAbout& about = DefaultInstance<frmAbout>::get();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&about));
        return about;
    }
    // Moves the pointer to a place on the dialog (twips), as the window system delivers it: to
    // the control that lies there.
    static void moveTo(frmAbout& about, int x, int y) {
        // Positions are given in twips and converted to pixels of the client area.
        const QPoint p = twPoint(x, y);
        // The event goes to the deepest child under the point, or to the client over bare surface,
        // with the position mapped into that widget's coordinates.
        QWidget* target = about.client()->childAt(p);
        if (!target) target = about.client();
        QMouseEvent move(QEvent::MouseMove, target->mapFrom(about.client(), QPointF(p)),
                         target->mapToGlobal(target->mapFrom(about.client(), QPointF(p))),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the picture state can be checked on the next line.
        QApplication::sendEvent(target, &move);
    }
    // The resting state: the ace picture is visible and the Graffiti window is hidden.
    static bool aceShown(frmAbout& about) {
        return about.picas->isVisible() && !about.picjc->isVisible();
    }
};

// Checks the layout in twips, the missing maximise and minimise buttons, and OK as both the
// default and the cancel button. It then checks the tab order: OK, System Info, the ace picture,
// and back to OK, because the hidden picture takes no focus.
TEST_F(AboutDialogTest, OpensAsDesignedWithOkFocusedAndTabOrder) {
    frmAbout& about = open();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quorvane"));
    EXPECT_EQ(about.client()->size(), twSize(5655, 2955));
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(about.cmdOK->geometry(), twRect(4245, 2025, 1260, 345));
    EXPECT_EQ(about.cmdSysInfo->geometry().right(), about.cmdOK->geometry().right());
    EXPECT_EQ(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
    EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Quorvane"));
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version 1.2"));
    EXPECT_TRUE(aceShown(about));
    EXPECT_EQ(about.defaultButton(), about.cmdOK);
    EXPECT_EQ(about.cancelButton(), about.cmdOK);

    EXPECT_EQ(QApplication::focusWidget(), about.cmdOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), about.cmdSysInfo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), about.picas);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // picjc is hidden
    EXPECT_EQ(QApplication::focusWidget(), about.cmdOK);
}

// Return presses the focused button. When the focus is on a control that is not a button, such as
// the ace picture, Return presses OK. System Info with an empty registry shows the unavailable box
// and leaves the dialog open.
TEST_F(AboutDialogTest, EnterPressesTheFocusedButtonElseOk) {
    struct Case {
        const char* name;
        std::function<QWidget*(frmAbout&)> focus;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"OK", [](frmAbout& a) { return a.cmdOK; }, true},
        {"ace picture", [](frmAbout& a) { return a.picas; }, true},
        {"System Info", [](frmAbout& a) { return a.cmdSysInfo; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that each row counts only its own boxes.
        s->boxes.clear();
        frmAbout& about = open();
        QWidget* focus = c.focus(about);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(about.isUnloaded(), c.closes);
        // System Info finds nothing in an empty registry: the message, and the dialog stays.
        EXPECT_EQ(s->boxes.size(), c.closes ? 0u : 1u);
        // Reset and flush, so the next row's open builds a new dialog.
        DefaultInstance<frmAbout>::reset();
        flushDeletes();
    }
}

// Alt+S reaches System Info through its access key even while OK has the focus. The registry value
// is set after opening and the click is animated, so the test waits up to two seconds for the
// start. Escape then closes the dialog with System Info focused, and starts nothing further.
TEST_F(AboutDialogTest, EscapeClosesWhateverHasTheFocusAndAltSStartsTheTool) {
    frmAbout& about = open();
    s->memoryRegistry.setString(kFirstKey, QStringLiteral("PATH"), QStringLiteral("C:\\i.exe"));
    QTest::keyClick(about.cmdOK, Qt::Key_S, Qt::AltModifier);
    // The access key presses the button as a short animated click.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !s->started.empty(); }, 2000));
    ASSERT_EQ(s->started.size(), 1u);
    EXPECT_EQ(s->started[0].first, QStringLiteral("C:\\i.exe"));
    EXPECT_FALSE(about.isUnloaded());

    about.cmdSysInfo->setFocus();
    QTest::keyClick(about.cmdSysInfo, Qt::Key_Escape);
    EXPECT_TRUE(about.isUnloaded());
    EXPECT_EQ(s->started.size(), 1u);
}

// Choosing About again while the dialog is open raises the same dialog unchanged: same position,
// same Graffiti state, and only one visible About window. Once OK has unloaded it and the delete
// has been flushed, the next open builds a new dialog with the ace showing again.
TEST_F(AboutDialogTest, OneDialogThatStartsAfreshAfterOk) {
    frmAbout& about = open();
    moveTo(about, 500, 500);  // over the ace
    ASSERT_FALSE(aceShown(about));
    // Moved away from where it opened, so the next check shows the dialog was not placed again.
    about.move(about.pos() + QPoint(40, 30));
    const QPoint placed = about.pos();

    // A second choice of About brings the same dialog to the front, as it was.
    showAboutDialog();
    EXPECT_EQ(&DefaultInstance<frmAbout>::get(), &about);
    EXPECT_FALSE(aceShown(about));
    EXPECT_EQ(about.pos(), placed);
    int aboutWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmAbout*>(w) && w->isVisible()) ++aboutWindows;
    EXPECT_EQ(aboutWindows, 1);

    QTest::mouseClick(about.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(about.isUnloaded());
    // Without the flush the unloaded dialog would still exist when open() asks for the default
    // instance.
    flushDeletes();
    frmAbout& again = open();
    EXPECT_TRUE(aceShown(again));
}

// The dialog opens centred over the owner passed to showAboutDialog, within 8 pixels because the
// frame's size is known only once it is shown. It is not modal.
TEST_F(AboutDialogTest, OpensCentredOverTheWindowWhoseMenuWasUsed) {
    QWidget owner;
    owner.setGeometry(100, 120, 800, 600);
    owner.show();
    showAboutDialog(&owner);
    frmAbout& about = DefaultInstance<frmAbout>::get();
    const QPoint offCentre = about.frameGeometry().center() - owner.frameGeometry().center();
    // Within the frame, whose size the window system tells only once the dialog is shown.
    EXPECT_LE(offCentre.manhattanLength(), 8);
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(owner.isVisible());  // modeless: the owner stays usable
    EXPECT_FALSE(about.isModal());
}

// Moving over the ace swaps it for the Graffiti window. Moving over labels, buttons or the
// Graffiti window itself keeps that state; only the bare surface, the etched rule included, brings
// the ace back. A repeated move over bare surface keeps the ace. The last moves repeat the checks
// with pointer events from QTest instead of sent events.
TEST_F(AboutDialogTest, AceGivesWayToTheGraffitiWindowUntilTheBareSurface) {
    frmAbout& about = open();
    moveTo(about, 500, 500);  // the ace
    EXPECT_FALSE(aceShown(about));
    EXPECT_TRUE(about.picjc->isVisible());

    // Labels, buttons and the Graffiti window itself change nothing.
    moveTo(about, 600, 400);    // picjc
    moveTo(about, 1500, 1000);  // lblDescription
    moveTo(about, 1500, 200);   // lblTitle
    moveTo(about, 4500, 2100);  // cmdOK
    moveTo(about, 4500, 2600);  // cmdSysInfo
    moveTo(about, 1000, 2400);  // lblDisclaimer
    EXPECT_FALSE(aceShown(about));

    // The etched rule is part of the surface.
    moveTo(about, 3000, 1830);
    EXPECT_TRUE(aceShown(about));

    moveTo(about, 500, 500);
    EXPECT_FALSE(aceShown(about));
    moveTo(about, 5600, 100);  // bare surface at the top right
    EXPECT_TRUE(aceShown(about));
    moveTo(about, 5600, 150);  // again: nothing changes
    EXPECT_TRUE(aceShown(about));

    // The same through the window system's own pointer.
    QTest::mouseMove(about.client(), twPoint(500, 500));
    EXPECT_FALSE(aceShown(about));
    QTest::mouseMove(about.client(), twPoint(1500, 1000));
    EXPECT_FALSE(aceShown(about));
    QTest::mouseMove(about.client(), twPoint(5600, 1500));
    EXPECT_TRUE(aceShown(about));
}

TEST_F(AboutDialogTest, TheGraffitiWindowShowsTheCardBackFromEightInAndThirtyTwoDown) {
    frmAbout& about = open();
    moveTo(about, 500, 500);
    const QImage shot = about.picjc->grab().toImage();
    const QImage back = about.picjc->picture().toImage();
    // Inside the two-pixel frame, pixel (2, 2) of the box is pixel (8, 32) of the card back.
    EXPECT_EQ(shot.pixel(2, 2), back.pixel(8, 32));
    // Box pixel (20, 30) lies 18 and 28 inside the frame, which gives picture pixel (8 + 18, 32 +
    // 28) = (26, 60).
    EXPECT_EQ(shot.pixel(20, 30), back.pixel(26, 60));
}

}  // namespace
