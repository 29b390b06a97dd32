#include "table/frmmain.h"

void frmMain::mnuAbout_Click() {}
