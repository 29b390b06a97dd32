#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "assets/assets.h"
#include "platform/twips.h"
#include "rules/cards.h"
#include "support/scriptedservices.h"
#include "table/frmabout.h"
#include "table/frmmain.h"
#include "table/frmsplash.h"
#include "table/module1.h"
#include "tablefixture.h"

namespace {

// Records when each top-level window is shown or hidden.
class WindowTrace : public QObject {
  public:
    std::vector<QString> events;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isWindow() && !w->objectName().isEmpty() &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            events.push_back(w->objectName() +
                             (event->type() == QEvent::Show ? " shown" : " hidden"));
        return false;
    }
};

TEST(Startup, TheSplashShowsWhileTheTableLoadsThenTheTableShows) {
    ScriptedServicesScope s;
    WindowTrace trace;
    qApp->installEventFilter(&trace);
    Main();
    qApp->removeEventFilter(&trace);

    ASSERT_NE(mainform, nullptr);
    const std::vector<QString> expected = {"frmSplash shown", "frmSplash hidden", "frmMain shown"};
    EXPECT_EQ(trace.events, expected);
    EXPECT_TRUE(mainform->isVisible());
    EXPECT_TRUE(mainform->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(s->randomizeCalls, 1);  // the table's load seeded the generator
    EXPECT_EQ(DefaultInstance<frmSplash>::peek(), nullptr);
    // The table in mainform is not the class's default instance.
    EXPECT_EQ(DefaultInstance<frmMain>::peek(), nullptr);
    delete mainform;
    mainform = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Startup, TheSplashIsCentredWithoutTitleBarAndShowsItsTitle) {
    ScriptedServicesScope s;
    frmSplash& splash = DefaultInstance<frmSplash>::get();
    splash.showForm();
    EXPECT_EQ(splash.client()->size(), QSize(497, 281));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.lblProductName->text(), "Quorvane");
    EXPECT_EQ(splash.Label1->text(), "Presents");
    EXPECT_EQ(splash.lblVersion->text(), "Version 1.2");
    EXPECT_EQ(splash.frameGeometry().center(),
              QGuiApplication::primaryScreen()->availableGeometry().center());
    DefaultInstance<frmSplash>::reset();
}

using NamePanel = TableTest;

// The three control sets, each with the deck picture of the fish design the window starts with.
TEST_F(NamePanel, TheControlSetsHoldTheirControls) {
    const auto names = [this](ControlSet set) {
        QStringList out;
        for (QWidget* w : form->controlSet(set)) out << w->objectName();
        out.sort();
        return out;
    };
    // clang-format off
    EXPECT_EQ(names(ControlSet::NamePanel), QStringList({"cmdOK", "labdealername", "labp1name", "labsettings", "picStart1", "picStart2", "textd", "textp1"}));
    EXPECT_EQ(names(ControlSet::Betting), QStringList({"Labdname", "Labname", "Textbet", "cmdnewhand", "labmoney", "labplacebet", "p1fish"}));
    EXPECT_EQ(names(ControlSet::Playing), QStringList({"Labdname", "Labname", "cmdhitme", "cmdsit", "labmoney", "p1fish"}));
    // clang-format on
}

TEST_F(NamePanel, AtStartOnlyTheNamePanelAndTheStatusBarShow) {
    std::vector<QWidget*> shown = form->controlSet(ControlSet::NamePanel);
    shown.push_back(form->sbStatusBar);
    for (QWidget* w : form->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_EQ(w->isVisible(), std::find(shown.begin(), shown.end(), w) != shown.end())
            << w->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), form->textp1);
    EXPECT_EQ(form->defaultButton(), form->cmdOK);
    EXPECT_EQ(form->cancelButton(), form->cmdOK);
    EXPECT_EQ(form->textp1->text(), "Player 1");
    EXPECT_EQ(form->textd->text(), "Dealer");
    EXPECT_EQ(form->labsettings->text(),
              "Player Settings:  Starting Money: $200     Credit limit: $0");
    EXPECT_EQ(form->windowTitle(), "Quorvane");
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
}

struct GeometryRow {
    const char* name;
    int left, top, width, height;
};

