#include "table/frmmain.h"

void frmMain::clearcards() {}
void frmMain::dealp1card1() {}
void frmMain::dealp1card2() {}
void frmMain::dealp1card3() {}
void frmMain::dealp1card4() {}
void frmMain::dealp1card5() {}
void frmMain::dealdcard1() {}
void frmMain::dealdcard2() {}
void frmMain::dealdcard3() {}
void frmMain::dealdcard4() {}
