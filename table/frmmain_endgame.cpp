#include "platform/numtext.h"
#include "platform/services.h"
#include "rules/handrules.h"
#include "table/cardbacks.h"

// Finish Game: judges the game, offers to quit, and otherwise takes the table back to the name
// panel for a new game. Chosen during a hand, the hand ends unplayed and its stake stays lost.
void frmMain::mnufinishgame_Click() {
    winloss = money - startingmoney;
    const handrules::GameSummary summary = handrules::gameSummary(winloss);
    services().msgBox(summary.lead + numtext::singleToText(summary.amount) + summary.verdict,
                      MsgButtons::OkOnly, QStringLiteral("Finished Game"));
    if (services().msgBox(QStringLiteral("Do you want to Quit?"), MsgButtons::YesNo,
                          QStringLiteral("Quit?")) == MsgAnswer::Yes)
        services().endProgram();

    clearcards();
    cmdhitme->hide();
    cmdsit->hide();

    mnufinishgame->setEnabled(false);
    mnustartingmoney->setEnabled(true);
    mnucredit->setEnabled(true);
    mnustart->setEnabled(true);

    for (QWidget* w : {static_cast<QWidget*>(Textbet), static_cast<QWidget*>(labplacebet),
                       static_cast<QWidget*>(labmoney), static_cast<QWidget*>(Labname),
                       static_cast<QWidget*>(Labdname), static_cast<QWidget*>(cmdnewhand)})
        w->hide();

    // No card back stays on the table: the covers of a hand in play and the deck picture. Only
    // the chosen design's can be showing; all of them are put away.
    for (const CardBackDesign& design : kCardBackDesigns) {
        for (PictureBox* frmMain::*cover : design.covers) (this->*cover)->hide();
        (this->*design.deck)->hide();
    }

    for (QWidget* w : {static_cast<QWidget*>(labsettings), static_cast<QWidget*>(cmdOK),
                       static_cast<QWidget*>(labp1name), static_cast<QWidget*>(labdealername),
                       static_cast<QWidget*>(picStart1), static_cast<QWidget*>(picStart2),
                       static_cast<QWidget*>(textp1), static_cast<QWidget*>(textd)})
        w->show();

    // The design can only be changed while a game runs. The default-button role stays where it
    // is; Ok keeps its cancel role.
    mnucardbacks->setEnabled(false);
}

// Game > Exit: ends the program once the player confirms; No leaves everything as it was.
void frmMain::mnuExit_Click() {
    if (services().msgBox(QStringLiteral("Are you sure you want to Quit?"), MsgButtons::YesNo,
                          QStringLiteral("Quit?")) == MsgAnswer::Yes)
        services().endProgram();
}