TEST_F(NamePanel, EveryControlLiesAtItsPlace) {
    const GeometryRow rows[] = {
        // clang-format off
        {"castle2", 4080, 3720, 1215, 1575},
        {"castle1", 2760, 3720, 1215, 1575},
        {"p1castle", 240, 4200, 1215, 1575},
        {"palm2", 4080, 3720, 1215, 1575},
        {"palm1", 2760, 3720, 1215, 1575},
        {"p1palm", 240, 4200, 1215, 1575},
        {"graff2", 4080, 3720, 1215, 1575},
        {"graff1", 2760, 3720, 1215, 1575},
        {"p1graff", 240, 4200, 1215, 1575},
        {"Textbet", 6480, 2520, 1455, 375},
        {"cmdsit", 6600, 2400, 1335, 495},
        {"cmdhitme", 5040, 2400, 1335, 495},
        {"cmdnewhand", 3480, 2400, 1335, 495},
        {"fish2", 4080, 3720, 1215, 1575},
        {"p1rose", 240, 4200, 1215, 1575},
        {"p1fish", 240, 4200, 1215, 1575},
        {"rose2", 4080, 3720, 1215, 1575},
        {"rose1", 2760, 3720, 1215, 1575},
        {"fish1", 2760, 3720, 1215, 1575},
        {"asp", 240, 4200, 1215, 1575},
        {"s10", 240, 4200, 1215, 1575},
        {"picStart1", 360, 1440, 1215, 1515},
        {"picStart2", 1680, 2160, 1185, 1530},
        {"cmdOK", 2280, 1440, 735, 375},
        {"textd", 1440, 960, 1575, 375},
        {"textp1", 1440, 360, 1575, 375},
        {"labplacebet", 5040, 2520, 1335, 375},
        {"labmoney", 5280, 0, 4095, 735},
        {"Labdname", 600, 3120, 7815, 495},
        {"Labname", 600, 120, 4575, 375},
        {"labsettings", 120, 0, 4095, 255},
        {"labinputbox", 240, 3240, 1335, 735},
        {"labdealername", 360, 960, 975, 255},
        {"labp1name", 360, 480, 1095, 255},
        // clang-format on
    };
    for (const auto& r : rows) {
        QWidget* w = form->client()->findChild<QWidget*>(r.name);
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(w->geometry(), twRect(r.left, r.top, r.width, r.height)) << r.name;
    }
    // The status bar runs along the bottom edge over the full width, whatever the window's size.
    const QWidget* c = form->client();
    EXPECT_EQ(form->sbStatusBar->geometry(), QRect(0, c->height() - 18, c->width(), 18));
    EXPECT_EQ(form->sbStatusBar->panel(0)->text(), "Status");
    EXPECT_EQ(form->sbStatusBar->panel(2)->text(), "15:04:05");
}

