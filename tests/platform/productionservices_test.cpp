#include "platform/productionservices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef _WIN32
#include "platform/win32.h"
#endif

namespace {

// Creates an empty file and returns its path.
QString makeFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    return path;
}

#ifdef _WIN32
QString withAttribute(const QString& path, DWORD attribute) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    EXPECT_TRUE(SetFileAttributesW(native.c_str(), GetFileAttributesW(native.c_str()) | attribute));
    return path;
}
#endif

// The file test counts ordinary files only, as a directory listing with no attributes asked for
// yields them: hidden files, system files and folders are not there.
TEST(FileTest, CountsOrdinaryFilesOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("Tools")));
    ASSERT_TRUE(root.mkdir(QStringLiteral(".cache")));
    const struct {
        const char* what;
        QString path;
        bool counts;
    } cases[] = {
        {"ordinary file", makeFile(root.filePath(QStringLiteral("MSINFO32.EXE"))), true},
        {"ordinary file in a hidden folder",
         makeFile(root.filePath(QStringLiteral(".cache/MSINFO32.EXE"))), true},
#ifdef _WIN32
        {"hidden file",
         withAttribute(makeFile(root.filePath(QStringLiteral("Tools/MSINFO32.EXE"))),
                       FILE_ATTRIBUTE_HIDDEN),
         false},
        {"system file",
         withAttribute(makeFile(root.filePath(QStringLiteral("SYSINFO.EXE"))),
                       FILE_ATTRIBUTE_SYSTEM),
         false},
#else
        {"hidden file", makeFile(root.filePath(QStringLiteral("Tools/.MSINFO32.EXE"))), false},
#endif
        {"folder", root.filePath(QStringLiteral("Tools")), false},
        {"hidden folder", root.filePath(QStringLiteral(".cache")), false},
        {"missing file", root.filePath(QStringLiteral("Missing/MSINFO32.EXE")), false},
    };
    ProductionServices real;
    for (const auto& c : cases) EXPECT_EQ(real.fileExists(c.path), c.counts) << c.what;
}

}  // namespace
