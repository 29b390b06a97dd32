#include "table/frmmain.h"

void frmMain::mnufinishgame_Click() {}
void frmMain::mnuExit_Click() {}
