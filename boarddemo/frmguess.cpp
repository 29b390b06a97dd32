#include "boarddemo/frmguess.h"

#include <QCloseEvent>

#include "platform/twips.h"

frmguess::frmguess() {
    setObjectName(QStringLiteral("frmguess"));
    setWindowTitle(QStringLiteral("Form1"));
    client()->setMinimumSize(1, 1);
    resize(twSize(4680, 3195));
}

void frmguess::closeEvent(QCloseEvent* event) {
    event->accept();
    unload();
}
