/*
 * Drives whole hands through the real form, clicking its buttons and menus, with a scripted
 * services object that feeds card numbers, records each message box and supplies the answers to
 * questions. The fixture's newHand queues the four opening cards in dealing order before any later
 * hits or dealer draws, so each test lists its cards per hand rather than in draw order. The
 * onMessage hook captures table state while a box is up, which is how tests tell what shows before
 * and after a hand is cleared. Rows of cases are checked for Hit Me, Sit, dealer play and
 * settlement, running out of money, Finish Game and Exit. A final test plays thousands of hands on
 * the production generator and checks invariants after each one.
 */
#include <QApplication>
#include <QLocale>
#include <functional>
#include <random>
#include <set>

#include "platform/productionservices.h"
#include "rules/cards.h"
#include "rules/handrules.h"
#include "tablefixture.h"

namespace {

// Card number of a rank (1 ace .. 13 king) and suit (clubs, diamonds, hearts, spades).
enum Suit { C, D, H, S };
// Suits step by one and ranks by four, so the ace of clubs is 1, the two of clubs 5 and the king
// of diamonds 4*12+1+1 = 50.
constexpr int card(int rank, Suit suit) { return 4 * (rank - 1) + suit + 1; }
constexpr int K = 13, Q = 12, A = 1;

// Scripted services that can draw the cards from the real generator.
class WatchedServices : public ScriptedServices {
  public:
    // While this is null every draw comes from the scripted queue; setting it switches all draws
    // to the production generator.
    std::unique_ptr<ProductionServices> realRandom;
    float rnd() override { return realRandom ? realRandom->rnd() : ScriptedServices::rnd(); }
};

// A game under way at the table, with services that can draw from the real generator.
class Hand : public TableTestWith<WatchedServices> {
  protected:
    // The default locale is fixed before the base setup builds the form, so any locale-aware text
    // the form produces matches the English strings compared below, such as "$199.5".
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TableTestWith::SetUp();
    }
    // The base teardown runs first, so the form is gone before the locale goes back to the
    // system's.
    void TearDown() override {
        TableTestWith::TearDown();
        QLocale::setDefault(QLocale::system());
    }

    // Starts a game (or goes on with the one under way) with a bankroll of its own; the greeting
    // is forgotten.
    void startGame(float bankroll = 200) {
        // Clicking Ok only while it shows lets a test call this again mid-game without leaving the
        // table.
        if (form->cmdOK->isVisible()) click(form->cmdOK);
        // Writing the field directly skips the starting-money menu; refreshing the label
        // afterwards keeps the shown text consistent with it.
        form->money = bankroll;
        form->refreshMoneyLabel();
        // Clears the greeting box so a later boxTexts() holds only what the hand produced.
        s->boxes.clear();
    }
    // New Hand with the given bet: the player's two cards and the dealer's two, dealt in turn,
    // then any further cards in the order they will be drawn.
    void newHand(std::vector<int> player, std::vector<int> dealer, std::vector<int> later = {},
                 const char* bet = "10") {
        // The form draws player, dealer, player, dealer; the later cards are then drawn in the
        // order given, hits and dealer draws alike.
        s->queueCards({player[0], dealer[0], player[1], dealer[1]});
        for (int n : later) s->queueCards({n});
        form->Textbet->setText(QString::fromLatin1(bet));
        click(form->cmdnewhand);
        // Any box raised by New Hand itself is dropped as well.
        s->boxes.clear();
    }

    // Each visible cover adds one, since the bool converts to 0 or 1.
    int visibleCovers() const {
        int n = 0;
        for (PictureBox* c : covers()) n += c->isVisible();
        return n;
    }
    std::vector<int> visibleFaces() const {
        std::vector<int> out;
        for (int n = 1; n <= 52; ++n)
            if (form->face(n)->isVisible()) out.push_back(n);
        return out;
    }
};

