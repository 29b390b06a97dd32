#include "table/frmmain.h"

void frmMain::mnuFish_Click() {}
void frmMain::mnuroses_Click() {}
void frmMain::mnugraff_Click() {}
void frmMain::mnupalm_Click() {}
void frmMain::mnucastle_Click() {}
