#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "boarddemo/frmguess.h"
#include "boarddemo/frmrules.h"
#include "boarddemo/pendrova.h"
#include "support/scriptedservices.h"
#include "table/frmabout.h"
#include "table/frmmain.h"
#include "table/module1.h"

// Every window class's default instance gone, as in a program that has just started.
inline void resetDefaultInstances() {
    DefaultInstance<Pendrova>::reset();
    DefaultInstance<frmguess>::reset();
    DefaultInstance<frmrules>::reset();
    DefaultInstance<frmAbout>::reset();
    DefaultInstance<frmMain>::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The demo window opened and active in a fresh program with scripted services: boxes are recorded,
// the dice follow a script, the clock stands still.
class DemoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetDefaultInstances();
        demo = &DefaultInstance<Pendrova>::get();
        demo->showForm();
        QApplication::setActiveWindow(demo);
        QApplication::processEvents();
    }
    void TearDown() override { resetDefaultInstances(); }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    ScriptedServicesScope s;
    Pendrova* demo = nullptr;
};