// The player's text ends in "you win", which the random test relies on to detect a win.
const QString kDealerWins = QStringLiteral("The Dealer had a higher or equal score, you lose");
const QString kPlayerHigher = QStringLiteral("Your score was greater than the dealers, you win");

// ---- Hit Me ----

TEST_F(Hand, HitMeDealsTheNextCardAndHidesItselfAtFive) {
    startGame();
    newHand({card(2, C), card(3, C)}, {card(K, D), card(Q, D)},
            {card(4, C), card(5, C), card(6, C)});
    // Two opening cards plus three hits give five, the most Hit Me allows.
    for (int expected : {3, 4, 5}) {
        EXPECT_TRUE(form->cmdhitme->isVisible());
        click(form->cmdhitme);
        EXPECT_EQ(form->p1cardcount, expected);
    }
    EXPECT_EQ(form->p1card5, card(6, C));
    // 2+3+4+5+6 = 20, with no ace involved.
    EXPECT_EQ(form->p1total, 20);
    EXPECT_FALSE(form->cmdhitme->isVisible());
    EXPECT_TRUE(form->cmdsit->isVisible());
    EXPECT_TRUE(s->boxes.empty());
    // Enter does not hit while Hit Me is hidden, though it still holds the default role.
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_EQ(form->p1cardcount, 5);
}

// Each row is replayed from a fresh 200 bankroll.
TEST_F(Hand, ABustAtHitMeUncoversTheDealerThenClearsTheTable) {
    const struct {
        std::vector<int> hits;
        int countAtBust;
    } rows[] = {
        {{card(5, C)}, 3},                          // 20 and a five
        {{card(A, C), card(A, H), card(2, C)}, 5},  // aces count nothing: 22 on the fifth card
    };
    for (const auto& row : rows) {
        startGame();
        newHand({card(K, C), card(Q, C)}, {card(9, D), card(8, D)}, row.hits);
        const QString labelAfterStake = form->labmoney->text();
        int coversAtBox = -1;
        std::vector<int> facesAtBox;
        // Runs while the box is up, before the form clears the table.
        s->onMessage = [&](const QString&) {
            coversAtBox = visibleCovers();
            facesAtBox = visibleFaces();
        };
        // Only the last hit busts; earlier ones stay at 20 or 21 because aces add nothing while
        // hitting.
        for (size_t k = 0; k < row.hits.size(); ++k) click(form->cmdhitme);
        s->onMessage = nullptr;

        EXPECT_EQ(form->p1cardcount, row.countAtBust);
        EXPECT_EQ(boxTexts(), std::vector<QString>{"Your Bust."});
        EXPECT_EQ(boxTitles(), std::vector<QString>{"Bust!"});
        EXPECT_EQ(coversAtBox, 0);  // the dealer's two cards show while the box is up
        EXPECT_EQ(std::count(facesAtBox.begin(), facesAtBox.end(), card(9, D)), 1);
        expectBettingSet();
        EXPECT_EQ(form->focusWidget(), form->Textbet);
        EXPECT_TRUE(visibleFaces().empty());
        EXPECT_EQ(form->money, 190);
        // The label already showed the loss after the stake, so a bust leaves it unchanged.
        EXPECT_EQ(form->labmoney->text(), labelAfterStake);
        EXPECT_EQ(form->dcardcount, 2);
        s->boxes.clear();
    }
}

// ---- Sit ----

