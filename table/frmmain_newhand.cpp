#include "platform/numtext.h"
#include "platform/services.h"
#include "rules/moneyrules.h"
#include "table/cardbacks.h"

namespace {

// The bet box read by the program's number rules.
moneyrules::TypedBet readBet(const QString& text) {
    moneyrules::TypedBet typed;
    typed.numeric = numtext::isNumeric(text);
    if (!typed.numeric) return typed;
    typed.amount = numtext::toDouble(text);
    bool fits = false;
    const qint16 whole = numtext::toInteger16(typed.amount, &fits);
    if (fits) typed.whole = whole;
    return typed;
}

}  // namespace

// Refuses the typed bet: the message titled "Bet", then an empty, focused bet box.
void frmMain::refuseBet(const QString& message) {
    services().msgBox(message, MsgButtons::OkOnly, QStringLiteral("Bet"));
    Textbet->setText(QString());
    Textbet->setFocus();
}

// Starts a hand: the bankroll rules, the bet checks, the stake, then two cards to each side.
void frmMain::cmdnewhand_Click() {
    const moneyrules::BeforeBet before = moneyrules::beforeBet(money, Textbet->text());
    if (before.step != moneyrules::BankrollStep::None) {
        money = before.money;
        refreshMoneyLabel();
        if (before.step == moneyrules::BankrollStep::CheatBonus) return;
    }

    const moneyrules::BetCheck check = moneyrules::checkBet(readBet(Textbet->text()), money);
    if (!check.stake) {
        refuseBet(check.refusal);
        return;
    }
    bet = *check.stake;
    money -= bet;
    refreshMoneyLabel();

    p1total = 0;
    dtotal = 0;
    p1aces = 0;
    daces = 0;
    p1cardcount = 2;
    dcardcount = 2;
    p1card1 = p1card2 = p1card3 = p1card4 = p1card5 = 0;
    dcard1 = dcard2 = dcard3 = dcard4 = 0;
    clearcards();

    for (const CardBackBox& cover : cardBackDesign(cardback).covers) (this->*cover.box)->show();

    dealp1card1();
    dealdcard1();
    dealp1card2();
    dealdcard2();

    showControlSet(ControlSet::Playing);
    setDefaultButton(cmdhitme);
}
