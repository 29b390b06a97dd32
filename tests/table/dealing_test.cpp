#include <array>
#include <set>

#include "platform/twips.h"
#include "rules/cards.h"
#include "tablefixture.h"

namespace {

// The table during a game: started from the name panel, a bet typed, cards scripted.
class Dealing : public TableTest {
  protected:
    void startGame() {
        click(form->cmdOK);
        s->boxes.clear();
    }
    // Presses New Hand with a bet of 10; the four cards come in the order player, dealer,
    // player, dealer (redraws included).
    void newHand(std::initializer_list<int> cards) {
        s->queueCards(cards);
        form->Textbet->setText(QStringLiteral("10"));
        click(form->cmdnewhand);
    }
    QPoint placeOf(int card) const { return form->face(card)->pos(); }
    // The control a player sees at the middle of a slot.
    QWidget* seenAt(int left, int top) const {
        return form->client()->childAt(twPoint(left, top) + QPoint(40, 50));
    }
    std::vector<QString> visibleCovers() const {
        std::vector<QString> out;
        for (PictureBox* c : covers())
            if (c->isVisible()) out.push_back(c->objectName());
        return out;
    }
};

TEST_F(Dealing, EachSlotShowsItsFaceAtItsPlace) {
    startGame();
    newHand({5, 9, 13, 17});
    s->queueCards({21, 25, 29, 33, 37});
    form->dealp1card3();
    form->dealp1card4();
    form->dealp1card5();
    form->dealdcard3();
    form->dealdcard4();

    const struct {
        qint16 frmMain::*slot;
        int card;
        int left, top;
    } rows[] = {
        // clang-format off
        {&frmMain::p1card1, 5, 2880, 480},
        {&frmMain::dcard1, 9, 2760, 3720},
        {&frmMain::p1card2, 13, 4200, 480},
        {&frmMain::dcard2, 17, 4080, 3720},
        {&frmMain::p1card3, 21, 5520, 480},
        {&frmMain::p1card4, 25, 6840, 480},
        {&frmMain::p1card5, 29, 8160, 480},
        {&frmMain::dcard3, 33, 5400, 3720},
        {&frmMain::dcard4, 37, 6720, 3720},
        // clang-format on
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.card);
        EXPECT_EQ(form.get()->*row.slot, row.card);
        EXPECT_TRUE(form->face(row.card)->isVisible());
        EXPECT_EQ(placeOf(row.card), twPoint(row.left, row.top));
    }
    // The player holds c2 c4 c6 c7 c8, the dealer c3 c5 c9 c10.
    EXPECT_EQ(form->p1total, 2 + 4 + 6 + 7 + 8);
    EXPECT_EQ(form->dtotal, 3 + 5 + 9 + 10);
    EXPECT_EQ(form->p1aces, 0);
    EXPECT_EQ(form->daces, 0);
    // Only the dealt faces are on the table.
    int shown = 0;
    for (int n = 1; n <= 52; ++n) shown += form->face(n)->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 9);
}

TEST_F(Dealing, ACardAlreadyOnTheTableIsDrawnAgainAndCountedOnce) {
    startGame();
    // Dealer's first draw repeats the player's first card (c2); the player's second draw repeats
    // both cards on the table before it stands.
    newHand({5, 5, 2, 5, 2, 40, 6});
    EXPECT_EQ(form->p1card1, 5);
    EXPECT_EQ(form->dcard1, 2);  // the ace of diamonds, the only dealer card counted
    EXPECT_EQ(form->p1card2, 40);
    EXPECT_EQ(form->dcard2, 6);
    EXPECT_EQ(form->daces, 1);
    EXPECT_EQ(form->dtotal, 2);
    EXPECT_EQ(form->p1total, 2 + 10);
    EXPECT_EQ(form->p1aces, 0);
    EXPECT_EQ(placeOf(5), twPoint(2880, 480));

    // A hit that first draws two cards already dealt counts only the card shown.
    s->queueCards({40, 2, 20});
    form->dealp1card3();
    EXPECT_EQ(form->p1card3, 20);
    EXPECT_EQ(form->p1total, 2 + 10 + 5);
    EXPECT_EQ(form->p1aces, 0);
    EXPECT_TRUE(s->randomValues.empty());
}

