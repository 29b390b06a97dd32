#include "table/cardbacks.h"

const CardBackDesign& cardBackDesign(const QString& cardback) {
    for (const CardBackDesign& design : kCardBackDesigns)
        if (cardback == QLatin1String(design.name)) return design;
    return kCardBackDesigns[PalmBack];
}

namespace {

// Switches the table to one design: its check mark, its deck picture, its covers if the dealer's
// cards lie covered (New Hand hidden means the player's turn is under way), then cardback.
void chooseDesign(frmMain& f, const CardBackDesign& chosen) {
    for (const CardBackDesign& d : kCardBackDesigns) (f.*d.item)->setChecked(&d == &chosen);
    for (const CardBackDesign& d : kCardBackDesigns) (f.*d.deck)->setVisible(&d == &chosen);
    if (f.cmdnewhand->isHidden()) {
        for (const CardBackDesign& d : kCardBackDesigns)
            for (PictureBox* frmMain::*cover : d.covers) (f.*cover)->setVisible(&d == &chosen);
    }
    f.cardback = QString::fromLatin1(chosen.name);
}

}  // namespace

void frmMain::mnuFish_Click() { chooseDesign(*this, kCardBackDesigns[FishBack]); }
void frmMain::mnuroses_Click() { chooseDesign(*this, kCardBackDesigns[RosesBack]); }
void frmMain::mnugraff_Click() { chooseDesign(*this, kCardBackDesigns[GraffBack]); }
void frmMain::mnupalm_Click() { chooseDesign(*this, kCardBackDesigns[PalmBack]); }
void frmMain::mnucastle_Click() { chooseDesign(*this, kCardBackDesigns[CastleBack]); }
