#include "table/module1.h"

#include "table/frmmain.h"
#include "table/frmsplash.h"

frmMain* mainform = nullptr;

void Main() {
    frmSplash& splash = DefaultInstance<frmSplash>::get();
    splash.showForm();
    // Draw the whole splash before the table window is built.
    splash.paintNow();
    mainform = new frmMain;
    mainform->load();
    splash.unload();
    mainform->showForm();
}
