#pragma once

#include <QString>

// The 52 cards of the table. A card number n runs from 1 to 52 (0 is no card):
// n = 4 x (rank - 1) + suit + 1, ranks 1 (ace) to 13 (king), suits 0 clubs, 1 diamonds,
// 2 hearts, 3 spades. So the aces are 1 to 4 and each further rank takes the next four numbers.

// The four suits in the order of the card numbers.
enum Suit : int { Clubs, Diamonds, Hearts, Spades };

// The ranks with names of their own; 2 to 10 are their own numbers.
enum Rank : int { Ace = 1, Jack = 11, Queen = 12, King = 13 };

// Card number (1..52) of a rank (1..13) and a suit.
constexpr int cardNumber(int rank, Suit suit) { return 4 * (rank - 1) + suit + 1; }
// Rank 1 (ace) to 13 (king) of card number n (1..52).
int cardRank(int n);
// Suit of card number n (1..52).
Suit cardSuit(int n);
// True for the four aces (1 to 4).
bool isAce(int n);
// Points of a card: 2 to 9 at face value, 10 and the court cards 10. Aces are counted apart, in
// their side's ace count, and have 0 points here.
int cardPoints(int n);
// The name of the card's face picture: ac ad ah asp, c2 .. s10, jc .. ks.
QString cardName(int n);
// The card number a random value r (0 <= r < 1) draws: the whole part of r x 52 + 1, worked in
// single precision; always 1..52.
int drawnCard(float r);
