/*
 * Pure functions for a hand of twenty-one: how its aces count, the dealer's next step, the
 * settlement of a hand and the summary of a game. Each one returns a value for the caller to act
 * on and keeps no state.
 */
#include "rules/handrules.h"

#include <cmath>

namespace handrules {

int aceValue(int aces, int otherPoints) {
    if (aces <= 0) return 0;
    // With 2 aces and 9 other points, 9 + 12 = 21 fits, so the aces add 12. With 10 other points
    // the total would be 22, so they add 2.
    return otherPoints + 10 + aces <= kLimit ? 10 + aces : aces;
}

DealerMove dealerMove(int aces, int total, int cardCount) {
    // Any ace ends the dealer's drawing before its total is looked at.
    if (aces >= 1 && aces <= 4) return DealerMove::ValueAcesAndStand;
    if (total >= kDealerStandsOn) return DealerMove::Stand;
    if (cardCount == 2) return DealerMove::DrawThird;
    if (cardCount == 3) return DealerMove::DrawFourth;
    return DealerMove::Stand;
}

Settlement settle(int playerTotal, int dealerTotal) {
    // The player's own total is not checked for bust here. A dealer total of 22 wins for the
    // player whatever playerTotal is.
    if (dealerTotal > kLimit)
        return {Outcome::DealerBust, true, QStringLiteral("Dealer Bust, you win"),
                QStringLiteral("Dealer Bust!")};
    if (playerTotal > dealerTotal)
        return {Outcome::PlayerHigher, true,
                QStringLiteral("Your score was greater than the dealers, you win"),
                QStringLiteral("You Win!")};
    return {Outcome::DealerWins, false,
            QStringLiteral("The Dealer had a higher or equal score, you lose"),
            QStringLiteral("Dealer Wins!")};
}

GameSummary gameSummary(float d) {
    // Bands include both ends, so 50.5 is in none of them and ends as Good effort.
    const auto in = [d](float low, float high) { return d >= low && d <= high; };
    const auto winnings = [d](const char* verdict) {
        return GameSummary{QStringLiteral("Winnings: $"), d, QLatin1String(verdict)};
    };
    if (in(1, 50)) return winnings(", Well Done");
    // The amount is shown without its sign: -120 shows "Loses: $" with 120.
    if (in(-800, -1))
        return {QStringLiteral("Loses: $"), std::fabs(d),
                QStringLiteral(", Better luck next time")};
    if (d == 0) return {QStringLiteral("winnings: $"), d, QStringLiteral(", You cut even")};
    if (in(51, 100)) return winnings(", Well Done");
    if (in(101, 250)) return winnings(", Very Good!");
    if (in(251, 1000)) return winnings(", Supurb effort!");
    if (in(1001, 15000)) return winnings(", Unbeleaveable, I hope you didn't cheat!");
    return winnings(", Good effort");
}

}  // namespace handrules
