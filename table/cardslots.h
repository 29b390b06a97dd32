#pragma once

#include <array>

#include "table/frmmain.h"

// One card slot: where its card lies on the table (twips) and which side it counts for.
struct CardSlot {
    qint16 frmMain::*card;
    int left;
    int top;
    bool player;  // counts into p1aces/p1total, else daces/dtotal
    bool first;   // the side's first card sets its counter instead of adding to it
    bool checks;  // compared with the other slots (the hand's first card never needs it)
};

// The nine slots: the player's five in the upper row, the dealer's four in the lower row, in the
// order a new card is compared with them.
inline constexpr std::array<CardSlot, 9> kCardSlots = {{
    {&frmMain::p1card1, 2880, 480, true, true, false},
    {&frmMain::p1card2, 4200, 480, true, false, true},
    {&frmMain::p1card3, 5520, 480, true, false, true},
    {&frmMain::p1card4, 6840, 480, true, false, true},
    {&frmMain::p1card5, 8160, 480, true, false, true},
    {&frmMain::dcard1, 2760, 3720, false, true, true},
    {&frmMain::dcard2, 4080, 3720, false, false, true},
    {&frmMain::dcard3, 5400, 3720, false, false, true},
    {&frmMain::dcard4, 6720, 3720, false, false, true},
}};

enum CardSlotIndex : size_t {
    P1Card1,
    P1Card2,
    P1Card3,
    P1Card4,
    P1Card5,
    DCard1,
    DCard2,
    DCard3,
    DCard4
};

// Where a card's box lies before it is first dealt, and where the deck picture lies; every card
// box, deck picture and cover is one card's size.
inline constexpr int kDeckLeft = 240;
inline constexpr int kDeckTop = 4200;
inline constexpr int kCardWidth = 1215;
inline constexpr int kCardHeight = 1575;
