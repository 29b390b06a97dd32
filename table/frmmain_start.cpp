#include "table/frmmain.h"

void frmMain::cmdOK_Click() {}
void frmMain::mnustart_Click() {}
