/*
 * Drives the table's New Hand button from a fixture that has already pressed OK, and checks which
 * typed bets are refused with a message box and which are taken. Each case sets the bankroll, puts
 * text in the bet box and clicks New Hand, then reads the recorded boxes, the money fields and the
 * visible controls. A refused bet must leave money, bet and cards untouched. An accepted bet takes
 * the queued cards alternately for player and dealer and moves to the playing set. Rows that each
 * need a fresh betting set rebuild the form with restart.
 */
#include <QLocale>
#include <functional>

#include "support/localescope.h"
#include "tablefixture.h"

namespace {

// ---- New Hand ----

const char* const kMustBet = "You must enter a bet";
// These are compared for exact equality with the shown box text, so their wording must match the
// table's messages character for character.
const char* const kTooMuch = "You dont have that much money";
const char* const kAboveZero = "Your bet must be greater than 0";

// A table in the betting set of a running game, with no box shown yet.
class NewHand : public TableTest {
  protected:
    // The base setup runs first so the form exists, then OK is pressed so every test begins in the
    // betting set.
    void SetUp() override {
        TableTest::SetUp();
        startGame();
    }
    // A fresh table started afresh, for cases that each need the betting set.
    void restart() {
        // The old form is destroyed once the new one is assigned, so money, bet and dealt cards
        // from an earlier row cannot carry over.
        form = std::make_unique<frmMain>();
        form->load();
        form->showForm();
        // The window must be active for the bet box to report focus after a refused bet.
        QApplication::setActiveWindow(form.get());
        startGame();
    }
    void startGame() {
        click(form->cmdOK);
        // Pressing OK shows the greeting box, which is cleared here so a test's box count starts
        // at zero.
        s->boxes.clear();
    }
    void press(const QString& typed) {
        // The text is set directly rather than typed, so strings with control characters or
        // newlines reach the handler unchanged.
        form->Textbet->setText(typed);
        click(form->cmdnewhand);
    }
    // The betting set is up and no card or cover is on the table.
    void expectBettingSetWithoutCards() {
        expectBettingSet();
        // Faces are numbered 1 to 52, and none may show while only the betting set is up.
        for (int n = 1; n <= 52; ++n) EXPECT_FALSE(form->face(n)->isVisible()) << n;
    }
};

TEST_F(NewHand, ARefusedBetLeavesTheBankrollAndEmptiesAndFocusesTheBetBox) {
    // A 1 followed by 999 zeros is far beyond float range and is refused like 1e400.
    const QString thousandDigits = QStringLiteral("1") + QString(999, QLatin1Char('0'));
    const struct {
        float money;
        QString typed;
        const char* message;
    } rows[] = {
        // clang-format off
        {200, "", kMustBet},
        {200, "   ", kMustBet},
        {200, "ten", kMustBet},
        {200, "qxv", kMustBet},
        {200, " QXV", kMustBet},
        {200, "QXV ", kMustBet},
        {200, "Q X V", kMustBet},
        {200, "1e400", kMustBet},
        {200, "nan", kMustBet},
        {200, "inf", kMustBet},
        {200, "-inf", kMustBet},
        {200, thousandDigits, kMustBet},
        {200, QStringLiteral("5\a"), kMustBet},
        {200, QStringLiteral("5\n"), kMustBet},
        {200, QStringLiteral("\x01" "10"), kMustBet},
        {200, "10 10", kMustBet},
        {200, "40000", kTooMuch},
        {14999, "40000", kTooMuch},
        {200, "201", kTooMuch},
        {200, "200.01", kTooMuch},
        {200, "1e3", kTooMuch},
        {200, "0", kAboveZero},
        {200, "-5", kAboveZero},
        {200, "0.5", kAboveZero},
        {200, "0.99", kAboveZero},
        {200, "-40000", kAboveZero},
        // clang-format on
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(qPrintable(row.typed.left(20)));
        form->money = row.money;
        // All rows share one form, so the list is cleared each time to prove that this press alone
        // shows exactly one box.
        s->boxes.clear();
        press(row.typed);
        ASSERT_EQ(s->boxes.size(), 1u);
        EXPECT_EQ(s->boxes[0].text, row.message);
        EXPECT_EQ(s->boxes[0].title, "Bet");
        EXPECT_EQ(s->boxes[0].buttons, MsgButtons::OkOnly);
        // Money must equal exactly what was set, since a refused bet takes nothing. The 14999 row
        // shows that a bankroll just under the 15000 reset point stays as it is.
        EXPECT_EQ(form->money, row.money);
        EXPECT_EQ(form->bet, 0);
        EXPECT_EQ(form->Textbet->text(), "");
        EXPECT_TRUE(form->Textbet->hasFocus());
        expectBettingSetWithoutCards();
    }
}

TEST_F(NewHand, AnAcceptedBetTakesTheStakeAndDealsTwoCardsToEachSide) {
    // The 999 leading zeros do not overflow, so this reads as 5.
    const QString fiveInAThousandDigits = QString(999, QLatin1Char('0')) + QStringLiteral("5");
    const struct {
        float money;
        QString typed;
        qint16 bet;
        float moneyAfter;
        const char* label;
    } rows[] = {
        {200, "10", 10, 190, "Money: $190, Loses: $10"},
        {200, "2.5", 2, 198, "Money: $198, Loses: $2"},
        {200, "1.5", 2, 198, "Money: $198, Loses: $2"},
        {200, "3.5", 4, 196, "Money: $196, Loses: $4"},
        {200, "200", 200, 0, "Money: $0, Loses: $200"},
        {1.5f, "1.5", 2, -0.5f, "Money: $-0.5, Loses: $200.5"},
        {200, " 10 ", 10, 190, "Money: $190, Loses: $10"},
        {200, "1e1", 10, 190, "Money: $190, Loses: $10"},
        {200, fiveInAThousandDigits, 5, 195, "Money: $195, Loses: $5"},
        {14999, "14999", 14999, 0, "Money: $0, Loses: $200"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(qPrintable(row.typed.right(20)));
        // An accepted bet leaves the playing set up, so each row needs a new table in the betting
        // set.
        restart();
        form->money = row.money;
        // Queued cards are dealt in order: player, dealer, player, dealer, as checked below.
        s->queueCards({5, 9, 13, 17});
        press(row.typed);
        EXPECT_TRUE(s->boxes.empty());
        // Halves round to even: 1.5 and 2.5 both give 2 and 3.5 gives 4. Money drops by the
        // rounded bet, for example 200 - 2 = 198.
        EXPECT_EQ(form->bet, row.bet);
        EXPECT_EQ(form->money, row.moneyAfter);
        // The loss shown is 200 minus money, not the bet. With 1.5 held and a bet of 2, money is
        // -0.5 and the loss is 200 - (-0.5) = 200.5.
        EXPECT_EQ(form->labmoney->text(), row.label);

        EXPECT_EQ(form->p1card1, 5);
        EXPECT_EQ(form->dcard1, 9);
        EXPECT_EQ(form->p1card2, 13);
        EXPECT_EQ(form->dcard2, 17);
        EXPECT_EQ(form->p1cardcount, 2);
        EXPECT_EQ(form->dcardcount, 2);
        EXPECT_TRUE(form->fish1->isVisible());
        EXPECT_TRUE(form->fish2->isVisible());
        expectShownSet(*form, ControlSet::Playing);
        EXPECT_EQ(form->defaultButton(), form->cmdhitme);
        EXPECT_EQ(form->Textbet->text(), row.typed);  // shown again with the next betting set
    }
}

TEST_F(NewHand, EnterInTheBetBoxPressesNewHand) {
    s->queueCards({1, 2, 3, 4});
    // Real key clicks are used so that Return goes through the bet box's own key handling to the
    // default button.
    QTest::keyClicks(form->Textbet, QStringLiteral("25"));
    QTest::keyClick(form->Textbet, Qt::Key_Return);
    EXPECT_EQ(form->labmoney->text(), "Money: $175, Loses: $25");
    for (int n : {1, 2, 3, 4}) EXPECT_TRUE(form->face(n)->isVisible()) << n;  // the four aces
    EXPECT_TRUE(form->cmdhitme->isVisible());
}

TEST_F(NewHand, ABetTypedInTheLocalesOwnFormIsRead) {
    LocaleScope locale(QLocale(QLocale::German, QLocale::Germany));
    // Under German the comma is the decimal separator, so "2,5" reads as 2.5 and rounds to a bet
    // of 2, as "2.5" does above.
    press(QStringLiteral("2,5"));
    EXPECT_TRUE(s->boxes.empty());
    EXPECT_EQ(form->bet, 2);
    EXPECT_EQ(form->labmoney->text(), "Money: $198, Loses: $2");
}

TEST_F(NewHand, ALargeBankrollIsSetBackTo1000BeforeTheBetIsRead) {
    const struct {
        float money;
        const char* typed;
        float moneyAfter;
        const char* message;  // nullptr: the bet is taken
        const char* label;
    } rows[] = {
        {15000, "abc", 1000, kMustBet, "Money: $1000, Winnings: $800"},
        {15000, "10", 990, nullptr, "Money: $990, Winnings: $790"},
        {14999, "10", 14989, nullptr, "Money: $14989, Winnings: $14789"},
        {15000, "QXV", 1000, kMustBet, "Money: $1000, Winnings: $800"},
        {1e9f, "1000", 0, nullptr, "Money: $0, Loses: $200"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        restart();
        form->money = row.money;
        press(row.typed);
        // From 15000 up the bankroll becomes 1000 before the bet is read. So 15000 with 10 ends at
        // 990, 14999 with 10 ends at 14989, and 1e9 betting 1000 ends at 0. Winnings shown are
        // money less 200, for example 990 - 200 = 790.
        EXPECT_EQ(form->money, row.moneyAfter);
        EXPECT_EQ(form->labmoney->text(), row.label);
        if (row.message) {
            ASSERT_EQ(s->boxes.size(), 1u);
            EXPECT_EQ(s->boxes[0].text, row.message);
            // A refused bet still empties the bet box after the reset.
            EXPECT_EQ(form->Textbet->text(), "");
        } else {
            EXPECT_TRUE(s->boxes.empty());
            EXPECT_TRUE(form->cmdhitme->isVisible());
        }
    }
}

TEST_F(NewHand, TheBonusWordAdds200UntilTheCeilingSetsTheBankrollBack) {
    // The loop variable hides the member function, hence this->press below. Each of the first 74
    // presses adds 200, reaching 200 + 200 * 74 = 15000 with no box and the word left in the bet
    // box.
    for (int press = 1; press <= 74; ++press) {
        this->press(QStringLiteral("QXV"));
        ASSERT_EQ(form->money, 200 + 200 * press) << press;
    }
    EXPECT_EQ(form->money, 15000);
    EXPECT_EQ(form->labmoney->text(), "Money: $15000, Winnings: $14800");
    EXPECT_TRUE(s->boxes.empty());
    EXPECT_EQ(form->Textbet->text(), "QXV");
    expectBettingSetWithoutCards();

    press(QStringLiteral("QXV"));  // the 75th
    // As in the 15000 rows above, the bankroll reads 1000 and the word is refused as a bet rather
    // than adding 200.
    EXPECT_EQ(form->money, 1000);
    EXPECT_EQ(form->labmoney->text(), "Money: $1000, Winnings: $800");
    ASSERT_EQ(s->boxes.size(), 1u);
    EXPECT_EQ(s->boxes[0].text, kMustBet);
    EXPECT_EQ(form->Textbet->text(), "");
}

TEST_F(NewHand, TheCoversAreThoseOfTheChosenDesign) {
    const struct {
        // Member pointers let each row name a menu item and its two covers, resolved against the
        // fresh form made by restart.
        MenuItem* frmMain::*item;
        const char* cardback;
        PictureBox* frmMain::*cover1;
        PictureBox* frmMain::*cover2;
    } rows[] = {
        {&frmMain::mnuFish, "fish", &frmMain::fish1, &frmMain::fish2},
        {&frmMain::mnuroses, "roses", &frmMain::rose1, &frmMain::rose2},
        {&frmMain::mnugraff, "graff", &frmMain::graff1, &frmMain::graff2},
        {&frmMain::mnupalm, "palm", &frmMain::palm1, &frmMain::palm2},
        {&frmMain::mnucastle, "castle", &frmMain::castle1, &frmMain::castle2},
        {nullptr, "Roses", &frmMain::palm1, &frmMain::palm2},  // any other name: palm tree
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cardback);
        restart();
        // A null item sets cardback directly to a name no menu item gives. "Roses" differs from
        // "roses" only in case and still gets the palm covers.
        if (row.item)
            (form.get()->*row.item)->choose();
        else
            form->cardback = row.cardback;
        press(QStringLiteral("10"));
        // Every cover except the chosen pair must be hidden after a bet of 10.
        for (PictureBox* cover : covers())
            EXPECT_EQ(cover->isVisible(),
                      cover == form.get()->*row.cover1 || cover == form.get()->*row.cover2)
                << qPrintable(cover->objectName());
    }
}

}  // namespace
