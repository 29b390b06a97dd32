#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "boarddemo/pendrova.h"
#include "clock/form1.h"
#include "platform/statusbar.h"
#include "support/localescope.h"
#include "support/scriptedservices.h"
#include "table/frmmain.h"
#include "table/frmsplash.h"

namespace {

// The first and last columns of a label's text area in which its text is drawn (where the label
// differs from its background), counted from the text area's left edge.
std::pair<int, int> drawnColumns(QLabel* label) {
    const QImage image = label->grab().toImage();
    const QRgb background = label->palette().color(label->backgroundRole()).rgb();
    const QRect area = label->contentsRect();
    int first = area.width();
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background) {
                first = std::min(first, x - area.left());
                last = std::max(last, x - area.left());
            }
    return {first, last};
}

class RightToLeftText : public ::testing::Test {
  protected:
    void TearDown() override {
        DefaultInstance<frmSplash>::reset();
        DefaultInstance<Form1>::reset();
        DefaultInstance<frmMain>::reset();
        DefaultInstance<Pendrova>::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ScriptedServicesScope s;
    LocaleScope locale{"ar_EG"};
};

// Under an Arabic locale, with Arabic names and the locale's date and time: a label aligned left
// keeps its text at its left edge, and one aligned right keeps it at its right edge.
TEST_F(RightToLeftText, LabelsKeepTheirAlignedEdgeWhateverTheScript) {
    const QString name = QString::fromUtf8("سارة");
    s->clock = QDateTime(QDate(2026, 12, 17), QTime(10, 30, 5));

    Form1& clock = DefaultInstance<Form1>::get();
    clock.Timer1_Timer();
    frmMain& table = DefaultInstance<frmMain>::get();
    table.textp1->setText(name);
    QTest::mouseClick(table.cmdOK, Qt::LeftButton);
    table.sbStatusBar->refresh();
    frmSplash& splash = DefaultInstance<frmSplash>::get();

    enum Edge { Left, Right };
    const struct {
        const char* what;
        QLabel* label;
        QString text;  // put into the label; empty where the program writes it
        Edge edge;
    } cases[] = {
        {"clock time", clock.Label1, {}, Left},
        {"table banner", table.Labname, {}, Left},
        {"status bar date", table.sbStatusBar->panel(1), {}, Left},
        {"status bar time", table.sbStatusBar->panel(2), {}, Left},
        {"splash maker", splash.lblMaker, name, Left},
        {"splash Presents", splash.Label1, name, Left},
        {"table money", table.labmoney, name, Right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.text.isEmpty()) c.label->setText(c.text);
        c.label->window()->show();
        QApplication::processEvents();
        ASSERT_TRUE(c.label->text().isRightToLeft()) << c.label->text().toStdString();
        const auto [first, last] = drawnColumns(c.label);
        const int room = c.label->contentsRect().width();
        // The text leaves room enough that the wrong edge would show.
        ASSERT_LT(last - first + 1, room - 10) << c.label->text().toStdString();
        if (c.edge == Left)
            EXPECT_LE(first, 3);
        else
            EXPECT_GE(last, room - 4);
    }
}

// The first column of a text box's inside in which its text is drawn, counted from its left edge.
int firstDrawnColumn(QLineEdit* box) {
    const QImage image = box->grab().toImage();
    const QRgb base = box->palette().color(QPalette::Base).rgb();
    const QRect inside = box->rect().adjusted(3, 3, -3, -3);
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (image.pixel(x, y) != base) return x;
    return -1;
}

// Text typed into a text box stays at the box's left edge whatever its script: an Arabic or Hebrew
// name starts where a Latin one does.
TEST_F(RightToLeftText, TextBoxesKeepTypedTextAtTheirLeftEdge) {
    frmMain& table = DefaultInstance<frmMain>::get();
    table.showForm();
    QTest::mouseClick(table.cmdOK, Qt::LeftButton);  // the betting set shows the bet box
    Pendrova& demo = DefaultInstance<Pendrova>::get();
    demo.showForm();
    const struct {
        const char* what;
        QLineEdit* box;
        QString text;
    } cases[] = {
        // clang-format off
        {"player's name, Arabic", table.textp1, QString::fromUtf8("سارة")},
        {"dealer's name, Hebrew", table.textd, QString::fromUtf8("שרה")},
        {"bet, Arabic", table.Textbet, QString::fromUtf8("عشرة")},
        {"demo player, Arabic", demo.player1, QString::fromUtf8("سارة")},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.box->show();
        c.box->clearFocus();  // no cursor among the text
        c.box->setText(QStringLiteral("Sara"));
        const int latin = firstDrawnColumn(c.box);
        c.box->setText(c.text);
        ASSERT_TRUE(c.box->text().isRightToLeft());
        const int rightToLeft = firstDrawnColumn(c.box);
        ASSERT_GE(latin, 0);
        EXPECT_LE(std::abs(rightToLeft - latin), 2) << "Latin text starts at " << latin;
    }
}

}  // namespace
