#include "platform/productionservices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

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
        // clang-format off
        {"ordinary file", makeFile(root.filePath(QStringLiteral("MSINFO32.EXE"))), true},
        {"ordinary file in a hidden folder", makeFile(root.filePath(QStringLiteral(".cache/MSINFO32.EXE"))), true},
#ifdef _WIN32
        {"hidden file", withAttribute(makeFile(root.filePath(QStringLiteral("Tools/MSINFO32.EXE"))), FILE_ATTRIBUTE_HIDDEN), false},
        {"system file", withAttribute(makeFile(root.filePath(QStringLiteral("SYSINFO.EXE"))), FILE_ATTRIBUTE_SYSTEM), false},
#else
        {"hidden file", makeFile(root.filePath(QStringLiteral("Tools/.MSINFO32.EXE"))), false},
#endif
        {"folder", root.filePath(QStringLiteral("Tools")), false},
        {"hidden folder", root.filePath(QStringLiteral(".cache")), false},
        {"missing file", root.filePath(QStringLiteral("Missing/MSINFO32.EXE")), false},
        // clang-format on
    };
    ProductionServices real;
    for (const auto& c : cases) EXPECT_EQ(real.fileExists(c.path), c.counts) << c.what;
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

    // A stray Alt chord types nothing into the input box.
    QTimer::singleShot(50, [] {
        auto* edit = QApplication::activeModalWidget()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, "25");
        QTest::keyClick(edit, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(real.inputBox("How much?", "Title"), "25");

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

// Runs `player` on the modal box the next call brings up, as soon as it is up.
void whenBoxIsUp(std::function<void(QDialog&)> player) {
    QTimer::singleShot(50, [player] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no box came up";
            return;
        }
        player(*box);
    });
}

// A quit question has no way out but Yes or No: Escape does nothing and the window refuses to
// close, and its title bar asks for no close box. A box with OK alone takes Escape as OK.
TEST(RealBoxes, AQuestionIsAnsweredOnlyByItsButtons) {
    ProductionServices real;
    whenBoxIsUp([](QDialog& box) {
        EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible()) << "Escape answered the question";
        EXPECT_FALSE(box.close());
        EXPECT_TRUE(box.isVisible()) << "the question was closed";
        qobject_cast<QMessageBox*>(&box)->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(real.msgBox("Do you want to Quit?", MsgButtons::YesNo, "Quit?"), MsgAnswer::No);

    whenBoxIsUp([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(real.msgBox("You ran out of money", MsgButtons::OkOnly, "Out of Money"),
              MsgAnswer::Ok);
}

// Message and input boxes have a fixed size that shows their whole text, or prompt, and title;
// the window manager offers no way to resize them.
TEST(RealBoxes, HaveAFixedSizeThatHoldsTheirTextAndTitle) {
    ProductionServices real;
    const struct {
        const char* name;
        std::function<void()> call;
        QString text;
    } boxes[] = {
        // clang-format off
        {"custom starting money", [&real] { real.inputBox("Please enter how much money you want to start with", "Custom Starting Money"); }, "Please enter how much money you want to start with"},
        {"custom credit limit", [&real] { real.inputBox("Please enter your credit limit", "Custom Credit Limit"); }, "Please enter your credit limit"},
        {"message", [&real] { real.msgBox("You must enter a number between 60 and 600", MsgButtons::OkOnly, "Error"); }, "You must enter a number between 60 and 600"},
        // clang-format on
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        whenBoxIsUp([&b](QDialog& box) {
            EXPECT_EQ(box.minimumSize(), box.maximumSize());
            EXPECT_EQ(box.size(), box.minimumSize());
            for (QLabel* label : box.findChildren<QLabel*>()) {
                if (label->text() != b.text) continue;
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            }
            QFont caption = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            caption.setBold(true);
            EXPECT_GT(box.width(), QFontMetrics(caption).horizontalAdvance(box.windowTitle()));
            box.reject();
        });
        b.call();
    }
}

// Message and input boxes show their text in the windows' system font, and a message box's text
// starts at the box's margin, with no empty icon column before it.
TEST(RealBoxes, TextInTheSystemFontWithoutAnIconColumn) {
    ProductionServices real;
    const QString text = QStringLiteral("Please enter an amount");
    const auto check = [text](QDialog& box) {
        QLabel* shown = nullptr;
        for (QLabel* label : box.findChildren<QLabel*>())
            if (label->text() == text) shown = label;
        if (!shown) {
            ADD_FAILURE() << "the text is not shown";
        } else {
            const QFontInfo font(shown->font());
            EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans"));
            EXPECT_EQ(font.pointSize(), 8);
            EXPECT_LE(shown->mapTo(&box, QPoint(0, 0)).x(), 12);
        }
        box.reject();
    };
    whenBoxIsUp(check);
    real.msgBox(text, MsgButtons::OkOnly, "Quorvane");
    whenBoxIsUp(check);
    real.inputBox(text, "Custom Amount");
}

}  // namespace