TEST_F(Hand, TwoKingsAndTwoAcesBustAtSitWhileTheDealerIsStillCovered) {
    startGame();
    // Kings make 20; the two aces are drawn by the two Hit Me clicks.
    newHand({card(K, C), card(K, D)}, {card(5, H), card(6, H)}, {card(A, C), card(A, D)});
    click(form->cmdhitme);
    click(form->cmdhitme);
    EXPECT_EQ(form->p1total, 20);  // no bust while hitting: the aces are not counted yet
    EXPECT_TRUE(s->boxes.empty());

    int coversAtBox = -1;
    s->onMessage = [&](const QString&) { coversAtBox = visibleCovers(); };
    click(form->cmdsit);

    // At Sit the aces are counted at one each: 20+1+1 = 22.
    EXPECT_EQ(form->p1total, 22);
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Your Bust"});
    EXPECT_EQ(boxTitles(), std::vector<QString>{"Bust!"});
    // The bust is declared before the dealer's cards are uncovered.
    EXPECT_EQ(coversAtBox, 2);
    expectBettingSet();
    EXPECT_EQ(form->focusWidget(), form->Textbet);
    EXPECT_TRUE(visibleFaces().empty());
    EXPECT_EQ(form->dcardcount, 2);  // the dealer drew nothing
    EXPECT_EQ(form->dcard3, 0);
    EXPECT_EQ(form->labmoney->text(), "Money: $190, Loses: $10");
}

// The dealer's 2 and 3 make 5, so a dealer that played would surely draw; dcardcount staying 2
// proves it did not.
TEST_F(Hand, FiveCardsOfTwentyOneOrLessWinWithoutTheDealerPlaying) {
    const struct {
        std::vector<int> cards;
        qint16 total;
    } rows[] = {
        {{card(2, C), card(3, C), card(4, C), card(5, C), card(7, C)}, 21},
        {{card(2, C), card(3, C), card(A, C), card(A, D), card(4, C)}, 21},  // 9 and two aces
        {{card(2, C), card(3, C), card(2, D), card(3, D), card(4, C)}, 14},
    };
    for (const auto& row : rows) {
        startGame();
        newHand({row.cards[0], row.cards[1]}, {card(2, H), card(3, H)},
                {row.cards[2], row.cards[3], row.cards[4]});
        for (int k = 0; k < 3; ++k) click(form->cmdhitme);
        EXPECT_FALSE(form->cmdhitme->isVisible());
        float moneyAtBox = -1;
        s->onMessage = [&](const QString&) { moneyAtBox = form->money; };
        click(form->cmdsit);
        s->onMessage = nullptr;

        EXPECT_EQ(form->p1total, row.total);
        EXPECT_EQ(boxTexts(), std::vector<QString>{"5 cards under 21, you win"});
        EXPECT_EQ(boxTitles(), std::vector<QString>{"You Win!"});
        // The hook records 190 while the box shows, so the win of 2*10 is added only after it
        // closes.
        EXPECT_EQ(moneyAtBox, 190);  // paid once the box is closed
        EXPECT_EQ(form->money, 210);
        EXPECT_EQ(form->labmoney->text(), "Money: $210, Winnings: $10");
        EXPECT_EQ(form->dcardcount, 2);  // the dealer holds 5 and would have drawn
        EXPECT_EQ(form->dcard3, 0);
        expectBettingSet();
        EXPECT_EQ(visibleFaces().size(), 7u);  // both hands stay face up
        s->boxes.clear();
    }
}

// ---- The dealer's play and the settlement ----

