// Starting a game from the name panel.
#include <memory>

#include "tablefixture.h"

namespace {

using StartGame = TableTest;

// Each row builds its own table, sets startingmoney to 300 and starts with OK or with the Start
// menu item. Empty names become the defaults, while names made only of spaces are kept as typed.
// The greeting uses the resulting player name.
TEST_F(StartGame, OkTurnsTheNamePanelIntoTheBettingSet) {
    const struct {
        const char* typedPlayer;
        const char* typedDealer;
        bool byMenu;
        const char* player;  // the box and the banner afterwards
        const char* dealer;
    } rows[] = {
        {"Player 1", "Dealer", false, "Player 1", "Dealer"},
        {"", "", false, "Player 1", "Dealer"},
        {" ", "  ", false, " ", "  "},
        {"Mira", "", true, "Mira", "Dealer"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typedPlayer);
        auto table = std::make_unique<frmMain>();
        table->load();
        table->showForm();
        QApplication::setActiveWindow(table.get());
        // The list is cleared just before starting, so the one expected box is the greeting from
        // this start.
        s->boxes.clear();
        table->startingmoney = 300;
        table->textp1->setText(row.typedPlayer);
        table->textd->setText(row.typedDealer);
        if (row.byMenu)
            table->mnustart->choose();
        else
            click(table->cmdOK);

        EXPECT_EQ(table->textp1->text(), row.player);
        EXPECT_EQ(table->textd->text(), row.dealer);
        EXPECT_EQ(table->pname, row.player);
        EXPECT_EQ(table->Labname->text(), row.player);
        // The banner always prefixes "Dealer: ", so an empty typed dealer shows "Dealer: Dealer".
        EXPECT_EQ(table->Labdname->text(), QStringLiteral("Dealer: ") + row.dealer);
        EXPECT_EQ(table->money, 300);
        // Money is the 300 set before starting, not the default 200, and winnings start at 0.
        EXPECT_EQ(table->labmoney->text(), "Money: $300, Winnings: $0");

        expectShownSet(*table, ControlSet::Betting);
        EXPECT_FALSE(table->fish1->isVisible());

        EXPECT_EQ(table->defaultButton(), table->cmdnewhand);
        EXPECT_TRUE(table->Textbet->hasFocus());
        EXPECT_TRUE(table->mnufinishgame->enabled());
        EXPECT_FALSE(table->mnustart->enabled());
        EXPECT_FALSE(table->mnustartingmoney->enabled());
        EXPECT_TRUE(table->mnucardbacks->enabled());
        for (MenuItem* item :
             {table->mnuFish, table->mnuroses, table->mnugraff, table->mnupalm, table->mnucastle})
            EXPECT_TRUE(item->enabled());
        EXPECT_TRUE(table->mnuFish->checked());

        ASSERT_EQ(s->boxes.size(), 1u);
        EXPECT_EQ(s->boxes[0].text, QStringLiteral("Good luck ") + row.player);
        EXPECT_EQ(s->boxes[0].title, "Quorvane");
        EXPECT_EQ(s->boxes[0].buttons, MsgButtons::OkOnly);
    }
}

TEST_F(StartGame, TheGreetingComesWhenTheBettingSetIsAlreadyUp) {
    bool betBoxShownAtGreeting = false;
    bool okHiddenAtGreeting = false;
    ScriptedServicesScope watched;
    // The hook runs when the greeting box is shown, so the flags capture the table at that moment:
    // the bet box already visible, OK hidden and card backs enabled.
    watched->onMessage = [&](const QString&) {
        betBoxShownAtGreeting = form->Textbet->isVisible();
        okHiddenAtGreeting = form->cmdOK->isHidden() && form->mnucardbacks->enabled();
    };
    click(form->cmdOK);
    EXPECT_TRUE(betBoxShownAtGreeting);
    EXPECT_TRUE(okHiddenAtGreeting);
}

}  // namespace
