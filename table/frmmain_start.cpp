#include "platform/services.h"
#include "table/cardbacks.h"

// Starts a game: takes the names from the name panel, fills the bankroll with the starting money
// and turns the name panel into the betting set.
void frmMain::cmdOK_Click() {
    // Only an empty box takes the default name; blanks are a name like any other.
    if (textp1->text().isEmpty()) textp1->setText(QStringLiteral("Player 1"));
    if (textd->text().isEmpty()) textd->setText(QStringLiteral("Dealer"));
    pname = textp1->text();
    dname = textd->text();
    money = startingmoney;
    Labname->setText(pname);
    Labdname->setText(QStringLiteral("Dealer: ") + dname);

    for (const CardBackDesign& design : kCardBackDesigns) (this->*design.item)->setEnabled(true);
    setDefaultButton(cmdnewhand);
    mnufinishgame->setEnabled(true);
    mnustartingmoney->setEnabled(false);
    mnustart->setEnabled(false);

    // The money label's text is written before the label shows.
    refreshMoneyLabel();
    showControlSet(ControlSet::Betting);
    Textbet->setFocus();

    mnucardbacks->setEnabled(true);
    services().msgBox(QStringLiteral("Good luck ") + pname, MsgButtons::OkOnly,
                      QStringLiteral("Quorvane"));
}

// Game > Start (F2): the same as the Ok button.
void frmMain::mnustart_Click() { cmdOK_Click(); }
