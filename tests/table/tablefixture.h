#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "support/scriptedservices.h"
#include "table/frmmain.h"

// A fresh table window for each test, loaded and shown as Main shows it, with scripted services:
// boxes are recorded and answered from queues, the random generator follows a script.
class TableTest : public ::testing::Test {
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

    // The texts of the message boxes shown so far, in order.
    std::vector<QString> boxTexts() {
        std::vector<QString> out;
        for (const auto& b : s->boxes) out.push_back(b.text);
        return out;
    }

    ScriptedServicesScope s;
    std::unique_ptr<frmMain> form;
};
