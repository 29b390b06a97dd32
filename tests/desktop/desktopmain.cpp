// The desktop tests run on a real X server with a window manager, as a player's desktop has them:
// a private Xvfb display and openbox, started here before the tests and stopped after them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/platformstyle.h"
#include "platform/textboxkeys.h"

namespace {

// Starts a program in the background with its output silenced; it dies with this process.
pid_t spawn(const std::vector<std::string>& command) {
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& word : command) args.push_back(const_cast<char*>(word.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Starts Xvfb on a free display and returns that display's number, or -1.
int startXvfb(pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    // Xvfb writes the number of the display it found free once it accepts connections.
    pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp"});
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    return number.empty() ? -1 : std::stoi(number);
}

}  // namespace

int main(int argc, char** argv) {
    pid_t xvfb = -1;
    const int display = startXvfb(xvfb);
    if (display < 0) {
        std::fprintf(stderr, "Xvfb could not be started: the desktop tests need it installed\n");
        stop(xvfb);
        return 1;
    }
    qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
    qputenv("QT_QPA_PLATFORM", "xcb");

    // openbox runs its start-up command once it manages the screen.
    QTemporaryDir dir;
    const QString readyFile = dir.filePath(QStringLiteral("ready"));
    const pid_t openbox =
        spawn({"openbox", "--sm-disable", "--startup", "touch " + readyFile.toStdString()});
    for (int i = 0; i < 150 && !QFile::exists(readyFile); ++i) QThread::msleep(100);
    if (!QFile::exists(readyFile)) {
        std::fprintf(stderr, "openbox did not start: the desktop tests need it installed\n");
        stop(openbox);
        stop(xvfb);
        return 1;
    }

    int result = 1;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Quorvane"));
        installPlatformStyle();
        installFontSubstitutes();
        installTextBoxKeys();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    stop(openbox);
    stop(xvfb);
    return result;
}
