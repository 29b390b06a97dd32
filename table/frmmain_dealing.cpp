#include <array>

#include "platform/services.h"
#include "rules/cards.h"
#include "table/frmmain.h"

namespace {

// One card slot: where its card lies on the table and which side it counts for.
struct Slot {
    qint16 frmMain::*card;
    int left;
    int top;
    bool player;  // counts into p1aces/p1total, else daces/dtotal
    bool first;   // the side's first card sets its counter instead of adding to it
    bool checks;  // compared with the other slots (the hand's first card never needs it)
};

// The nine slots: the player's five in the upper row, the dealer's four in the lower row, in the
// order a new card is compared with them.
constexpr std::array<Slot, 9> kSlots = {{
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

enum SlotIndex { P1Card1, P1Card2, P1Card3, P1Card4, P1Card5, DCard1, DCard2, DCard3, DCard4 };

}  // namespace

// True when card n already lies in one of the other eight slots.
bool frmMain::onTable(size_t own, qint16 n) const {
    for (size_t k = 0; k < kSlots.size(); ++k)
        if (k != own && this->*kSlots[k].card == n) return true;
    return false;
}

// Deals one card into a slot: draws until the card is not already on the table, shows its face at
// the slot's place and counts it once into its side's aces or total.
void frmMain::dealInto(size_t index) {
    const Slot& slot = kSlots[index];
    qint16& card = this->*slot.card;
    do {
        card = static_cast<qint16>(drawnCard(services().rnd()));
    } while (slot.checks && onTable(index, card));

    PictureBox* shown = face(card);
    shown->show();
    setTopTwips(shown, slot.top);
    setLeftTwips(shown, slot.left);

    qint16& aces = slot.player ? p1aces : daces;
    qint16& total = slot.player ? p1total : dtotal;
    if (isAce(card))
        aces = static_cast<qint16>(slot.first ? 1 : aces + 1);
    else
        total = static_cast<qint16>(slot.first ? cardPoints(card) : total + cardPoints(card));
}

// Takes every card off the table: all 52 faces back beside the deck, hidden. The slots, the
// counters, the covers and the deck picture stay as they are.
void frmMain::clearcards() {
    for (int n = 1; n <= 52; ++n) {
        PictureBox* f = face(n);
        setTopTwips(f, 4320);
        setLeftTwips(f, 360);
        f->hide();
    }
}

void frmMain::dealp1card1() { dealInto(P1Card1); }
void frmMain::dealp1card2() { dealInto(P1Card2); }
void frmMain::dealp1card3() { dealInto(P1Card3); }
void frmMain::dealp1card4() { dealInto(P1Card4); }
void frmMain::dealp1card5() { dealInto(P1Card5); }
void frmMain::dealdcard1() { dealInto(DCard1); }
void frmMain::dealdcard2() { dealInto(DCard2); }
void frmMain::dealdcard3() { dealInto(DCard3); }
void frmMain::dealdcard4() { dealInto(DCard4); }
