/*
 * Builds the rules window. The frame flags leave out the minimize and maximize buttons. A picture
 * box fills the client area with the "Rules" label inside it, and both take the system's
 * highlighted-text colour.
 */
#include "boarddemo/frmrules.h"

#include "platform/twips.h"

frmrules::frmrules() {
    setObjectName(QStringLiteral("frmrules"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
    client()->setMinimumSize(1, 1);
    resize(twSize(8535, 4920));

    // The label gets the same colour as the picture box so no second background shows through.
    const QColor highlightText = systemColor(QPalette::HighlightedText);
    Picture1 = newPicture(client(), "Picture1", 120, 120, 8295, 4695);
    Picture1->setBackColor(highlightText);
    Label1 = newLabel(Picture1, "Label1", 240, 120, 7935, 4455, QStringLiteral("Rules"));
    setBackColor(Label1, highlightText);
    // Closing the frame unloads the form rather than only hiding it.
    setCloseBoxUnloads(true);
}
