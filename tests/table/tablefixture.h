#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "support/scriptedservices.h"
#include "table/cardbacks.h"

// Exactly one control set shows: every control of `set`, and no control of the other two sets nor
// any deck picture but the set's own.
inline void expectShownSet(const frmMain& table, ControlSet set) {
    const std::vector<QWidget*> shown = table.controlSet(set);
    const auto inSet = [&shown](QWidget* w) {
        return std::find(shown.begin(), shown.end(), w) != shown.end();
    };
    for (QWidget* w : shown) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : table.setControls())
        EXPECT_TRUE(inSet(w) || !w->isVisible()) << w->objectName().toStdString() << " shows";
}

// A fresh table window for each test, loaded and shown as Main shows it, with scripted services
// (of the test's own kind where it needs more): boxes are recorded and answered from queues, the
// random generator follows a script. The services are installed before the window is created.
template <class ServicesT>
class TableTestWith : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<frmMain>();
        form->load();
        form->showForm();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    }
    void TearDown() override {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Presses a button as the player would: a mouse click on it.
    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The texts and the titles of the boxes shown so far, in order.
    std::vector<QString> boxTexts() {
        std::vector<QString> out;
        for (const auto& b : s->boxes) out.push_back(b.text);
        return out;
    }
    std::vector<QString> boxTitles() {
        std::vector<QString> out;
        for (const auto& b : s->boxes) out.push_back(b.title);
        return out;
    }

    // The ten covers of the dealer's first two slots, two for each design.
    std::vector<PictureBox*> covers() const {
        std::vector<PictureBox*> out;
        for (const CardBackDesign& design : kCardBackDesigns)
            for (const CardBackBox& cover : design.covers) out.push_back(form.get()->*cover.box);
        return out;
    }
    // The five deck pictures.
    std::vector<PictureBox*> decks() const {
        std::vector<PictureBox*> out;
        for (const CardBackDesign& design : kCardBackDesigns)
            out.push_back(form.get()->*design.deck.box);
        return out;
    }
    // Picks a design from the Card Backs menu.
    void chooseDesign(const CardBackDesign& design) { (form.get()->*design.item)->choose(); }

    // The betting set is up: New Hand the default button, Hit Me and Sit gone, no cover shown.
    void expectBettingSet() {
        expectShownSet(*form, ControlSet::Betting);
        EXPECT_EQ(form->defaultButton(), form->cmdnewhand);
        for (PictureBox* cover : covers())
            EXPECT_FALSE(cover->isVisible()) << cover->objectName().toStdString();
    }

    ServicesScope<ServicesT> s;
    std::unique_ptr<frmMain> form;
};

using TableTest = TableTestWith<ScriptedServices>;
