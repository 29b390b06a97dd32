#include "platform/numtext.h"
#include "platform/services.h"
#include "table/frmmain.h"

// Sets the defaults when the window loads: the fish card backs, empty hand counters, the random
// generator seeded once for the whole run, a starting money of 200 without credit, and Ok as the
// button Enter presses.
void frmMain::Form_Load() {
    cardback = QStringLiteral("fish");
    p1total = 0;
    p1aces = 0;
    daces = 0;
    dtotal = 0;
    services().randomize();
    startingmoney = 200;
    creditlimit = 0;
    refreshSettingsLabel();
    mnufinishgame->setEnabled(false);
    setDefaultButton(cmdOK);
}

// "Money: $<bankroll>, <Winnings|Loses>: $<amount>", the amount measured against the starting
// money.
void frmMain::refreshMoneyLabel() {
    winloss = money - startingmoney;
    if (winloss < 0) {
        winlossword = QStringLiteral("Loses");
        winloss = -winloss;
    } else {
        winlossword = QStringLiteral("Winnings");
    }
    labmoney->setText(QStringLiteral("Money: $") + numtext::singleToText(money) +
                      QStringLiteral(", ") + winlossword + QStringLiteral(": $") +
                      numtext::singleToText(winloss));
}

// "Player Settings:  Starting Money: $<amount>     Credit limit: $<amount>", shown on the name
// panel.
void frmMain::refreshSettingsLabel() {
    labsettings->setText(QStringLiteral("Player Settings:  Starting Money: $") +
                         numtext::singleToText(startingmoney) +
                         QStringLiteral("     Credit limit: $") +
                         numtext::singleToText(creditlimit));
}
