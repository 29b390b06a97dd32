#include "platform/services.h"
#include "rules/handrules.h"
#include "rules/moneyrules.h"
#include "table/cardbacks.h"

// Takes the covers off the dealer's first two cards: all ten, whichever design is chosen.
void frmMain::hideCovers() {
    for (const CardBackDesign& design : kCardBackDesigns)
        for (const CardBackBox& cover : design.covers) (this->*cover.box)->hide();
}

// A won hand pays the stake back and as much again, after the player has closed the box.
void frmMain::payWin() {
    money += moneyrules::payout(bet);
    refreshMoneyLabel();
}

// Ends the game when a hand has left the bankroll below one dollar; exactly 1 plays on.
void frmMain::outOfMoneyTest() {
    if (moneyrules::outOfMoney(money)) {
        services().msgBox(QStringLiteral("You ran out of money"), MsgButtons::OkOnly,
                          QStringLiteral("Out of Money"));
        mnufinishgame_Click();
    }
}

// The dealer plays out its hand by its own rule until it stands.
void frmMain::dealerPlays() {
    for (;;) {
        switch (handrules::dealerMove(daces, dtotal, dcardcount)) {
            case handrules::DealerMove::ValueAcesAndStand:
                dtotal = static_cast<qint16>(dtotal + handrules::aceValue(daces, dtotal));
                daces = 0;
                return;
            case handrules::DealerMove::Stand:
                return;
            case handrules::DealerMove::DrawThird:
                dealdcard3();
                dcardcount = 3;
                break;
            case handrules::DealerMove::DrawFourth:
                dealdcard4();
                dcardcount = 4;
                break;
        }
    }
}

// Hit Me: the player's next card, up to five; only the cards other than aces can bust here.
void frmMain::cmdhitme_Click() {
    p1cardcount = static_cast<qint16>(p1cardcount + 1);
    if (p1cardcount == 3)
        dealp1card3();
    else if (p1cardcount == 4)
        dealp1card4();
    else if (p1cardcount == 5)
        dealp1card5();
    // With five cards the player can only sit.
    if (p1cardcount >= 5) cmdhitme->hide();

    if (p1total > handrules::kLimit) {
        // The dealer's cards show while the bust is announced; the stake is already gone.
        hideCovers();
        services().msgBox(QStringLiteral("Your Bust."), MsgButtons::OkOnly,
                          QStringLiteral("Bust!"));
        showControlSet(ControlSet::Betting);
        setDefaultButton(cmdnewhand);
        Textbet->setFocus();
        clearcards();
        outOfMoneyTest();
    }
}

// Sit: the player stands. The aces are valued, a bust ends the hand, five cards win outright,
// otherwise the dealer plays and the bet is settled.
void frmMain::cmdsit_Click() {
    p1total = static_cast<qint16>(p1total + handrules::aceValue(p1aces, p1total));

    const bool bust = p1total > handrules::kLimit;
    if (bust) {
        // Announced while the dealer's cards are still covered.
        services().msgBox(QStringLiteral("Your Bust"), MsgButtons::OkOnly, QStringLiteral("Bust!"));
        clearcards();
    }

    // The player's turn is over: back to the betting set, the dealer's cards uncovered. After a
    // bust the bet box takes the focus for the next bet.
    setDefaultButton(cmdnewhand);
    showControlSet(ControlSet::Betting);
    if (bust) Textbet->setFocus();
    hideCovers();

    if (!bust) {
        if (p1cardcount == 5 && p1total <= handrules::kLimit) {
            services().msgBox(QStringLiteral("5 cards under 21, you win"), MsgButtons::OkOnly,
                              QStringLiteral("You Win!"));
            payWin();
            return;
        }
        dealerPlays();
        settlehand();
    }
    outOfMoneyTest();
}

// Settles a played-out hand: a win pays twice the stake once the box is closed; a loss pays
// nothing and leaves the money label as it is.
void frmMain::settlehand() {
    const handrules::Settlement result = handrules::settle(p1total, dtotal);
    services().msgBox(result.text, MsgButtons::OkOnly, result.title);
    if (result.playerWins) payWin();
}
