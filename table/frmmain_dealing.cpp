#include "platform/services.h"
#include "rules/cards.h"
#include "table/cardslots.h"

// True when card n already lies in one of the other eight slots.
bool frmMain::onTable(size_t own, qint16 n) const {
    for (size_t k = 0; k < kCardSlots.size(); ++k)
        if (k != own && this->*kCardSlots[k].card == n) return true;
    return false;
}

// Deals one card into a slot: draws until the card is not already on the table, shows its face at
// the slot's place and counts it once into its side's aces or total.
void frmMain::dealInto(size_t index) {
    const CardSlot& slot = kCardSlots[index];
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
