#pragma once

#include <QString>
#include <array>

#include "table/frmmain.h"

// The colour a card-back box shows where its picture leaves room.
enum class BackColour { ButtonFace, Menu, Silver };

// One box that shows a design's picture: its control, its back colour, and its layer among the
// boxes of all designs that lie on the same place (a higher layer lies above a lower one).
struct CardBackBox {
    const char* name;
    PictureBox* frmMain::*box;
    BackColour colour;
    int layer;
};

// One card-back design: the name `cardback` holds while it is chosen, which is also the name of the
// picture its three boxes show; its item in the Card Backs menu; its deck picture; and its covers
// over the dealer's first and second card slot.
struct CardBackDesign {
    const char* name;
    const char* itemName;
    const char* caption;
    MenuItem* frmMain::*item;
    CardBackBox deck;
    std::array<CardBackBox, 2> covers;
};

// Where each design stands in the table below.
enum CardBackIndex : size_t { FishBack, RosesBack, GraffBack, PalmBack, CastleBack };

// The designs in the order of the Card Backs menu, which is also the order in which the deck
// pictures are shown or hidden. Where the boxes of several designs lie on one place, castle lies
// on top, then palm tree and graffiti; on the deck and the first slot roses lie above fish, on
// the second slot fish above roses.
// clang-format off
inline const std::array<CardBackDesign, 5> kCardBackDesigns = {{
    {"fish", "mnuFish", "&Fish", &frmMain::mnuFish, {"p1fish", &frmMain::p1fish, BackColour::ButtonFace, 1}, {{{"fish1", &frmMain::fish1, BackColour::ButtonFace, 1}, {"fish2", &frmMain::fish2, BackColour::ButtonFace, 2}}}},
    {"roses", "mnuroses", "&Roses", &frmMain::mnuroses, {"p1rose", &frmMain::p1rose, BackColour::ButtonFace, 2}, {{{"rose1", &frmMain::rose1, BackColour::ButtonFace, 2}, {"rose2", &frmMain::rose2, BackColour::ButtonFace, 1}}}},
    {"graff", "mnugraff", "&Graffiti", &frmMain::mnugraff, {"p1graff", &frmMain::p1graff, BackColour::Silver, 3}, {{{"graff1", &frmMain::graff1, BackColour::Silver, 3}, {"graff2", &frmMain::graff2, BackColour::Menu, 3}}}},
    {"palm", "mnupalm", "&Palm Tree", &frmMain::mnupalm, {"p1palm", &frmMain::p1palm, BackColour::Menu, 4}, {{{"palm1", &frmMain::palm1, BackColour::Menu, 4}, {"palm2", &frmMain::palm2, BackColour::Silver, 4}}}},
    {"castle", "mnucastle", "&Castle", &frmMain::mnucastle, {"p1castle", &frmMain::p1castle, BackColour::Silver, 5}, {{{"castle1", &frmMain::castle1, BackColour::Menu, 5}, {"castle2", &frmMain::castle2, BackColour::Menu, 5}}}},
}};
// clang-format on

// The design `cardback` names, compared exactly, letter case included; any other name gets the
// Palm Tree design.
const CardBackDesign& cardBackDesign(const QString& cardback);
