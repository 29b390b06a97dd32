/*
 * Maps card numbers 1 to 52 to rank, suit, points and face-picture name, and turns a generator
 * value into a drawn card.
 */
#include "rules/cards.h"

#include <cmath>

int cardRank(int n) { return (n - 1) / 4 + 1; }

// Card 7 gives (7 - 1) % 4 = 2, Hearts, and cardRank gives (7 - 1) / 4 + 1 = 2.
Suit cardSuit(int n) { return static_cast<Suit>((n - 1) % 4); }

bool isAce(int n) { return n >= 1 && n <= 4; }

int cardPoints(int n) {
    if (n < 1 || n > 52 || isAce(n)) return 0;
    const int rank = cardRank(n);
    return rank >= 10 ? 10 : rank;
}

QString cardName(int n) {
    if (n < 1 || n > 52) return QString();
    static const char suits[] = "cdhs";
    const int rank = cardRank(n);
    const QChar suit = QLatin1Char(suits[cardSuit(n)]);
    if (rank == Ace)
        return suit == QLatin1Char('s') ? QStringLiteral("asp") : QStringLiteral("a") + suit;
    if (rank < Jack) return suit + QString::number(rank);
    static const char courts[] = "jqk";
    return QString(QLatin1Char(courts[rank - Jack])) + suit;
}

int drawnCard(float r) {
    // For example, r = 0.5 gives 27.0 and draws card 27, and r = 0.999 gives 52.948 and draws card
    // 52.
    const float value = r * 52.0f + 1.0f;
    // A generator value outside [0, 1) still draws a card of the deck, never a 0th or 53rd one.
    if (!(value >= 1.0f)) return 1;
    if (value >= 53.0f) return 52;
    return static_cast<int>(std::floor(value));
}
