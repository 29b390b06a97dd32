#include <array>

#include "table/frmmain.h"

namespace {

// One card-back design: its menu item, its deck picture, its two covers over the dealer's first
// two slots and the name cardback holds while it is chosen.
struct Design {
    MenuItem* frmMain::*item;
    PictureBox* frmMain::*deck;
    PictureBox* frmMain::*cover1;
    PictureBox* frmMain::*cover2;
    const char* name;
};

enum DesignIndex { Fish, Roses, Graff, Palm, Castle };

// The designs in the order their deck pictures and covers are shown or hidden.
const std::array<Design, 5> kDesigns = {{
    {&frmMain::mnuFish, &frmMain::p1fish, &frmMain::fish1, &frmMain::fish2, "fish"},
    {&frmMain::mnuroses, &frmMain::p1rose, &frmMain::rose1, &frmMain::rose2, "roses"},
    {&frmMain::mnugraff, &frmMain::p1graff, &frmMain::graff1, &frmMain::graff2, "graff"},
    {&frmMain::mnupalm, &frmMain::p1palm, &frmMain::palm1, &frmMain::palm2, "palm"},
    {&frmMain::mnucastle, &frmMain::p1castle, &frmMain::castle1, &frmMain::castle2, "castle"},
}};

// The order in which the check marks are set.
constexpr std::array<DesignIndex, 5> kMarkOrder = {Fish, Roses, Palm, Graff, Castle};

// Switches the table to one design: its check mark, its deck picture, its covers if the dealer's
// cards lie covered (New Hand hidden means the player's turn is under way), then cardback.
void chooseDesign(frmMain& f, DesignIndex chosen) {
    for (DesignIndex k : kMarkOrder) (f.*kDesigns[k].item)->setChecked(k == chosen);
    for (size_t k = 0; k < kDesigns.size(); ++k)
        (f.*kDesigns[k].deck)->setVisible(k == size_t(chosen));
    if (f.cmdnewhand->isHidden()) {
        for (size_t k = 0; k < kDesigns.size(); ++k) {
            const bool own = k == size_t(chosen);
            (f.*kDesigns[k].cover1)->setVisible(own);
            (f.*kDesigns[k].cover2)->setVisible(own);
        }
    }
    f.cardback = QString::fromLatin1(kDesigns[chosen].name);
}

}  // namespace

void frmMain::mnuFish_Click() { chooseDesign(*this, Fish); }
void frmMain::mnuroses_Click() { chooseDesign(*this, Roses); }
void frmMain::mnugraff_Click() { chooseDesign(*this, Graff); }
void frmMain::mnupalm_Click() { chooseDesign(*this, Palm); }
void frmMain::mnucastle_Click() { chooseDesign(*this, Castle); }
