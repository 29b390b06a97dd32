/*
 * Takes each window of the program through the states a player reaches: splash, the table's name,
 * betting and playing panels, About, the clock, the demo, and its guessing game and rules. At each
 * state it fails once for every visible label or button whose text, measured in that control's own
 * font, is larger than the space the control gives it. The fixture's check shows the window and
 * flushes events before clippedTexts measures, so geometry is settled. describe formats each
 * failure. TearDown resets the default instances so every test starts from freshly built windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <string>
#include <vector>

#include "boarddemo/demofixture.h"
#include "clock/form1.h"
#include "support/scriptedservices.h"
#include "table/frmabout.h"
#include "table/frmmain.h"
#include "table/frmsplash.h"

namespace {

// Builds one failure line from the control's object name, its text, the resolved font family and
// point size, and the needed size against the available size, e.g. `… needs 52 x 16, has 48 x 16`.
std::string describe(const QWidget* control, const QString& text, const QSize& need,
                     const QSize& room) {
    // QFontInfo reports the family actually matched, not the one asked for, so the message names
    // the font the text was really measured in.
    const QFont font = control->font();
    return QStringLiteral("%1 \"%2\" in %3 %4 pt needs %5 x %6, has %7 x %8")
        .arg(control->objectName(), text, QFontInfo(font).family())
        .arg(font.pointSizeF())
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height())
        .toStdString();
}

// Every shown label and button of a window whose text, in the font it is drawn in, does not fit
// its box. A wrapping label fits when its wrapped lines do; any other label when its one line
// does; a button when its caption fits inside the button's frame and margins.
std::vector<std::string> clippedTexts(QWidget* window) {
    std::vector<std::string> clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // isVisibleTo checks every ancestor up to the window, so a label inside a hidden panel is
        // skipped as well; an empty label can never clip.
        if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        // contentsRect leaves out the label's frame and margins, so the room is only what the text
        // itself can use.
        const QRect room = label->contentsRect();
        QSize need;
        // A wrapping label is laid out at its own width with a 100000-pixel height that never
        // limits it; the height of the result is the total of the wrapped lines. The width can
        // still exceed the room when one word is wider than the label.
        if (label->wordWrap())
            need = metrics
                       .boundingRect(QRect(0, 0, room.width(), 100000),
                                     int(label->alignment()) | Qt::TextWordWrap, label->text())
                       .size();
        else
            need = QSize(metrics.horizontalAdvance(label->text()), metrics.height());
        if (need.width() > room.width() || need.height() > room.height())
            clipped.push_back(describe(label, label->text(), need, room.size()));
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window)) continue;
        const QFontMetrics metrics(button->font());
        QStyle* style = button->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        // TextShowMnemonic makes an access-key ampersand count as an underline rather than as a
        // drawn glyph, so "&Deal" measures like "Deal".
        const QSize text =
            metrics.boundingRect(QRect(), Qt::TextShowMnemonic, button->text()).size();
        // The width gets one button margin and a frame on each side; the height gets only the two
        // frames. Example: text 40 x 15, margin 6, frame 2 gives a need of 50 x 19.
        const QSize need = text + QSize(margin + 2 * frame, 2 * frame);
        if (need.width() > button->width() || need.height() > button->height())
            clipped.push_back(describe(button, button->text(), need, button->size()));
    }
    return clipped;
}

class TextFit : public ::testing::Test {
  protected:
    // Splash and clock are reset one by one before the general reset; every window in the test
    // body is reached through DefaultInstance.
    void TearDown() override {
        DefaultInstance<frmSplash>::reset();
        DefaultInstance<Form1>::reset();
        resetDefaultInstances();
    }

    // Checks the window in the state the step leaves it in.
    void check(const char* state, QWidget* window) {
        // Shown and processed first, so layouts have run and sizes are real before anything is
        // measured.
        window->show();
        QApplication::processEvents();
        // Each clipped text is a separate non-fatal failure, prefixed with the state, so one run
        // lists every clipped control in every state.
        for (const std::string& text : clippedTexts(window)) ADD_FAILURE() << state << ": " << text;
    }

    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Lives for each test; the test queues the cards it deals through it.
    ScriptedServicesScope s;
};

TEST_F(TextFit, EveryLabelAndButtonOfEveryWindowShowsItsWholeText) {
    check("splash", &DefaultInstance<frmSplash>::get());

    frmMain& table = DefaultInstance<frmMain>::get();
    check("table, name panel", &table);
    // OK leaves the name panel and shows the betting set on the same window.
    click(table.cmdOK);
    check("table, betting set", &table);
    // Queues the cards 1, 2, 3, 4 and sets a bet of 10, so New Hand deals a known hand and the
    // playing set shows fixed texts.
    s->queueCards({1, 2, 3, 4});
    table.Textbet->setText(QStringLiteral("10"));
    click(table.cmdnewhand);
    check("table, playing set", &table);

    check("About", &DefaultInstance<frmAbout>::get());

    Form1& clock = DefaultInstance<Form1>::get();
    // One tick is run directly, so the clock shows its time text without waiting for the timer.
    clock.Timer1_Timer();
    check("clock", &clock);

    Pendrova& demo = DefaultInstance<Pendrova>::get();
    check("demo", &demo);
    // Begin, the clock menu item and a tick bring the demo to the state named in the next check.
    click(demo.begin);
    demo.mnuClock->choose();
    demo.Timer1_Timer();
    check("demo after Begin, clock on", &demo);
    check("guessing game", &DefaultInstance<frmguess>::get());
    check("rules", &DefaultInstance<frmrules>::get());
}

}  // namespace
