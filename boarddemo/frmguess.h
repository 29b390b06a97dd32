#pragma once

#include "platform/form.h"

// The guessing-game window: an empty sizable window, shown from the demo's Games menu. The frame's
// close box unloads it.
class frmguess : public Form {
    Q_OBJECT
  public:
    frmguess();
};
