#pragma once

#include <QLabel>

#include "platform/controls.h"
#include "platform/form.h"

// The rules window: a sizable window without minimize and maximize buttons whose picture box holds
// the one word "Rules". Nothing opens it; the frame's close box unloads it.
class frmrules : public Form {
    Q_OBJECT
  public:
    frmrules();

    PictureBox* Picture1;
    QLabel* Label1;  // inside Picture1
};
