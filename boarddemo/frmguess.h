#pragma once

#include "platform/form.h"

// The guessing-game window: an empty sizable window, shown from the demo's Games menu.
class frmguess : public Form {
    Q_OBJECT
  public:
    frmguess();

  protected:
    // The frame's close box unloads the window.
    void closeEvent(QCloseEvent* event) override;
};
