#include <QMenuBar>

#include "boarddemo/pendrova.h"

// The menu bar: Game (with the Games submenu and Exit), Options (the clock) and Help. The Help,
// Information and Rules items offer nothing in the demo and stay disabled for the whole run.
void Pendrova::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menubar"));

    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    mnuFile = new MenuItem(game, "mnuFile");
    QMenu* games = game->addMenu(QStringLiteral("&Games"));
    mnugames = new MenuItem(games, "mnugames");
    mnuquorv =
        new MenuItem(games, "mnuquorv", QStringLiteral("&Quorvane"), [this] { mnuquorv_Click(); });
    // The demo itself: ticked, and choosing it does nothing.
    mnupendr = new MenuItem(games, "mnupendr", QStringLiteral("&Pendrova Demo"));
    mnupendr->setChecked(true);
    mnuguess = new MenuItem(games, "mnuguess", QStringLiteral("&Fennick 98"),
                            [this] { mnuguess_Click(); });
    mnudash2 = new MenuItem(game, "mnudash2", QStringLiteral("-"));
    mnuExit = new MenuItem(game, "mnuExit", QStringLiteral("&Exit"), [this] { mnuExit_Click(); });
    mnuExit->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    mnuoptions = new MenuItem(options, "mnuoptions");
    mnuClock =
        new MenuItem(options, "mnuClock", QStringLiteral("&Clock"), [this] { mnuClock_Click(); });
    mnuClock->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    mnuHelps = new MenuItem(help, "mnuHelps");
    mnuhelp = new MenuItem(help, "mnuhelp", QStringLiteral("&Help"));
    mnuhelp->setShortcut(QKeySequence(Qt::Key_F1));
    mnutitle = new MenuItem(help, "mnutitle", QStringLiteral("&Information"));
    mnutitle->setShortcut(QKeySequence(Qt::Key_F4));
    mnuRules = new MenuItem(help, "mnuRules", QStringLiteral("&Rules"));
    mnuRules->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    for (MenuItem* item : {mnuhelp, mnutitle, mnuRules}) item->setEnabled(false);
    mnudash1 = new MenuItem(help, "mnudash1", QStringLiteral("-"));
    mnuAbout =
        new MenuItem(help, "mnuAbout", QStringLiteral("&About"), [this] { mnuAbout_Click(); });
}