TEST_F(NamePanel, CoversLieAboveFacesAndLabelsBeneathEverything) {
    QWidget* c = form->client();
    const auto children = c->children();
    const auto depth = [&](const char* name) {
        return children.indexOf(c->findChild<QWidget*>(name));  // later child = higher
    };
    EXPECT_GT(depth("fish1"), depth("asp"));
    EXPECT_GT(depth("castle1"), depth("rose1"));
    EXPECT_GT(depth("p1castle"), depth("p1palm"));
    EXPECT_GT(depth("p1palm"), depth("p1graff"));
    EXPECT_GT(depth("p1graff"), depth("p1rose"));
    EXPECT_GT(depth("p1rose"), depth("p1fish"));
    EXPECT_GT(depth("rose1"), depth("fish1"));  // slot 1: ... roses, then fish at the bottom
    EXPECT_GT(depth("fish2"), depth("rose2"));  // slot 2: ... fish, then roses at the bottom
    EXPECT_GT(depth("js"), depth("s10"));
    EXPECT_GT(depth("labp1name"), -1);
    for (QLabel* label : c->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_LT(children.indexOf(label), depth("s10")) << label->objectName().toStdString();
}

TEST_F(NamePanel, EveryPictureHasItsBitmap) {
    for (int n = 1; n <= 52; ++n) EXPECT_FALSE(form->face(n)->picture().isNull()) << n;
    EXPECT_EQ(form->asp->picture().size(), QSize(80, 103));
    EXPECT_EQ(form->s10->picture().size(), QSize(85, 109));
    EXPECT_EQ(form->picStart2->picture().toImage(), form->jc->picture().toImage());
    // Each card-back design's deck picture and its two covers show the same picture of its size.
    const struct {
        PictureBox *deck, *cover1, *cover2;
        QSize size;
    } backs[] = {
        {form->p1fish, form->fish1, form->fish2, {81, 102}},
        {form->p1rose, form->rose1, form->rose2, {78, 102}},
        {form->p1graff, form->graff1, form->graff2, {77, 101}},
        {form->p1palm, form->palm1, form->palm2, {77, 101}},
        {form->p1castle, form->castle1, form->castle2, {77, 101}},
    };
    for (const auto& b : backs) {
        SCOPED_TRACE(b.deck->objectName().toStdString());
        EXPECT_EQ(b.deck->picture().size(), b.size);
        EXPECT_EQ(b.cover1->picture().toImage(), b.deck->picture().toImage());
        EXPECT_EQ(b.cover2->picture().toImage(), b.deck->picture().toImage());
    }
}

// What a player sees of each card face, wherever it is shown (the card slots, the name panel's
// start pictures, the splash): the whole card, its frame ending it on the right and at the bottom,
// never a card cut off by the box's edge, and beyond the frame only the box's own back colour,
// never the light grey from beyond the card's corners.
TEST_F(NamePanel, EveryCardShowsWholeInsideItsBox) {
    QStringList faces;
    for (int n = 1; n <= 52; ++n) faces << cardName(n);
    std::vector<PictureBox*> boxes;
    for (QWidget* window : {static_cast<QWidget*>(form.get()),
                            static_cast<QWidget*>(&DefaultInstance<frmSplash>::get())})
        for (PictureBox* box : window->findChildren<PictureBox*>())
            if (faces.contains(box->pictureName())) boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 56u);  // 52 faces, 2 start pictures, 2 on the splash

    const QRgb cornerGrey = qRgb(192, 192, 192);
    const auto dark = [](QRgb c) { return qGray(c) < 96; };
    for (PictureBox* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString() + " showing " +
                     box->pictureName().toStdString());
        ASSERT_NE(box->palette().color(box->backgroundRole()).rgb(), cornerGrey);
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The frame's right-most column and lowest row, along the middle of the card.
        int right = -1, bottom = -1;
        for (int x = 0; x < shown.width(); ++x)
            if (dark(shown.pixel(x, shown.height() / 2))) right = x;
        for (int y = 0; y < shown.height(); ++y)
            if (dark(shown.pixel(right / 2, y))) bottom = y;
        ASSERT_GT(right, 20);
        ASSERT_GT(bottom, 20);
        // Both are frame line along the straight part between the rounded corners.
        int lightInColumn = 0, lightInRow = 0;
        for (int y = 8; y < bottom - 8; ++y) lightInColumn += !dark(shown.pixel(right, y));
        for (int x = 8; x < right - 8; ++x) lightInRow += !dark(shown.pixel(x, bottom));
        EXPECT_EQ(lightInColumn, 0) << "the right edge at column " << right << " is cut";
        EXPECT_EQ(lightInRow, 0) << "the bottom edge at row " << bottom << " is cut";
        int greyBeyond = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                greyBeyond += (x > right || y > bottom) && shown.pixel(x, y) == cornerGrey;
        EXPECT_EQ(greyBeyond, 0) << "grey beyond the frame";
    }
    DefaultInstance<frmSplash>::get().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// At start only the pictures on show are made; a dealt card's face is made as it is drawn, and
// every box showing a picture shares the one pixmap of its name.
TEST_F(NamePanel, PicturesAreMadeAsTheyComeOnShowAndShared) {
    std::vector<PictureBox*> hidden = covers();
    for (PictureBox* deck : decks()) hidden.push_back(deck);
    for (int n = 1; n <= 52; ++n) hidden.push_back(form->face(n));
    for (PictureBox* box : hidden)
        EXPECT_FALSE(box->pictureLoaded()) << box->objectName().toStdString();
    EXPECT_TRUE(form->picStart1->pictureLoaded());
    EXPECT_TRUE(form->picStart2->pictureLoaded());

    click(form->cmdOK);
    s->queueCards({5, 9, 13, 17});
    form->Textbet->setText(QStringLiteral("10"));
    click(form->cmdnewhand);
    QApplication::processEvents();
    for (PictureBox* box :
         {form->face(5), form->face(13), form->fish1, form->fish2, form->p1fish}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(box->isVisible());
        EXPECT_TRUE(box->pictureLoaded());
        EXPECT_EQ(box->picture().cacheKey(), assets::pixmap(box->pictureName()).cacheKey());
    }
    EXPECT_EQ(form->face(5)->pictureName(), cardName(5));
    EXPECT_EQ(form->fish1->pictureName(), "fish");
    for (int n : {1, 2, 3, 4, 52}) EXPECT_FALSE(form->face(n)->pictureLoaded()) << n;
}

struct MenuRow {
    const char* name;
    const char* caption;
    bool enabled;
    bool checked;
};

