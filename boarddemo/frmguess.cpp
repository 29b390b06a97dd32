/*
 * Sets up an empty window of 4680 x 3195 twips that unloads when closed.
 */
#include "boarddemo/frmguess.h"

#include "platform/twips.h"

frmguess::frmguess() {
    setObjectName(QStringLiteral("frmguess"));
    setWindowTitle(QStringLiteral("Form1"));
    client()->setMinimumSize(1, 1);
    resize(twSize(4680, 3195));
    setCloseBoxUnloads(true);
}
