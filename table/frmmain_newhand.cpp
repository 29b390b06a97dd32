#include "table/frmmain.h"

void frmMain::cmdnewhand_Click() {}
