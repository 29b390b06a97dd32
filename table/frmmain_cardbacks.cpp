#include "table/cardbacks.h"

const CardBackDesign& cardBackDesign(const QString& cardback) {
    for (const CardBackDesign& design : kCardBackDesigns)
        if (cardback == QLatin1String(design.name)) return design;
    return kCardBackDesigns[PalmBack];
}

// Switches the table to one design: its check mark, its deck picture, its covers if the dealer's
// cards lie covered (New Hand hidden means the player's turn is under way), then cardback.
void frmMain::chooseDesign(const CardBackDesign& chosen) {
    for (const CardBackDesign& d : kCardBackDesigns) (this->*d.item)->setChecked(&d == &chosen);
    for (const CardBackDesign& d : kCardBackDesigns) (this->*d.deck.box)->setVisible(&d == &chosen);
    if (cmdnewhand->isHidden()) {
        for (const CardBackDesign& d : kCardBackDesigns)
            for (const CardBackBox& cover : d.covers) (this->*cover.box)->setVisible(&d == &chosen);
    }
    cardback = QString::fromLatin1(chosen.name);
}

// The Click handlers of the five items by their names; each item chooses its design the same way.
void frmMain::mnuFish_Click() { chooseDesign(kCardBackDesigns[FishBack]); }
void frmMain::mnuroses_Click() { chooseDesign(kCardBackDesigns[RosesBack]); }
void frmMain::mnugraff_Click() { chooseDesign(kCardBackDesigns[GraffBack]); }
void frmMain::mnupalm_Click() { chooseDesign(kCardBackDesigns[PalmBack]); }
void frmMain::mnucastle_Click() { chooseDesign(kCardBackDesigns[CastleBack]); }