TEST_F(Hand, TheDealerPlaysByItsOwnRuleAndTheBetIsSettled) {
    // The dealer's cards are always given as its first two, with draws after them; hits are the
    // player's and are drawn before any dealer draw.
    const struct {
        const char* what;
        std::vector<int> player, hits, dealer, draws;
        qint16 dtotal, dcards;
        QString verdict;
        float money;  // from 200, a bet of 10
    } rows[] = {
        // clang-format off
        {"ace and six stands on 17", {card(10, C), card(9, C)}, {}, {card(A, D), card(6, D)}, {}, 17, 2, kPlayerHigher, 210},
        {"ace and two stands on 13", {card(10, C), card(9, C)}, {}, {card(A, D), card(2, D)}, {}, 13, 2, kPlayerHigher, 210},
        {"two aces are 12", {card(10, C), card(9, C)}, {}, {card(A, D), card(A, H)}, {}, 12, 2, kPlayerHigher, 210},
        {"15 draws", {card(10, C), card(9, C)}, {}, {card(10, D), card(5, D)}, {card(6, D)}, 21, 3, kDealerWins, 190},
        {"16 stands", {card(10, C), card(9, C)}, {}, {card(10, D), card(6, D)}, {}, 16, 2, kPlayerHigher, 210},
        {"an ace drawn on 12 stands on 13", {card(10, C), card(9, C)}, {}, {card(10, D), card(2, D)}, {card(A, H)}, 13, 3, kPlayerHigher, 210},
        {"2-3-4-5 stands on 14 with four cards, and 14 against 14 is the dealer's", {card(10, C), card(4, C)}, {}, {card(2, D), card(3, D)}, {card(4, D), card(5, D)}, 14, 4, kDealerWins, 190},
        {"25 without an ace busts though the player is lower", {card(10, C), card(2, C)}, {}, {card(10, D), card(5, D)}, {card(K, D)}, 25, 3, "Dealer Bust, you win", 210},
        {"busts on the fourth card", {card(10, C), card(2, C)}, {}, {card(2, D), card(3, D)}, {card(10, D), card(K, D)}, 25, 4, "Dealer Bust, you win", 210},
        {"20 against 20", {card(K, C), card(Q, C)}, {}, {card(K, D), card(Q, D)}, {}, 20, 2, kDealerWins, 190},
        {"21 against 21", {card(A, C), card(K, C)}, {}, {card(A, D), card(K, D)}, {}, 21, 2, kDealerWins, 190},
        {"an ace and a nine on each side", {card(A, C), card(9, C)}, {}, {card(A, D), card(9, D)}, {}, 20, 2, kDealerWins, 190},
        {"two aces and a nine make 21", {card(A, C), card(A, H)}, {card(9, C)}, {card(10, D), card(8, D)}, {}, 18, 2, kPlayerHigher, 210},
        // clang-format on
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        startGame();
        // Hits come before draws because the player acts first.
        std::vector<int> later = row.hits;
        later.insert(later.end(), row.draws.begin(), row.draws.end());
        newHand(row.player, row.dealer, later);
        for (size_t k = 0; k < row.hits.size(); ++k) click(form->cmdhitme);
        const QString labelAfterStake = form->labmoney->text();
        float moneyAtBox = -1;
        s->onMessage = [&](const QString&) { moneyAtBox = form->money; };
        click(form->cmdsit);
        s->onMessage = nullptr;

        EXPECT_EQ(form->dtotal, row.dtotal);
        EXPECT_EQ(form->dcardcount, row.dcards);
        // Every row ends with the dealer's aces folded into dtotal.
        EXPECT_EQ(form->daces, 0);
        ASSERT_EQ(s->boxes.size(), 1u);
        EXPECT_EQ(s->boxes[0].text, row.verdict);
        EXPECT_EQ(moneyAtBox, 190);
        EXPECT_EQ(form->money, row.money);
        // A loss left the label as shown after the stake; a win shows 200 plus 10.
        if (row.money == 190)
            EXPECT_EQ(form->labmoney->text(), labelAfterStake);
        else
            EXPECT_EQ(form->labmoney->text(), "Money: $210, Winnings: $10");
        expectBettingSet();
        EXPECT_EQ(visibleFaces().size(),
                  row.player.size() + row.hits.size() + row.dealer.size() + row.draws.size());
        // An empty queue shows that no card beyond the scripted ones was drawn, and none was left
        // unused.
        EXPECT_TRUE(s->randomValues.empty());  // exactly the cards scripted were drawn
    }
}

