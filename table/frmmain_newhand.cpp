#include <array>

#include "platform/numtext.h"
#include "platform/services.h"
#include "table/frmmain.h"

namespace {

constexpr float kBankrollCeiling = 15000;
constexpr float kBankrollAfterCeiling = 1000;
constexpr float kCheatBonus = 200;
constexpr double kSmallestBet = 1;

// The covers New Hand puts over the dealer's first two slots, by design name, in the order they
// are shown. Any name not listed gets the palm tree's.
struct CoverPair {
    const char* cardback;
    PictureBox* frmMain::*first;
    PictureBox* frmMain::*second;
};
const std::array<CoverPair, 4> kCovers = {{
    {"fish", &frmMain::fish2, &frmMain::fish1},
    {"roses", &frmMain::rose1, &frmMain::rose2},
    {"graff", &frmMain::graff1, &frmMain::graff2},
    {"castle", &frmMain::castle1, &frmMain::castle2},
}};
const CoverPair kPalmCovers = {"palm", &frmMain::palm1, &frmMain::palm2};

void showCovers(frmMain& f) {
    const CoverPair* pair = &kPalmCovers;
    for (const CoverPair& p : kCovers)
        if (f.cardback == QLatin1String(p.cardback)) {
            pair = &p;
            break;
        }
    (f.*pair->first)->show();
    (f.*pair->second)->show();
}

// Refuses the typed bet: the message titled "Bet", then an empty, focused bet box.
void refuseBet(frmMain& f, const char* message) {
    services().msgBox(QString::fromLatin1(message), MsgButtons::OkOnly, QStringLiteral("Bet"));
    f.Textbet->setText(QString());
    f.Textbet->setFocus();
}

}  // namespace

// Starts a hand: the bankroll rules, the bet checks, the stake, then two cards to each side.
void frmMain::cmdnewhand_Click() {
    if (money >= kBankrollCeiling) {
        // A bankroll this large is set back without a word; the cheat word is not looked at.
        money = kBankrollAfterCeiling;
        refreshMoneyLabel();
    } else if (Textbet->text() == QLatin1String("QXV")) {
        money += kCheatBonus;
        refreshMoneyLabel();
        return;
    }

    // Every check and the stake read the bet box by the same rule.
    const QString typed = Textbet->text();
    if (!numtext::isNumeric(typed)) {
        refuseBet(*this, "You must enter a bet");
        return;
    }
    const double amount = numtext::toDouble(typed);
    if (static_cast<double>(money) - amount < 0) {
        refuseBet(*this, "You dont have that much money");
        return;
    }
    if (amount < kSmallestBet) {
        refuseBet(*this, "Your bet must be greater than 0");
        return;
    }
    bool fits = false;
    const qint16 stake = numtext::toInteger16(amount, &fits);
    if (!fits) {
        // Cannot happen while the bankroll stays below the ceiling; refused as too large a bet.
        refuseBet(*this, "You dont have that much money");
        return;
    }
    bet = stake;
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

    showCovers(*this);

    dealp1card1();
    dealdcard1();
    dealp1card2();
    dealdcard2();

    cmdhitme->show();
    cmdsit->show();
    cmdnewhand->hide();
    Textbet->hide();
    labplacebet->hide();
    setDefaultButton(cmdhitme);
}
