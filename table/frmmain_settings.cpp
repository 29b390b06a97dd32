#include "table/frmmain.h"

void frmMain::mnu100_Click() {}
void frmMain::mnu200_Click() {}
void frmMain::mnu300_Click() {}
void frmMain::mnucustom_Click() {}
void frmMain::mnunocredit_Click() {}
void frmMain::mnu50_Click() {}
void frmMain::mnu150_Click() {}
void frmMain::mnu250_Click() {}
void frmMain::mnucustomcredit_Click() {}
