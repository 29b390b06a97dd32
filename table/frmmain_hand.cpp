#include "table/frmmain.h"

void frmMain::cmdhitme_Click() {}
void frmMain::cmdsit_Click() {}
void frmMain::settlehand() {}