// Covers are reset per design, since chooseDesign swaps which boxes serve as covers.
TEST_F(Hand, NoCoverIsLeftAfterAnyEndOfAHandWhateverTheDesign) {
    for (const CardBackDesign& design : kCardBackDesigns) {
        SCOPED_TRACE(design.name);
        startGame();
        chooseDesign(design);
        // A bust at Hit Me, a bust at Sit, a five-card win, a settlement.
        newHand({card(K, C), card(Q, C)}, {card(9, D), card(8, D)}, {card(5, C)});
        click(form->cmdhitme);
        EXPECT_EQ(visibleCovers(), 0);
        newHand({card(K, C), card(K, D)}, {card(9, D), card(8, D)}, {card(A, C), card(A, D)});
        // The bust at Hit Me cleared the table, and the next hand lays its covers again.
        EXPECT_EQ(visibleCovers(), 2);
        click(form->cmdhitme);
        click(form->cmdhitme);
        click(form->cmdsit);
        EXPECT_EQ(visibleCovers(), 0);
        newHand({card(2, C), card(3, C)}, {card(9, D), card(8, D)},
                {card(2, D), card(3, D), card(4, C)});
        for (int k = 0; k < 3; ++k) click(form->cmdhitme);
        click(form->cmdsit);
        EXPECT_EQ(visibleCovers(), 0);
        // 20 against the dealer's 17 is settled after the dealer plays.
        newHand({card(K, C), card(Q, C)}, {card(9, D), card(8, D)});
        click(form->cmdsit);
        EXPECT_EQ(visibleCovers(), 0);
        EXPECT_EQ(boxTexts().back(), kPlayerHigher);
    }
}

// ---- Out of money ----

TEST_F(Hand, ABankrollBelowOneAfterAHandEndsTheGame) {
    // The three ways a hand can end with a loss of the full 10.
    enum End { Settled, HitBust, SitBust };
    const struct {
        float bankroll;
        End end;
        bool endsGame;
        const char* summary;
    } rows[] = {
        {11, Settled, false, nullptr},  // exactly 1 left: play on
        {10, Settled, true, "Loses: $200, Better luck next time"},
        {10.5f, HitBust, true, "Loses: $199.5, Better luck next time"},
        {10, SitBust, true, "Loses: $200, Better luck next time"},
    };
    for (const auto& row : rows) {
        startGame(row.bankroll);
        // The No answers the final quit question, so the game returns to the name panel and the
        // program does not end.
        if (row.endsGame) s->msgAnswers.push_back(MsgAnswer::No);
        QString verdict;
        switch (row.end) {
            case Settled:
                newHand({card(K, C), card(7, C)}, {card(K, D), card(Q, D)});
                click(form->cmdsit);
                verdict = kDealerWins;
                break;
            case HitBust:
                newHand({card(K, C), card(Q, C)}, {card(K, D), card(Q, D)}, {card(5, C)});
                click(form->cmdhitme);
                verdict = QStringLiteral("Your Bust.");
                break;
            case SitBust:
                newHand({card(K, C), card(K, D)}, {card(5, H), card(6, H)},
                        {card(A, C), card(A, D)});
                click(form->cmdhitme);
                click(form->cmdhitme);
                click(form->cmdsit);
                verdict = QStringLiteral("Your Bust");
                break;
        }
        if (!row.endsGame) {
            EXPECT_EQ(boxTexts(), std::vector<QString>{verdict});
            EXPECT_EQ(form->money, 1);
            expectBettingSet();
            continue;
        }
        EXPECT_EQ(boxTexts(), (std::vector<QString>{verdict, "You ran out of money", row.summary,
                                                    "Do you want to Quit?"}));
        const std::vector<QString> titles = boxTitles();
        // The first title belongs to the verdict, which differs between rows, so only the rest are
        // compared.
        EXPECT_EQ(std::vector<QString>(titles.begin() + 1, titles.end()),
                  (std::vector<QString>{"Out of Money", "Finished Game", "Quit?"}));
        EXPECT_EQ(s->boxes.back().buttons, MsgButtons::YesNo);
        EXPECT_TRUE(s->msgAnswers.empty());
        EXPECT_TRUE(form->cmdOK->isVisible());  // the name panel is back
        EXPECT_FALSE(form->cmdnewhand->isVisible());
        EXPECT_TRUE(visibleFaces().empty());
        // 10.5 less the 10 staked leaves 0.5, below one, so the game ends.
        EXPECT_EQ(form->money, row.bankroll - 10);  // kept until the next game starts
    }
}

