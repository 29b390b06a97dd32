#pragma once

#include <QString>
#include <array>

#include "table/frmmain.h"

// One card-back design: the name `cardback` holds while it is chosen, which is also the name of the
// picture its three boxes show, its menu item, its deck picture and its two covers over the
// dealer's first two slots in the order New Hand shows them.
struct CardBackDesign {
    const char* name;
    MenuItem* frmMain::*item;
    PictureBox* frmMain::*deck;
    std::array<PictureBox * frmMain::*, 2> covers;
};

// Where each design stands in the table below.
enum CardBackIndex : size_t { FishBack, RosesBack, GraffBack, PalmBack, CastleBack };

// The five designs in the order of the Card Backs menu, which is also the order in which the deck
// pictures are shown or hidden.
inline const std::array<CardBackDesign, 5> kCardBackDesigns = {{
    {"fish", &frmMain::mnuFish, &frmMain::p1fish, {&frmMain::fish2, &frmMain::fish1}},
    {"roses", &frmMain::mnuroses, &frmMain::p1rose, {&frmMain::rose1, &frmMain::rose2}},
    {"graff", &frmMain::mnugraff, &frmMain::p1graff, {&frmMain::graff1, &frmMain::graff2}},
    {"palm", &frmMain::mnupalm, &frmMain::p1palm, {&frmMain::palm1, &frmMain::palm2}},
    {"castle", &frmMain::mnucastle, &frmMain::p1castle, {&frmMain::castle1, &frmMain::castle2}},
}};

// The design `cardback` names, compared exactly, letter case included; any other name gets the
// Palm Tree design.
const CardBackDesign& cardBackDesign(const QString& cardback);
