#pragma once

#include <QLabel>
#include <QTimer>

#include "platform/form.h"

// The clock's one window: a small fixed black window whose label shows the time of day, written
// afresh by a one-second timer. Closing it ends the program.
class Form1 : public Form {
    Q_OBJECT
  public:
    Form1();

    // Writes the current time of day into the label.
    void Timer1_Timer();

    QLabel* Label1;
    QTimer* Timer1;

  protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* event) override;
};
