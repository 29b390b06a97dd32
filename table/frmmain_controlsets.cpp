#include <algorithm>

#include "table/cardbacks.h"

std::vector<QWidget*> frmMain::controlSet(ControlSet set) const {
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

void frmMain::showControlSet(ControlSet set) {
    const std::vector<QWidget*> shown = controlSet(set);
    for (QWidget* w : shown) w->show();

    std::vector<QWidget*> others;
    for (ControlSet other : {ControlSet::NamePanel, ControlSet::Betting, ControlSet::Playing})
        if (other != set)
            for (QWidget* w : controlSet(other)) others.push_back(w);
    for (const CardBackDesign& design : kCardBackDesigns) others.push_back(this->*design.deck.box);
    for (QWidget* w : others)
        if (std::find(shown.begin(), shown.end(), w) == shown.end()) w->hide();
}
