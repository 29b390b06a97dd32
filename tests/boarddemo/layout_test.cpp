/*
 * Checks the demo window as it first opens: its title and window state, which controls show, where
 * each control sits and in which font, its colours and stacking, the board's pixels and its menu
 * tree. Most tests walk a table of rows that name a child by object name, so a failing row reports
 * that name. The fixture has already shown and activated a fresh demo, so every test reads a
 * window that no roll or click has touched. The last test builds and clears its own scripted
 * services and default instances, because it does not use the fixture.
 */
#include <QFontInfo>
#include <QMenuBar>

#include "assets/assets.h"
#include "demofixture.h"
#include "platform/twips.h"

namespace {

using DemoLayout = DemoTest;

TEST_F(DemoLayout, OpensMaximizedWithOnlyThePanelTheStartControlsAndTheBoard) {
    EXPECT_EQ(demo->windowTitle(), "Pendrova demo");
    EXPECT_TRUE(demo->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(demo->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(demo->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(demo->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);

    // Sixteen controls start hidden: Roll, End Turn, the two clock labels and six faces for each
    // die. Every other direct child of the client area must be visible; only direct children are
    // walked.
    std::vector<QWidget*> hidden = {demo->Roll, demo->Endturn, demo->timelable, demo->Clock};
    for (int k = 1; k <= 6; ++k) {
        hidden.push_back(demo->die1Face(k));
        hidden.push_back(demo->die2Face(k));
    }
    for (QWidget* w :
         demo->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool shouldHide = std::find(hidden.begin(), hidden.end(), w) != hidden.end();
        EXPECT_EQ(w->isVisible(), !shouldHide) << w->objectName().toStdString();
    }
    EXPECT_FALSE(demo->Endturn->isEnabled());
    EXPECT_EQ(demo->player1->text(), "Player 1");
    EXPECT_EQ(QApplication::focusWidget(), demo->player1);
    EXPECT_EQ(demo->defaultButton(), nullptr);
    EXPECT_EQ(demo->cancelButton(), nullptr);
    EXPECT_EQ(demo->Money->text(), "");
    EXPECT_EQ(demo->Assests->text(), "");

    // The load handler set the clock going and reseeded the program's generator.
    EXPECT_TRUE(demo->Timer1->isActive());
    // The timer runs once a second from the load on, before the clock is ever shown, so a tick can
    // write the time while the clock labels are hidden.
    EXPECT_EQ(demo->Timer1->interval(), 1000);
    EXPECT_EQ(demo->Timer1->timerType(), Qt::PreciseTimer);
    // The scripted services are fresh for each test, so this 1 is the load's single reseed.
    EXPECT_EQ(s->randomizeCalls, 1);
    // Opening the demo opens no other window.
    EXPECT_EQ(DefaultInstance<frmMain>::peek(), nullptr);
    EXPECT_EQ(DefaultInstance<frmguess>::peek(), nullptr);
    EXPECT_EQ(DefaultInstance<frmrules>::peek(), nullptr);
    EXPECT_EQ(DefaultInstance<frmAbout>::peek(), nullptr);
}

// One expected control: four numbers passed through twRect for its geometry, a point size where 0
// means the window font (expected as 8.25), and whether the font is underlined.
struct Placed {
    const char* name;
    int left, top, width, height;
    double points;  // 0: the window's font
    bool underline;
};

TEST_F(DemoLayout, EveryControlLiesAtItsPlaceInItsFont) {
    // Faces of one die share a rectangle (d1n1 and d1n6, d2n1 and d2n6), so a die changes by which
    // face is visible, not by moving. The m links start inside the end of their name label: Old
    // runs from 360 to 1575, and oldm begins at 1560.
    const Placed rows[] = {
        // clang-format off
        {"P1name", 120, 120, 1215, 255, 9.75, false},
        {"colon", 1320, 120, 135, 255, 9.75, false},
        {"Label3", 1440, 120, 495, 375, 9.75, false},
        {"Label4", 120, 480, 615, 255, 9.75, false},
        {"Label6", 960, 480, 135, 255, 9.75, false},
        {"Money", 1320, 480, 495, 255, 0, false},
        {"Label5", 120, 840, 735, 375, 9.75, true},
        {"Label9", 960, 840, 135, 255, 0, false},
        {"Assests", 1320, 840, 495, 255, 0, false},
        {"Label7", 120, 1200, 975, 255, 9.75, false},
        {"u", 1440, 1200, 135, 255, 9.75, true},
        {"m", 1680, 1200, 255, 255, 9.75, true},
        {"Exit", 240, 3840, 1575, 375, 0, false},
        {"Old", 360, 1560, 1215, 255, 0, false},
        {"oldm", 1560, 1560, 255, 255, 9.75, true},
        {"oldu", 1800, 1560, 135, 255, 9.75, true},
        {"White", 360, 1920, 1095, 255, 0, false},
        {"Whitem", 1560, 1920, 255, 255, 9.75, true},
        {"Whiteu", 1800, 1920, 135, 255, 9.75, true},
        {"Angle", 360, 2280, 1215, 255, 0, false},
        {"Angelm", 1560, 2280, 255, 375, 9.75, true},
        {"Angleu", 1800, 2280, 135, 255, 9.75, true},
        {"Dravo", 360, 2640, 1215, 255, 0, false},
        {"Dravom", 1560, 2640, 255, 255, 9.75, true},
        {"Dravou", 1800, 2640, 135, 255, 9.75, true},
        {"Pent", 360, 3000, 1335, 255, 0, false},
        {"Pentm", 1560, 3000, 255, 255, 9.75, true},
        {"pentu", 1800, 3000, 135, 255, 9.75, true},
        {"Kings", 120, 3360, 1455, 255, 0, false},
        {"Kingsm", 1560, 3360, 255, 255, 9.75, true},
        {"Kingsu", 1800, 3360, 135, 255, 9.75, true},
        {"Picture2", 120, 1560, 135, 615, 0, false},
        {"Picture1", 120, 2280, 135, 975, 0, false},
        {"d1n1", 4080, 960, 660, 630, 0, false},
        {"d1n6", 4080, 960, 660, 630, 0, false},
        {"d2n1", 3120, 960, 660, 630, 0, false},
        {"d2n6", 3120, 960, 660, 630, 0, false},
        {"Roll", 3120, 1680, 615, 375, 0, false},
        {"Endturn", 3840, 1680, 855, 375, 0, false},
        {"Player11", 3120, 2760, 735, 255, 0, false},
        {"player1", 3840, 2760, 1335, 315, 0, false},
        {"begin", 4800, 3480, 855, 375, 0, false},
        {"timelable", 6480, 960, 495, 255, 9, false},
        {"Clock", 7080, 960, 1455, 375, 11.25, false},
        // clang-format on
    };
    // For example, the Money row has points 0, so its font must be 8.25, while Clock expects
    // 11.25. ASSERT stops at the first missing name, since nothing can be read from a null widget.
    for (const auto& r : rows) {
        QWidget* w = demo->client()->findChild<QWidget*>(r.name);
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(w->geometry(), twRect(r.left, r.top, r.width, r.height)) << r.name;
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), r.points ? r.points : 8.25) << r.name;
        EXPECT_EQ(w->font().underline(), r.underline) << r.name;
    }
    EXPECT_EQ(demo->Clock->font().family(), "Comic Sans MS");
    EXPECT_TRUE(demo->Clock->font().bold());
    EXPECT_TRUE(demo->timelable->font().bold());
    EXPECT_EQ(demo->P1name->font().family(), "MS Sans Serif");
}

TEST_F(DemoLayout, PanelColoursAndTheGreyedULinks) {
    const QColor teal(0x00, 0x80, 0x80), white(0xFF, 0xFF, 0xFF);
    EXPECT_EQ(demo->Label3->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    // Label5, u and m are the teal help links; the six u links beside the properties are disabled
    // instead.
    for (QLabel* link : {static_cast<QLabel*>(demo->Label5), static_cast<QLabel*>(demo->u),
                         static_cast<QLabel*>(demo->m)})
        EXPECT_EQ(link->palette().color(QPalette::WindowText), teal)
            << link->objectName().toStdString();
    // Every label, nested or not, must paint white behind its text, read through its own
    // background role.
    for (QLabel* l : demo->client()->findChildren<QLabel*>())
        EXPECT_EQ(l->palette().color(l->backgroundRole()), white) << l->objectName().toStdString();
    for (QLabel* uLink :
         {demo->oldu, demo->Whiteu, demo->Angleu, demo->Dravou, demo->pentu, demo->Kingsu})
        EXPECT_FALSE(uLink->isEnabled()) << uLink->objectName().toStdString();
    // Labels lie beneath every picture, button and box.
    const auto children = demo->client()->children();
    // Sibling order is stacking order in Qt, earliest at the bottom, so each label's index must
    // come before Picture1's, which the test uses as the first non-label child.
    const int lowestOther = children.indexOf(demo->Picture1);
    for (QLabel* l : demo->client()->findChildren<QLabel*>())
        EXPECT_LT(children.indexOf(l), lowestOther) << l->objectName().toStdString();
}

TEST_F(DemoLayout, TheBoardLiesUnscaledAtTheTopLeftWithTheButtonFaceBeyond) {
    QApplication::processEvents();
    // grab renders the client area into an image without reading the screen; the board is
    // converted to RGB32 so the two images' pixel colours compare alike.
    const QImage shot = demo->client()->grab().toImage();
    const QImage board = assets::image("board").convertToFormat(QImage::Format_RGB32);
    // The sample points reach x = 660, so this keeps every pixel read inside the grab's width.
    ASSERT_GE(shot.width(), 700);
    // Points of the board that no control covers: the ring's corners and the centre.
    for (const QPoint p : {QPoint(135, 10), QPoint(634, 10), QPoint(135, 434), QPoint(634, 434),
                           QPoint(400, 150), QPoint(300, 380), QPoint(60, 300)})
        EXPECT_EQ(shot.pixelColor(p), board.pixelColor(p)) << p.x() << "," << p.y();
    // Beyond the board's right and bottom edges the client shows the system button colour, so the
    // board is drawn at its own size and not stretched over the area.
    EXPECT_EQ(shot.pixelColor(660, 20), systemColor(QPalette::Button));
    EXPECT_EQ(shot.pixelColor(20, 460), systemColor(QPalette::Button));
    // The colour bars show their pictures.
    EXPECT_EQ(shot.pixelColor(tw(120) + 4, tw(1560) + 20), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(shot.pixelColor(tw(120) + 4, tw(2280) + 30), QColor(0x00, 0x80, 0xFF));
}

struct MenuRow {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabled, checked;
};

TEST_F(DemoLayout, MenuTreeWithItsCaptionsShortcutsAndStates) {
    QMenuBar* bar = demo->menuBar();
    std::vector<QString> top;
    for (QAction* a : bar->actions()) top.push_back(a->text());
    EXPECT_EQ(top, (std::vector<QString>{"&Game", "&Options", "&Help"}));

    // Separators read as "-", so a moved or missing separator changes the list.
    const auto captions = [](QMenu* menu) {
        std::vector<QString> out;
        for (QAction* a : menu->actions()) out.push_back(a->isSeparator() ? "-" : a->text());
        return out;
    };
    EXPECT_EQ(captions(demo->mnuFile->menu()), (std::vector<QString>{"&Games", "-", "&Exit"}));
    EXPECT_EQ(captions(demo->mnugames->menu()),
              (std::vector<QString>{"&Quorvane", "&Pendrova Demo", "&Fennick 98"}));
    EXPECT_EQ(captions(demo->mnuoptions->menu()), (std::vector<QString>{"&Clock"}));
    EXPECT_EQ(captions(demo->mnuHelps->menu()),
              (std::vector<QString>{"&Help", "&Information", "&Rules", "-", "&About"}));

    // Items are found by object name across the whole window, so submenu items such as mnuquorv
    // are checked like mnuExit. Only the demo's own game item is checked, and every help item
    // except About starts disabled.
    const MenuRow rows[] = {
        {"mnuquorv", "&Quorvane", {}, true, false},
        {"mnupendr", "&Pendrova Demo", {}, true, true},
        {"mnuguess", "&Fennick 98", {}, true, false},
        {"mnuExit", "&Exit", QKeySequence(Qt::Key_F5), true, false},
        {"mnuClock", "&Clock", QKeySequence(Qt::CTRL | Qt::Key_C), true, false},
        {"mnuhelp", "&Help", QKeySequence(Qt::Key_F1), false, false},
        {"mnutitle", "&Information", QKeySequence(Qt::Key_F4), false, false},
        {"mnuRules", "&Rules", QKeySequence(Qt::CTRL | Qt::Key_R), false, false},
        {"mnuAbout", "&About", {}, true, false},
    };
    for (const auto& r : rows) {
        auto* item = demo->findChild<MenuItem*>(r.name);
        ASSERT_NE(item, nullptr) << r.name;
        EXPECT_EQ(item->action()->text(), r.caption) << r.name;
        // A row with an empty QKeySequence requires the item to have no shortcut at all.
        EXPECT_EQ(item->action()->shortcut(), r.shortcut) << r.name;
        EXPECT_EQ(item->enabled(), r.enabled) << r.name;
        EXPECT_EQ(item->checked(), r.checked) << r.name;
    }
}

// A plain TEST without the fixture: it makes its own scripted services and clears every default
// instance at both ends, so the demo never opens here.
TEST(DemoWindows, TheGuessingGameAndTheRulesWindowsAsDesigned) {
    ScriptedServicesScope s;
    resetDefaultInstances();
    frmguess& guess = DefaultInstance<frmguess>::get();
    guess.showForm();
    EXPECT_EQ(guess.windowTitle(), "Form1");
    EXPECT_EQ(guess.client()->size(), twSize(4680, 3195));
    EXPECT_TRUE(guess.windowFlags() & Qt::WindowMaximizeButtonHint);
    // findChildren walks all descendants, so the guessing window has no controls anywhere in its
    // client area.
    EXPECT_TRUE(guess.client()->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(guess.menuWidget(), nullptr);

    frmrules& rules = DefaultInstance<frmrules>::get();
    rules.showForm();
    EXPECT_EQ(rules.windowTitle(), "Form1");
    EXPECT_EQ(rules.client()->size(), twSize(8535, 4920));
    EXPECT_FALSE(rules.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(rules.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(rules.Picture1->geometry(), twRect(120, 120, 8295, 4695));
    // Label1 is a child of Picture1, so its rectangle is relative to the picture, not to the
    // client area.
    EXPECT_EQ(rules.Label1->parentWidget(), rules.Picture1);
    EXPECT_EQ(rules.Label1->geometry(), twRect(240, 120, 7935, 4455));
    EXPECT_EQ(rules.Label1->text(), "Rules");
    const QColor highlightText = systemColor(QPalette::HighlightedText);
    EXPECT_EQ(rules.Label1->palette().color(rules.Label1->backgroundRole()), highlightText);
    EXPECT_EQ(rules.Picture1->palette().color(rules.Picture1->backgroundRole()), highlightText);
    resetDefaultInstances();
}

}  // namespace
