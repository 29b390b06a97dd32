#pragma once

#include <QString>

// The rules of a hand of twenty-one and of the end of a game, free of any widget: the value of a
// hand's aces, the dealer's next move, the settlement of a played-out hand and the summary text of
// a finished game.
namespace handrules {

// The blackjack limit: a hand over this is bust.
constexpr int kLimit = 21;
// The dealer stands on this total or more (while it holds no ace).
constexpr int kDealerStandsOn = 16;

// The points a hand's aces add to the points of its other cards: one ace counts 11 when the hand
// stays at 21 or under, every other ace 1. So n aces (1 to 4) add 10 + n when
// otherPoints + 10 + n is 21 or less, and n otherwise; no aces add nothing.
int aceValue(int aces, int otherPoints);

// What the dealer does next, tested in this order each time: with any ace it values its aces and
// stands whatever its total; else it stands on 16 or more; else it draws its third card, then its
// fourth; with four cards it stands. It never looks at the player.
enum class DealerMove { ValueAcesAndStand, Stand, DrawThird, DrawFourth };
DealerMove dealerMove(int aces, int total, int cardCount);

// A played-out hand: the dealer's bust wins for the player, then the higher player total; the
// dealer takes every tie.
enum class Outcome { DealerBust, PlayerHigher, DealerWins };
struct Settlement {
    Outcome outcome;
    bool playerWins;  // the stake comes back twice
    QString text;
    QString title;
};
Settlement settle(int playerTotal, int dealerTotal);

// The summary of a finished game for the result d (bankroll less starting money), judged in
// bands in a fixed order; a value in no band (a fraction between bands, beyond -800 or 15000)
// gets ", Good effort" with its signed amount. The box shows lead, the amount in the program's
// number text, then verdict.
struct GameSummary {
    QString lead;
    float amount;
    QString verdict;
};
GameSummary gameSummary(float d);

}  // namespace handrules
