/*
 * Shows one of three widget sets at a time. controlSet lists the widgets of a set. setControls
 * gathers every set plus every design's deck picture. showControlSet shows the chosen set, then
 * hides all the rest.
 */
#include <algorithm>

#include "table/cardbacks.h"

std::vector<QWidget*> frmMain::controlSet(ControlSet set) const {
    // The Betting and Playing sets hold only the chosen design's deck, so the other designs' deck
    // pictures are hidden by showControlSet.
    QWidget* deck = this->*cardBackDesign(cardback).deck.box;
    switch (set) {
        case ControlSet::NamePanel:
            return {labsettings, cmdOK,     labp1name, labdealername,
                    picStart1,   picStart2, textp1,    textd};
        case ControlSet::Betting:
            return {Textbet, labplacebet, labmoney, Labname, Labdname, cmdnewhand, deck};
        case ControlSet::Playing:
            return {labmoney, Labname, Labdname, deck, cmdhitme, cmdsit};
    }
    return {};
}

std::vector<QWidget*> frmMain::setControls() const {
    std::vector<QWidget*> all;
    for (ControlSet set : {ControlSet::NamePanel, ControlSet::Betting, ControlSet::Playing})
        for (QWidget* w : controlSet(set)) all.push_back(w);
    for (const CardBackDesign& design : kCardBackDesigns) all.push_back(this->*design.deck.box);
    return all;
}

void frmMain::showControlSet(ControlSet set) {
    const std::vector<QWidget*> shown = controlSet(set);
    for (QWidget* w : shown) w->show();
    // Widgets shared by two sets, such as labmoney or the deck, are skipped here because they are
    // in shown, so they stay visible across the switch.
    for (QWidget* w : setControls())
        if (std::find(shown.begin(), shown.end(), w) == shown.end()) w->hide();
}