TEST_F(NamePanel, TheMenusOpenInTheirStartingStates) {
    const MenuRow rows[] = {
        {"mnustart", "&Start", true, false},
        {"mnufinishgame", "&Finish Game", false, false},
        {"mnuExit", "E&xit", true, false},
        {"mnucardbacks", "&Card Backs", true, false},
        {"mnuFish", "&Fish", false, true},
        {"mnuroses", "&Roses", false, false},
        {"mnugraff", "&Graffiti", false, false},
        {"mnupalm", "&Palm Tree", false, false},
        {"mnucastle", "&Castle", false, false},
        {"mnustartingmoney", "&Starting Money", true, false},
        {"mnu100", "$&100", true, false},
        {"mnu200", "$&200", true, true},
        {"mnu300", "$&300", true, false},
        {"mnucustom", "&Custom", true, false},
        {"mnucredit", "&Credit Limit", true, false},
        {"mnunocredit", "&No credit", false, true},
        {"mnu50", "$&50", false, false},
        {"mnu150", "$&150", false, false},
        {"mnu250", "$&250", false, false},
        {"mnucustomcredit", "&Custom", false, false},
        {"mnudiff", "&Diffculty", true, false},
        {"mnusit15", "Si&t on 15", false, false},
        {"mnusit16", "&Sit on 16", false, true},
        {"mnusit17", "S&it on 17", false, false},
        {"mnuAbout", "&About", true, false},
    };
    for (const auto& r : rows) {
        auto* item = form->findChild<MenuItem*>(r.name);
        ASSERT_NE(item, nullptr) << r.name;
        EXPECT_EQ(item->action()->text(), r.caption) << r.name;
        EXPECT_EQ(item->enabled(), r.enabled) << r.name;
        EXPECT_EQ(item->checked(), r.checked) << r.name;
    }
    EXPECT_EQ(form->mnustart->action()->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(form->mnudash->action()->isSeparator());
    const auto top = form->menuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), "&Game");
    EXPECT_EQ(top[1]->text(), "&Options");
    EXPECT_EQ(top[2]->text(), "&About");
}

TEST_F(NamePanel, EnterAndEscapeOnAHiddenRoleHolderDoNothing) {
    int presses = 0;
    QObject::connect(form->cmdOK, &QPushButton::clicked, [&] { ++presses; });
    form->cmdOK->hide();
    QTest::keyClick(form->textp1, Qt::Key_Return);
    QTest::keyClick(form->textp1, Qt::Key_Escape);
    EXPECT_EQ(presses, 0);
    form->cmdOK->show();
    QTest::keyClick(form->textp1, Qt::Key_Escape);
    EXPECT_EQ(presses, 1);
}

}  // namespace

namespace {

using TableAbout = TableTest;

// The About item opens the one About dialog without waiting, during a hand too.
TEST_F(TableAbout, TheAboutItemOpensTheOneDialogAtAnyTime) {
    form->cmdOK_Click();
    form->Textbet->setText("10");
    form->cmdnewhand_Click();
    ASSERT_TRUE(form->cmdhitme->isVisible());

    form->mnuAbout->choose();
    frmAbout* about = DefaultInstance<frmAbout>::peek();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    form->mnuAbout->choose();
    EXPECT_EQ(DefaultInstance<frmAbout>::peek(), about);
    // The hand goes on behind it.
    EXPECT_TRUE(form->cmdhitme->isVisible());
    DefaultInstance<frmAbout>::reset();
}

// Closing the table window by the window system's close command leaves an open About dialog up and
// usable and the program running; the program ends once the dialog closes as well. While the
// table shows, the dialog is owned by it (so it has no taskbar button of its own).
TEST_F(TableAbout, ClosingTheTableLeavesAboutOpenUntilItClosesToo) {
    form->mnuAbout->choose();
    frmAbout* about = DefaultInstance<frmAbout>::peek();
    ASSERT_NE(about, nullptr);
    ASSERT_NE(about->windowHandle(), nullptr);
    EXPECT_EQ(about->windowHandle()->transientParent(), form->windowHandle());

    bool runningAfterTable = false, aboutShown = false, timedOut = false;
    QObject timers;  // takes the timers still waiting with it when the test ends
    QTimer::singleShot(0, &timers, [&] {
        form->close();
        // The event loop would have ended by now had the table been taken for the last window.
        QTimer::singleShot(200, &timers, [&] {
            runningAfterTable = true;
            aboutShown = about->isVisible() && !form->isVisible();
            QTest::keyClick(about->cmdOK, Qt::Key_Escape);
        });
    });
    QTimer::singleShot(5000, &timers, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    const int result = QCoreApplication::exec();
    EXPECT_TRUE(runningAfterTable) << "the program ended with the table window";
    EXPECT_TRUE(aboutShown);
    EXPECT_FALSE(timedOut) << "the program ran on after the dialog closed";
    EXPECT_EQ(result, 0);
}

}  // namespace