TEST_F(Dealing, AcesGoIntoTheAceCountAndTheNextHandStartsFromAFullDeck) {
    startGame();
    newHand({1, 9, 2, 10});
    s->queueCards({3, 4});
    form->dealp1card3();
    form->dealp1card4();
    EXPECT_EQ(form->p1aces, 4);
    EXPECT_EQ(form->p1total, 0);
    EXPECT_EQ(form->dtotal, 3 + 3);

    // Back to the betting set as at the end of a hand; the same cards may come again.
    form->cmdhitme->hide();
    form->cmdsit->hide();
    form->cmdnewhand->show();
    form->Textbet->show();
    newHand({9, 1, 10, 2});
    EXPECT_EQ(form->p1card1, 9);
    EXPECT_EQ(form->dcard1, 1);
    EXPECT_EQ(form->p1aces, 0);
    EXPECT_EQ(form->daces, 2);
    EXPECT_EQ(form->p1total, 6);
    EXPECT_EQ(form->p1card3, 0);
    EXPECT_FALSE(form->face(3)->isVisible());  // last hand's third card was taken off
}

TEST_F(Dealing, ClearingTheTableParksEveryFaceAndKeepsSlotsCountersCoversAndDeck) {
    startGame();
    newHand({1, 9, 13, 17});
    form->clearcards();
    for (int n = 1; n <= 52; ++n) {
        EXPECT_FALSE(form->face(n)->isVisible()) << n;
        EXPECT_EQ(placeOf(n), twPoint(360, 4320)) << n;
    }
    EXPECT_EQ(form->p1card1, 1);
    EXPECT_EQ(form->dcard2, 17);
    EXPECT_EQ(form->p1aces, 1);
    EXPECT_EQ(form->p1total, 4);
    EXPECT_EQ(form->dtotal, 3 + 5);
    EXPECT_TRUE(form->fish1->isVisible());
    EXPECT_TRUE(form->fish2->isVisible());
    EXPECT_TRUE(form->p1fish->isVisible());
}

TEST_F(Dealing, TheCoversHideTheDealersFirstTwoCards) {
    startGame();
    newHand({5, 9, 13, 17});
    EXPECT_EQ(seenAt(2760, 3720), form->fish1);
    EXPECT_EQ(seenAt(4080, 3720), form->fish2);
    EXPECT_EQ(seenAt(2880, 480), form->face(5));
    EXPECT_EQ(seenAt(4200, 480), form->face(13));
    EXPECT_TRUE(form->face(9)->isVisible());  // beneath its cover
}

// ---- Card-back designs ----

TEST_F(Dealing, ADesignPickedBetweenHandsChangesMarkAndDeckAndCoversTheNextHand) {
    startGame();
    for (const CardBackDesign& d : kCardBackDesigns) {
        SCOPED_TRACE(d.name);
        chooseDesign(d);
        EXPECT_EQ(form->cardback, d.name);
        for (const CardBackDesign& other : kCardBackDesigns) {
            EXPECT_EQ((form.get()->*other.item)->checked(), &other == &d);
            EXPECT_EQ((form.get()->*other.deck.box)->isVisible(), &other == &d);
        }
        EXPECT_TRUE(visibleCovers().empty());
    }
    // Castle chosen last; picking it again changes nothing.
    form->mnucastle->choose();
    EXPECT_TRUE(form->mnucastle->checked());
    EXPECT_TRUE(form->p1castle->isVisible());

    form->mnuroses->choose();
    newHand({5, 9, 13, 17});
    EXPECT_EQ(visibleCovers(), (std::vector<QString>{"rose1", "rose2"}));
    EXPECT_EQ(seenAt(2760, 3720), form->rose1);
}

TEST_F(Dealing, ADesignPickedDuringThePlayersTurnSwapsTheCoversAndNothingElse) {
    startGame();
    form->mnucastle->choose();
    newHand({5, 9, 13, 17});
    EXPECT_EQ(visibleCovers(), (std::vector<QString>{"castle1", "castle2"}));
    for (const CardBackDesign& d : kCardBackDesigns) {
        SCOPED_TRACE(d.name);
        chooseDesign(d);
        // The design's covers lie over the dealer's first two cards, one over each.
        const std::set<QWidget*> own = {form.get()->*d.covers[0].box, form.get()->*d.covers[1].box};
        EXPECT_EQ(visibleCovers().size(), 2u);
        EXPECT_EQ(own.count(seenAt(2760, 3720)), 1u);
        EXPECT_EQ(own.count(seenAt(4080, 3720)), 1u);
        EXPECT_NE(seenAt(2760, 3720), seenAt(4080, 3720));
        EXPECT_TRUE((form.get()->*d.deck.box)->isVisible());
        EXPECT_EQ(form->cardback, d.name);
        // The dealt cards stay where they were, counted as before.
        EXPECT_TRUE(form->face(9)->isVisible());
        EXPECT_EQ(placeOf(9), twPoint(2760, 3720));
        EXPECT_EQ(form->dtotal, 3 + 5);
        EXPECT_EQ(form->p1total, 2 + 4);
    }
}

}  // namespace
