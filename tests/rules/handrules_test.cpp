/*
 * Pins the twenty-one rules in handrules with tables: how aces are valued, when the dealer draws,
 * who wins a hand, and how the final money difference is put into words. Each test passes its rows
 * straight to one function and checks every field that function returns.
 */
#include "rules/handrules.h"

#include <gtest/gtest.h>

using handrules::DealerMove;
using handrules::Outcome;

namespace {

// A row holds the number of aces, the points of the other cards and what all the aces add
// together.
TEST(HandRules, OneAceCountsElevenWhileTheHandStaysAtTwentyOneOrUnder) {
    const struct {
        int aces, others, added;
    } rows[] = {
        // clang-format off
        {0, 0, 0},    // no aces add nothing
        {0, 25, 0},
        {1, 10, 11},  // ace and ten is 21
        {1, 11, 1},
        {1, 0, 11},
        {1, 5, 11},
        {2, 9, 12},
        {2, 10, 2},
        {2, 0, 12},
        {2, 20, 2},   // two kings and two aces: 22
        {3, 8, 13},
        {3, 9, 3},
        {4, 7, 14},
        {4, 8, 4},
        {4, 0, 14},
        // clang-format on
    };
    // One ace counts 11 only if the hand, with the other aces at 1, stays at 21 or under: 3 aces
    // with 8 give 8 + 11 + 1 + 1 = 21, so 13; with 9 it would be 22, so each ace counts 1 and the
    // aces add 3.
    for (const auto& r : rows)
        EXPECT_EQ(handrules::aceValue(r.aces, r.others), r.added)
            << r.aces << " aces with " << r.others;
}

// Any ace ends the dealer's turn whatever the total or card count; without one, 16 or more stands,
// two cards draw a third, three draw a fourth and four stand.
TEST(HandRules, TheDealerTestsAcesFirstThenSixteenThenItsCardCount) {
    const struct {
        int aces, total, cards;
        DealerMove move;
    } rows[] = {
        {1, 6, 2, DealerMove::ValueAcesAndStand},   // ace and six: 17, no draw
        {1, 2, 2, DealerMove::ValueAcesAndStand},   // ace and two: 13, no draw
        {2, 0, 2, DealerMove::ValueAcesAndStand},   // two aces
        {1, 12, 3, DealerMove::ValueAcesAndStand},  // third card an ace on 12
        {4, 0, 4, DealerMove::ValueAcesAndStand},
        {0, 15, 2, DealerMove::DrawThird},
        {0, 16, 2, DealerMove::Stand},  // 16, not 17
        {0, 25, 3, DealerMove::Stand},
        {0, 5, 2, DealerMove::DrawThird},
        {0, 9, 3, DealerMove::DrawFourth},
        {0, 14, 4, DealerMove::Stand},  // never a fifth card
        {0, 15, 3, DealerMove::DrawFourth},
    };
    for (const auto& r : rows)
        EXPECT_EQ(handrules::dealerMove(r.aces, r.total, r.cards), r.move)
            << r.aces << " aces, " << r.total << ", " << r.cards << " cards";
}

// A dealer over 21 pays the player even when the player is over 21 too, as the 22 against 22 row
// shows; otherwise only a strictly higher player score pays.
TEST(HandRules, TheDealerBustWinsFirstThenTheHigherPlayerAndTheDealerTakesTies) {
    const struct {
        int player, dealer;
        Outcome outcome;
        bool pays;
        const char* text;
        const char* title;
    } rows[] = {
        // clang-format off
        {12, 25, Outcome::DealerBust, true, "Dealer Bust, you win", "Dealer Bust!"},
        {22, 22, Outcome::DealerBust, true, "Dealer Bust, you win", "Dealer Bust!"},
        {20, 19, Outcome::PlayerHigher, true, "Your score was greater than the dealers, you win", "You Win!"},
        {20, 20, Outcome::DealerWins, false, "The Dealer had a higher or equal score, you lose", "Dealer Wins!"},
        {21, 21, Outcome::DealerWins, false, "The Dealer had a higher or equal score, you lose", "Dealer Wins!"},
        {14, 17, Outcome::DealerWins, false, "The Dealer had a higher or equal score, you lose", "Dealer Wins!"},
        // clang-format on
    };
    for (const auto& r : rows) {
        const auto s = handrules::settle(r.player, r.dealer);
        EXPECT_EQ(s.outcome, r.outcome) << r.player << " against " << r.dealer;
        EXPECT_EQ(s.playerWins, r.pays);
        EXPECT_EQ(s.text, r.text);
        EXPECT_EQ(s.title, r.title);
    }
}

// A loss shows its size without the sign, 0 and -0 alike give the lower-case lead, and values no
// row places in a band, such as 0.5, 50.5, 1000.5, above 15000 or below -800, fall to Good effort
// with the amount kept as it is, sign included.
TEST(HandRules, TheGameSummaryTakesTheFirstBandThatHoldsTheResult) {
    const struct {
        float d;
        const char* lead;
        float amount;
        const char* verdict;
    } rows[] = {
        {0, "winnings: $", 0, ", You cut even"},
        {-0.0f, "winnings: $", 0, ", You cut even"},
        {1, "Winnings: $", 1, ", Well Done"},
        {50, "Winnings: $", 50, ", Well Done"},
        {51, "Winnings: $", 51, ", Well Done"},
        {100, "Winnings: $", 100, ", Well Done"},
        {101, "Winnings: $", 101, ", Very Good!"},
        {250, "Winnings: $", 250, ", Very Good!"},
        {251, "Winnings: $", 251, ", Supurb effort!"},
        {1000, "Winnings: $", 1000, ", Supurb effort!"},
        {1001, "Winnings: $", 1001, ", Unbeleaveable, I hope you didn't cheat!"},
        {15000, "Winnings: $", 15000, ", Unbeleaveable, I hope you didn't cheat!"},
        {15001, "Winnings: $", 15001, ", Good effort"},
        {-1, "Loses: $", 1, ", Better luck next time"},
        {-200, "Loses: $", 200, ", Better luck next time"},
        {-800, "Loses: $", 800, ", Better luck next time"},
        {-801, "Winnings: $", -801, ", Good effort"},
        {0.5f, "Winnings: $", 0.5f, ", Good effort"},
        {-0.5f, "Winnings: $", -0.5f, ", Good effort"},
        {50.5f, "Winnings: $", 50.5f, ", Good effort"},
        {1000.5f, "Winnings: $", 1000.5f, ", Good effort"},
        {-1.5f, "Loses: $", 1.5f, ", Better luck next time"},
    };
    for (const auto& r : rows) {
        const handrules::GameSummary s = handrules::gameSummary(r.d);
        EXPECT_EQ(s.lead, r.lead) << r.d;
        EXPECT_EQ(s.amount, r.amount) << r.d;
        EXPECT_EQ(s.verdict, r.verdict) << r.d;
    }
}

}  // namespace
