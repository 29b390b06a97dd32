/*
 * Builds the menu bar and wires each item to its click handler; the rest of the game only enables,
 * disables and checks these items. The check marks set here match the defaults Form_Load stores:
 * fish backs, 200 starting money and no credit. cmdOK_Click and mnufinishgame_Click switch Start,
 * Finish Game, Starting Money and the card-back items on and off as a game begins and ends.
 */
#include <QMenuBar>
#include <utility>

#include "rules/handrules.h"
#include "table/cardbacks.h"

// The menu bar: Game and Options drop down, About is a command on the bar itself. Items that offer
// no action (credit limits, difficulty) stay disabled for the whole run.
void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menubar"));

    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    mnugamr = new MenuItem(game, "mnugamr");
    mnustart =
        new MenuItem(game, "mnustart", QStringLiteral("&Start"), [this] { mnustart_Click(); });
    // F2 runs the same handler as the menu item, which is also what the Ok button runs.
    mnustart->setShortcut(QKeySequence(Qt::Key_F2));
    mnufinishgame = new MenuItem(game, "mnufinishgame", QStringLiteral("&Finish Game"),
                                 [this] { mnufinishgame_Click(); });
    mnudash = new MenuItem(game, "mnudash", QStringLiteral("-"));
    mnuExit = new MenuItem(game, "mnuExit", QStringLiteral("E&xit"), [this] { mnuExit_Click(); });

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    mnuoptions = new MenuItem(options, "mnuoptions");

    QMenu* cardbacks = options->addMenu(QStringLiteral("&Card Backs"));
    mnucardbacks = new MenuItem(cardbacks, "mnucardbacks");
    // Each design's item is stored through its member pointer, and the lambda keeps a reference to
    // the table entry, so chooseDesign gets the very design that built the item.
    for (const CardBackDesign& design : kCardBackDesigns) {
        this->*design.item =
            new MenuItem(cardbacks, design.itemName, QString::fromLatin1(design.caption),
                         [this, &design] { chooseDesign(design); });
        // The items wait for a game; the design the window loads with is marked.
        (this->*design.item)->setEnabled(false);
    }
    (this->*kCardBackDesigns[FishBack].item)->setChecked(true);

    QMenu* starting = options->addMenu(QStringLiteral("&Starting Money"));
    mnustartingmoney = new MenuItem(starting, "mnustartingmoney");
    mnu100 = new MenuItem(starting, "mnu100", QStringLiteral("$&100"), [this] { mnu100_Click(); });
    mnu200 = new MenuItem(starting, "mnu200", QStringLiteral("$&200"), [this] { mnu200_Click(); });
    mnu300 = new MenuItem(starting, "mnu300", QStringLiteral("$&300"), [this] { mnu300_Click(); });
    mnucustom = new MenuItem(starting, "mnucustom", QStringLiteral("&Custom"),
                             [this] { mnucustom_Click(); });
    // Matches the 200 that Form_Load stores as startingmoney; chooseFixed and askCustom move the
    // mark later.
    mnu200->setChecked(true);

    QMenu* credit = options->addMenu(QStringLiteral("&Credit Limit"));
    mnucredit = new MenuItem(credit, "mnucredit");
    mnunocredit = new MenuItem(credit, "mnunocredit", QStringLiteral("&No credit"),
                               [this] { mnunocredit_Click(); });
    mnu50 = new MenuItem(credit, "mnu50", QStringLiteral("$&50"), [this] { mnu50_Click(); });
    mnu150 = new MenuItem(credit, "mnu150", QStringLiteral("$&150"), [this] { mnu150_Click(); });
    mnu250 = new MenuItem(credit, "mnu250", QStringLiteral("$&250"), [this] { mnu250_Click(); });
    mnucustomcredit = new MenuItem(credit, "mnucustomcredit", QStringLiteral("&Custom"),
                                   [this] { mnucustomcredit_Click(); });
    // These choices have handlers, but nothing in this code enables them again, so no click
    // reaches them.
    for (MenuItem* item : {mnunocredit, mnu50, mnu150, mnu250, mnucustomcredit})
        item->setEnabled(false);
    // Matches the zero credit limit Form_Load stores.
    mnunocredit->setChecked(true);

    // The dealer's play is fixed; these items only show the rule it follows, the one whose total
    // is the dealer's carrying the mark.
    QMenu* diff = options->addMenu(QStringLiteral("&Diffculty"));
    mnudiff = new MenuItem(diff, "mnudiff");
    mnusit15 = new MenuItem(diff, "mnusit15", QStringLiteral("Si&t on 15"));
    mnusit16 = new MenuItem(diff, "mnusit16", QStringLiteral("&Sit on 16"));
    mnusit17 = new MenuItem(diff, "mnusit17", QStringLiteral("S&it on 17"));
    const std::pair<MenuItem*, int> sitItems[] = {{mnusit15, 15}, {mnusit16, 16}, {mnusit17, 17}};
    for (const auto& [item, standsOn] : sitItems) {
        item->setEnabled(false);
        // If kDealerStandsOn is none of 15, 16 or 17, no item carries the mark.
        item->setChecked(standsOn == handrules::kDealerStandsOn);
    }

    mnuAbout =
        new MenuItem(bar, "mnuAbout", QStringLiteral("&About"), [this] { mnuAbout_Click(); });
}
