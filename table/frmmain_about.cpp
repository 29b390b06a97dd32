#include "table/frmabout.h"
#include "table/frmmain.h"

// The About dialog opens without waiting, at any time, during a hand too.
void frmMain::mnuAbout_Click() { showAboutDialog(this); }
