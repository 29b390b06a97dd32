/*
 * Tests the card numbering in rules/cards: numbers 1 to 52 give a name, an ace flag and points,
 * rank and suit join back to the number, and a random value picks a number. The four aces come
 * first, then each rank in four numbers, suits ordered clubs, diamonds, hearts, spades.
 */
#include "rules/cards.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// One expected card: its number, the name cardName must give, whether isAce holds, and its points,
// which are 0 for an ace.
struct CardRow {
    int n;
    const char* name;
    bool ace;
    int points;
};

// Each rank at least once, each suit at its end of the range, the numbers where the ranks change.
const CardRow kCards[] = {
    // clang-format off
    {1, "ac", true, 0},
    {2, "ad", true, 0},
    {3, "ah", true, 0},
    {4, "asp", true, 0},
    {5, "c2", false, 2},
    {8, "s2", false, 2},
    {10, "d3", false, 3},
    {15, "h4", false, 4},
    {20, "s5", false, 5},
    {21, "c6", false, 6},
    {27, "h7", false, 7},
    {30, "d8", false, 8},
    {36, "s9", false, 9},
    {37, "c10", false, 10},
    {40, "s10", false, 10},
    {41, "jc", false, 10},
    {44, "js", false, 10},
    {46, "qd", false, 10},
    {47, "qh", false, 10},
    {49, "kc", false, 10},
    {52, "ks", false, 10},
    // clang-format on
};

TEST(Cards, NumbersNamesAndPoints) {
    for (const CardRow& row : kCards) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(cardName(row.n), QString::fromLatin1(row.name));
        EXPECT_EQ(isAce(row.n), row.ace);
        EXPECT_EQ(cardPoints(row.n), row.points);
    }
}

TEST(Cards, EveryCardHasItsOwnNameAndTheDeckHoldsThreeHundredFortyPoints) {
    std::set<QString> names;
    int points = 0;
    int aces = 0;
    for (int n = 1; n <= 52; ++n) {
        names.insert(cardName(n));
        points += cardPoints(n);
        aces += isAce(n) ? 1 : 0;
        // Rank and suit must carry the whole number, so joining them gives each card back.
        EXPECT_EQ(cardNumber(cardRank(n), cardSuit(n)), n);
    }
    EXPECT_EQ(names.size(), 52u);
    // Eight number ranks from 2 to 9 in four suits, plus sixteen tens and court cards at 10.
    EXPECT_EQ(points, 4 * (2 + 3 + 4 + 5 + 6 + 7 + 8 + 9) + 16 * 10);
    EXPECT_EQ(aces, 4);
    // Number 0 lies outside the deck: no ace, no points.
    EXPECT_FALSE(isAce(0));
    EXPECT_EQ(cardPoints(0), 0);
    EXPECT_EQ(cardName(cardNumber(Queen, Hearts)), "qh");
    EXPECT_EQ(cardName(cardNumber(Ace, Spades)), "asp");
}

TEST(Cards, ARandomValueDrawsTheWholePartOfRTimes52PlusOne) {
    const struct {
        float r;
        int n;
    } rows[] = {
        // clang-format off
        {0.0f, 1},
        {1.0f / 52.0f, 2},
        {0.5f, 27},
        {51.0f / 52.0f, 52},
        {0.99999994f, 52},
        {1.0f, 52},
        // clang-format on
    };
    // For example 0.5 times 52 is 26, plus one is 27; 1.0 would give 53, and the row holds it at
    // 52.
    for (const auto& row : rows) EXPECT_EQ(drawnCard(row.r), row.n) << row.r;
}

}  // namespace