TEST_F(Hand, YesAfterRunningOutOfMoneyEndsTheProgramThere) {
    startGame(10);
    newHand({card(K, C), card(7, C)}, {card(K, D), card(Q, D)});
    s->msgAnswers.push_back(MsgAnswer::Yes);
    // The form method is called directly because ending the program raises ProgramEnded, which the
    // test must catch.
    EXPECT_THROW(form->cmdsit_Click(), ProgramEnded);
    EXPECT_EQ(s->ended, 1);
    EXPECT_EQ(s->boxes.back().text, "Do you want to Quit?");
    // Nothing of the return to the name panel ran.
    EXPECT_FALSE(form->cmdOK->isVisible());
    // Still showing proves the form stopped when the program ended, before leaving the table.
    EXPECT_TRUE(form->labmoney->isVisible());
    EXPECT_TRUE(form->mnufinishgame->enabled());
}

// ---- Finish Game and Exit ----

TEST_F(Hand, FinishGameAnsweredNoBringsBackTheNamePanelWithNothingOfTheGameLeft) {
    // Every design is tried both mid-hand and between hands, with the game restarted at the end of
    // each pass.
    for (const CardBackDesign& design : kCardBackDesigns) {
        for (bool duringHand : {true, false}) {
            SCOPED_TRACE(std::string(design.name) +
                         (duringHand ? " during a hand" : " between hands"));
            // Set before startGame clicks Ok, so the name is the one greeted later.
            form->textp1->setText(QStringLiteral("Ann"));
            startGame();
            chooseDesign(design);
            if (duringHand) {
                newHand({card(2, C), card(3, C)}, {card(K, D), card(Q, D)}, {card(4, C)});
                click(form->cmdhitme);
            }
            s->msgAnswers.push_back(MsgAnswer::No);
            form->mnufinishgame->choose();

            // Mid-hand the 10 staked is lost; between hands nothing has changed since the start.
            const float d = duringHand ? -10 : 0;
            EXPECT_EQ(form->winloss, d);
            EXPECT_EQ(boxTexts(),
                      (std::vector<QString>{duringHand ? "Loses: $10, Better luck next time"
                                                       : "winnings: $0, You cut even",
                                            "Do you want to Quit?"}));
            EXPECT_EQ(boxTitles(), (std::vector<QString>{"Finished Game", "Quit?"}));
            EXPECT_EQ(s->boxes[0].buttons, MsgButtons::OkOnly);

            // Nothing of the game is left on the table.
            EXPECT_TRUE(visibleFaces().empty());
            EXPECT_EQ(visibleCovers(), 0);
            for (PictureBox* deck : decks()) EXPECT_FALSE(deck->isVisible());
            expectShownSet(*form, ControlSet::NamePanel);

            EXPECT_FALSE(form->mnufinishgame->enabled());
            EXPECT_FALSE(form->mnucardbacks->enabled());
            EXPECT_TRUE(form->mnustart->enabled());
            EXPECT_TRUE(form->mnustartingmoney->enabled());
            EXPECT_TRUE(form->mnucredit->enabled());
            EXPECT_TRUE(form->mnuFish->enabled());
            EXPECT_EQ(form->cardback, design.name);
            // The role stays where it was; Ok only keeps its cancel role.
            EXPECT_EQ(form->defaultButton(), duringHand ? form->cmdhitme : form->cmdnewhand);
            EXPECT_EQ(form->textp1->text(), "Ann");
            // Finish Game does not refund the stake, and money is reset only when the next game
            // starts.
            EXPECT_EQ(form->money, duringHand ? 190 : 200);  // the stake of the hand is gone

            // Esc presses Ok, and the next game starts from the starting money.
            s->boxes.clear();
            // Ok holds the cancel role, so Escape starts a game, whose greeting uses the kept
            // name.
            QTest::keyClick(form.get(), Qt::Key_Escape);
            EXPECT_EQ(boxTexts(), std::vector<QString>{"Good luck Ann"});
            EXPECT_EQ(form->labmoney->text(), "Money: $200, Winnings: $0");
            EXPECT_EQ(visibleCovers(), 0);
            // Ends this game again so the next pass starts from the name panel.
            s->msgAnswers.push_back(MsgAnswer::No);
            form->mnufinishgame->choose();
            s->boxes.clear();
        }
    }
}

