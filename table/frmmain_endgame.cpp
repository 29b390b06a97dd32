#include "platform/numtext.h"
#include "platform/services.h"
#include "rules/handrules.h"
#include "table/frmmain.h"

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

    // Nothing of the game stays on the table: the cards, the covers of a hand in play, every
    // control of the betting and playing sets and the deck picture, whatever the design.
    clearcards();
    hideCovers();
    showControlSet(ControlSet::NamePanel);

    mnufinishgame->setEnabled(false);
    mnustartingmoney->setEnabled(true);
    mnucredit->setEnabled(true);
    mnustart->setEnabled(true);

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
