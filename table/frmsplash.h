#pragma once

#include <QFrame>
#include <QLabel>

#include "platform/controls.h"
#include "platform/form.h"

// The splash window: up only while the table window loads. A fixed window without a title bar,
// centred on the screen, showing two cards, the product title and a few credit lines.
class frmSplash : public Form {
    Q_OBJECT
  public:
    frmSplash();

    QFrame* fraMainFrame;
    PictureBox* Picture1;
    PictureBox* picLogo;
    QLabel* Label1;
    QLabel* lblProductName;
    QLabel* lblMaker;
    QLabel* lblPlatform;
    QLabel* lblVersion;
    QLabel* lblAuthor;
    QLabel* lblRights;

  protected:
    void Form_Load() override;
    void showEvent(QShowEvent* event) override;
};