// The hand is left at 2+3 with the dealer covered, so nothing in it has been decided yet.
TEST_F(Hand, TheQuitQuestionsEndTheProgramOnYesAndChangeNothingOnNo) {
    startGame();
    newHand({card(2, C), card(3, C)}, {card(K, D), card(Q, D)});
    // Collects the names of every visible control so a No answer can be shown to have changed
    // nothing.
    const auto visibleNow = [&] {
        std::vector<QString> out;
        for (QWidget* w : form->client()->findChildren<QWidget*>())
            if (w->isVisible()) out.push_back(w->objectName());
        return out;
    };
    const std::vector<QString> before = visibleNow();

    s->msgAnswers.push_back(MsgAnswer::No);
    form->mnuExit->choose();
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Are you sure you want to Quit?"});
    EXPECT_EQ(boxTitles(), std::vector<QString>{"Quit?"});
    EXPECT_EQ(s->boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(visibleNow(), before);
    // The default role also stays on Hit Me, so the hand can go on.
    EXPECT_EQ(form->defaultButton(), form->cmdhitme);
    EXPECT_EQ(form->labmoney->text(), "Money: $190, Loses: $10");
    EXPECT_EQ(s->ended, 0);

    // The hand goes on.
    s->queueCards({card(4, C)});
    click(form->cmdhitme);
    EXPECT_EQ(form->p1card3, card(4, C));

    s->msgAnswers.push_back(MsgAnswer::Yes);
    // Called directly so the exception from ending the program can be caught.
    EXPECT_THROW(form->mnuExit_Click(), ProgramEnded);
    EXPECT_EQ(s->ended, 1);

    s->msgAnswers.push_back(MsgAnswer::Yes);
    // Once answered Yes, Finish Game ends the program before it would restore the name panel.
    EXPECT_THROW(form->mnufinishgame_Click(), ProgramEnded);
    EXPECT_EQ(s->ended, 2);
    EXPECT_FALSE(form->cmdOK->isVisible());  // the name panel did not come back
    EXPECT_TRUE(form->cmdhitme->isVisible());
}

// ---- Many random hands ----

// Plays thousands of hands with the program's real generator and a player who hits by whim, and
// checks after each hand what must always hold.
TEST_F(Hand, RandomHandsKeepTheTableAndTheBankrollSound) {
    // From here each card comes from the production generator, seeded from the clock or similar by
    // randomize.
    s->realRandom = std::make_unique<ProductionServices>();
    s->realRandom->randomize();
    // The seed for the player's choices is drawn fresh each run; the trace prints it so a failing
    // run's choices can be reproduced.
    const unsigned seed = std::random_device{}();
    std::mt19937 whim(seed);
    SCOPED_TRACE("the player's whims seeded with " + std::to_string(seed));
    // Asserts the button is shown before clicking, since click() would otherwise act on a button a
    // player could not press.
    const auto press = [](QPushButton* b) {
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
        b->click();
    };

    int wins = 0, losses = 0, gamesEnded = 0;
    for (int hand = 0; hand < 3000; ++hand) {
        if (form->cmdOK->isVisible()) press(form->cmdOK);
        s->boxes.clear();
        // A No stays queued for the quit question raised when a game runs out of money, so the
        // program never ends during the loop.
        if (s->msgAnswers.empty()) s->msgAnswers.push_back(MsgAnswer::No);

        float before = form->money;
        // A bankroll of, say, 20000 is first cut to 1000 by New Hand, so 1000 is the base for the
        // stake check.
        if (before >= 15000) before = 1000;  // the ceiling New Hand applies first
        ASSERT_GE(before, 1) << "a game went on below one dollar, hand " << hand;
        // Now and then the whole bankroll, so games end by running out of money too.
        const int bet = whim() % 10 == 0 ? int(before)
                                         : std::uniform_int_distribution<int>(
                                               1, std::min(int(before), 60))(whim);
        form->Textbet->setText(QString::number(bet));
        press(form->cmdnewhand);
        ASSERT_TRUE(s->boxes.empty());
        ASSERT_EQ(form->money, before - float(bet));

        // Hit below a limit of the moment, counting one ace as 11 where it fits.
        const int limit = std::uniform_int_distribution<int>(11, 19)(whim);
        // aceValue adds what one ace is worth on top of the total, so a player on 6 with an ace
        // counts 17 against the limit.
        while (form->cmdhitme->isVisible() &&
               form->p1total + handrules::aceValue(form->p1aces, form->p1total) < limit)
            press(form->cmdhitme);
        // Sit is hidden when a bust at Hit Me already ended the hand.
        if (form->cmdsit->isVisible()) press(form->cmdsit);

        // Exactly one control set is shown, and no cover.
        const int sets = int(form->cmdOK->isVisible()) + int(form->cmdnewhand->isVisible()) +
                         int(form->cmdhitme->isVisible() || form->cmdsit->isVisible());
        ASSERT_EQ(sets, 1) << "hand " << hand;
        ASSERT_EQ(visibleCovers(), 0);

        // No card twice, and every face on the table lies in a slot of this hand.
        std::set<int> onTable;
        int dealt = 0;
        // A slot holding 0 is empty; the slots still hold this hand's cards after it ends.
        for (qint16 n : {form->p1card1, form->p1card2, form->p1card3, form->p1card4, form->p1card5,
                         form->dcard1, form->dcard2, form->dcard3, form->dcard4})
            if (n != 0) {
                ++dealt;
                onTable.insert(n);
            }
        ASSERT_EQ(int(onTable.size()), dealt) << "a card lies twice, hand " << hand;
        for (int n : visibleFaces()) ASSERT_TRUE(onTable.count(n)) << "stray face " << n;

        // The bankroll moved by the stake and, on a win, twice the stake back.
        bool won = false;
        for (const QString& text : boxTexts()) won = won || text.endsWith(QLatin1String("you win"));
        // A win pays back twice the stake, so 100 staked from 500 leaves 400 on a loss and 600 on
        // a win.
        ASSERT_EQ(form->money, before - float(bet) + (won ? float(2 * bet) : 0.0f))
            << "hand " << hand;
        won ? ++wins : ++losses;

        // A dealer that played stood by its rule.
        bool dealerPlayed = false;
        // Only these verdicts follow the dealer's turn; busts and five-card wins end the hand
        // before it.
        for (const QString& text : boxTexts())
            dealerPlayed = dealerPlayed || text == handrules::settle(0, 22).text ||
                           text == kPlayerHigher || text == kDealerWins;
        bool dealerAce = false;
        for (qint16 n : {form->dcard1, form->dcard2, form->dcard3, form->dcard4})
            dealerAce = dealerAce || (n != 0 && isAce(n));
        // With an ace the dealer's aces must have been resolved into a total within 21; without
        // one it draws until 16 or a fourth card.
        if (dealerPlayed) {
            if (dealerAce) {
                ASSERT_EQ(form->daces, 0);
                ASSERT_LE(form->dtotal, 21);
            } else {
                ASSERT_TRUE(form->dtotal >= 16 || form->dcardcount == 4) << "hand " << hand;
            }
        }
        if (form->cmdOK->isVisible()) ++gamesEnded;
    }
    // Both outcomes and at least one game ending show that the loop exercised all of these paths.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    EXPECT_GT(gamesEnded, 0);
}

}  // namespace
