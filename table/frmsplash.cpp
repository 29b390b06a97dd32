/*
 * Builds the splash window's fixed layout in the constructor: an etched frame holding two card
 * pictures and a set of labels, each given its own font and alignment by splashLabel. Form_Load
 * writes the product name again, and showEvent centres the window on the primary screen each time
 * it is shown.
 */
#include "table/frmsplash.h"

#include <QGuiApplication>
#include <QScreen>

#include "assets/assets.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "table/version.h"

namespace {
// Every label is aligned to the top and never wraps. With autoSize the label is resized to fit its
// text, so the given width and height only hold for labels without it.
QLabel* splashLabel(QWidget* frame, const char* name, int left, int top, int width, int height,
                    const QString& text, const QFont& font, Qt::Alignment alignment,
                    bool autoSize) {
    QLabel* label = newLabel(frame, name, left, top, width, height, text);
    label->setFont(font);
    setLabelAlignment(label, alignment | Qt::AlignTop);
    label->setWordWrap(false);
    if (autoSize) label->adjustSize();
    return label;
}
}  // namespace

frmSplash::frmSplash() {
    setObjectName(QStringLiteral("frmSplash"));
    // No title bar, not in the taskbar; the same icon as the table window.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowIcon(assets::appIcon());
    setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
    setFixedClientSize(7455, 4215);

    // A frame with an empty caption: an etched border around everything else.
    fraMainFrame = new QFrame(client());
    fraMainFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fraMainFrame->setObjectName(QStringLiteral("fraMainFrame"));
    fraMainFrame->setGeometry(twRect(0, 0, 7380, 4110));
    QWidget* f = fraMainFrame;

    const QString arial = QStringLiteral("Arial");
    Picture1 = newPicture(f, "Picture1", 1320, 1320, 1215, 1575, "jc", assets::pixmap);
    picLogo = newPicture(f, "picLogo", 120, 840, 1215, 1620, "asp", assets::pixmap);
    Label1 = splashLabel(f, "Label1", 2880, 1200, 1695, 375, QStringLiteral("Presents"),
                         namedFont(QString::fromLatin1(scriptFontFamily()), 20.25), Qt::AlignLeft,
                         false);
    lblProductName =
        splashLabel(f, "lblProductName", 2640, 1560, 4185, 765, Services::productName(),
                    namedFont(arial, 32.25, true), Qt::AlignLeft, true);
    lblMaker = splashLabel(f, "lblMaker", 2505, 765, 2925, 435, QStringLiteral(" Hearthside Games"),
                           namedFont(arial, 18, true), Qt::AlignLeft, true);
    lblPlatform = splashLabel(f, "lblPlatform", 6285, 2400, 720, 360, QStringLiteral("1998"),
                              namedFont(arial, 15.75, true), Qt::AlignRight, true);
    lblVersion =
        splashLabel(f, "lblVersion", 5730, 2760, 1275, 285, QString::fromLatin1(kVersionText),
                    namedFont(arial, 12, true), Qt::AlignRight, true);
    lblAuthor = splashLabel(f, "lblAuthor", 4920, 3330, 1335, 255, QStringLiteral("The table crew"),
                            namedFont(arial, 8.25), Qt::AlignLeft, false);
    lblRights = splashLabel(f, "lblRights", 4680, 3120, 2415, 255, QStringLiteral("Freeware"),
                            namedFont(arial, 8.25), Qt::AlignLeft, false);

    // The earlier control lies on top; every picture lies above every label.
    stackTopFirst({Picture1, picLogo, Label1, lblProductName, lblMaker, lblPlatform, lblVersion,
                   lblAuthor, lblRights});
}

// Writes the same product name the constructor already set; the label keeps the size adjustSize
// gave it then.
void frmSplash::Form_Load() { lblProductName->setText(Services::productName()); }

// Lets Form handle the show first, then moves the whole frame so its centre lands on the centre of
// the primary screen's available area, which leaves out taskbars and docks.
void frmSplash::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // With no primary screen the window stays where it was placed.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
