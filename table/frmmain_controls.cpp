/*
 * Builds the table window. The constructor creates every control and menu, sets the normal client
 * size and opens the window maximized. buildControls creates several groups of controls: each
 * design's card-back pictures, the bet box and its three buttons, the 52 faces, the name panel and
 * the labels. Controls of the later sets start hidden. It then fixes their stacking from top to
 * bottom, their focus and Tab order, and connects the buttons to their Click handlers. The faces
 * are held in faces_ by card number and also in the named members, so both reach the same boxes.
 */
#include <QApplication>
#include <QMenuBar>
#include <algorithm>

#include "assets/assets.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "rules/cards.h"
#include "table/cardbacks.h"
#include "table/cardslots.h"

namespace {

// Card faces in their stacking order among themselves, top first.
constexpr const char* kFaceStack[] = {
    "js",  "jh", "jd", "jc", "qd", "qs", "qh", "qc", "kh", "kd",  "ks",  "kc",  "ah",
    "asp", "ad", "ac", "c9", "h9", "s9", "d9", "s8", "h8", "d8",  "c8",  "s7",  "h7",
    "d7",  "c7", "h6", "s6", "d6", "c6", "s5", "c5", "h5", "d5",  "d4",  "s4",  "c4",
    "h4",  "h3", "d3", "s3", "c3", "s2", "h2", "d2", "c2", "d10", "h10", "c10", "s10"};

// Faces whose box shows the menu colour where the bitmap leaves room.
constexpr const char* kMenuColourFaces[] = {"d3",  "s2",  "h2",  "d2", "c2",
                                            "d10", "h10", "c10", "s10"};

}  // namespace

frmMain::frmMain() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowIcon(assets::appIcon());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
    buildControls();
    buildMenus();
    // Normal size 9480 x 6510 twips of client area; the window opens maximized.
    setNormalClientSize(9480, 6510);
    setWindowState(Qt::WindowMaximized);
}

frmMain::~frmMain() = default;

void frmMain::buildControls() {
    QWidget* c = client();
    const QColor menuColour = systemColor(QPalette::Window);
    const QColor windowColour = systemColor(QPalette::Base);
    const QColor silver(0xC0, 0xC0, 0xC0);
    const QColor backColours[] = {systemColor(QPalette::Button), menuColour, silver};
    // Makes one back's box. A cover goes at its slot's place; with a null slot the box goes at the
    // deck's place. Its colour comes from backColours by the enum's value (0 button colour, 1 menu
    // colour, 2 silver), so that enum's order has to match this array. The box starts hidden and
    // is stored through the member pointer the back names.
    const auto place = [&](const CardBackBox& back, const char* design, const CardSlot* slot) {
        PictureBox* box =
            newPicture(c, back.name, slot ? slot->left : kDeckLeft, slot ? slot->top : kDeckTop,
                       kCardWidth, kCardHeight, QLatin1String(design), assets::pixmap);
        box->setBackColor(backColours[static_cast<int>(back.colour)]);
        box->hide();
        this->*back.box = box;
    };
    // Each design's deck picture and its covers over the dealer's first two slots.
    std::vector<const CardBackBox*> backs;
    // Each design adds three boxes to backs in creation order: deck, first cover, second cover.
    for (const CardBackDesign& design : kCardBackDesigns) {
        place(design.deck, design.name, nullptr);
        place(design.covers[0], design.name, &kCardSlots[DCard1]);
        place(design.covers[1], design.name, &kCardSlots[DCard2]);
        backs.insert(backs.end(), {&design.deck, &design.covers[0], &design.covers[1]});
    }
    // A higher layer sorts first and so lies on top. stable_sort keeps the creation order among
    // equal layers, so two backs of the same layer keep their designs' order.
    std::stable_sort(backs.begin(), backs.end(), [](const CardBackBox* a, const CardBackBox* b) {
        return a->layer > b->layer;
    });

    Textbet = newTextBox(c, "Textbet", 6480, 2520, 1455, 375);
    Textbet->hide();
    cmdsit = newButton(c, "cmdsit", 6600, 2400, 1335, 495, QStringLiteral("Sit"));
    cmdsit->hide();
    cmdhitme = newButton(c, "cmdhitme", 5040, 2400, 1335, 495, QStringLiteral("Hit Me"));
    cmdhitme->hide();
    cmdnewhand = newButton(c, "cmdnewhand", 3480, 2400, 1335, 495, QStringLiteral("New Hand"));
    cmdnewhand->hide();

    // faces_[0] stays null and card n (1 to 52) gets index n. Every face starts hidden at the
    // deck's place, in a box named and pictured by cardName.
    for (int n = 1; n <= 52; ++n) {
        const QString name = cardName(n);
        PictureBox* box = newPicture(c, name.toLatin1().constData(), kDeckLeft, kDeckTop,
                                     kCardWidth, kCardHeight, name, assets::pixmap);
        box->hide();
        faces_[static_cast<size_t>(n)] = box;
    }
    // These faces are found by the object names cardName gave them just above.
    for (const char* name : kMenuColourFaces)
        c->findChild<PictureBox*>(QLatin1String(name))->setBackColor(menuColour);
    // named[n - 1] receives card n. The list runs rank by rank, ace first and kings last, with
    // clubs, diamonds, hearts and spades within each rank. Its order has to follow the numbering
    // cardName uses, or a member would hold another card's box.
    PictureBox** named[] = {&ac,  &ad, &ah, &asp, &c2, &d2, &h2, &s2, &c3, &d3, &h3,  &s3,  &c4,
                            &d4,  &h4, &s4, &c5,  &d5, &h5, &s5, &c6, &d6, &h6, &s6,  &c7,  &d7,
                            &h7,  &s7, &c8, &d8,  &h8, &s8, &c9, &d9, &h9, &s9, &c10, &d10, &h10,
                            &s10, &jc, &jd, &jh,  &js, &qc, &qd, &qh, &qs, &kc, &kd,  &kh,  &ks};
    for (int n = 1; n <= 52; ++n) *named[n - 1] = faces_[static_cast<size_t>(n)];

    // The name panel's controls are created shown, because it is the set the window starts with.
    picStart1 = newPicture(c, "picStart1", 360, 1440, 1215, 1515, "asp", assets::pixmap);
    picStart1->setBackColor(menuColour);
    picStart2 = newPicture(c, "picStart2", 1680, 2160, 1185, 1530, "jc", assets::pixmap);
    picStart2->setBackColor(windowColour);
    cmdOK = newButton(c, "cmdOK", 2280, 1440, 735, 375, QStringLiteral("Ok"));
    textd = newTextBox(c, "textd", 1440, 960, 1575, 375, QStringLiteral("Dealer"));
    textp1 = newTextBox(c, "textp1", 1440, 360, 1575, 375, QStringLiteral("Player 1"));
    sbStatusBar = new StatusBar(c, "sbStatusBar", 270, QStringLiteral("Status"));

    labplacebet = newLabel(c, "labplacebet", 5040, 2520, 1335, 375, QStringLiteral("Place Bet $"));
    setLabelAlignment(labplacebet, Qt::AlignRight | Qt::AlignTop);
    labplacebet->hide();
    labmoney = newLabel(c, "labmoney", 5280, 0, 4095, 735);
    setLabelAlignment(labmoney, Qt::AlignRight | Qt::AlignTop);
    labmoney->setFont(namedFont(QStringLiteral("Comic Sans MS"), 11.25, true));
    setTextColor(labmoney, QColor(0xFF, 0x00, 0xFF));
    labmoney->hide();
    Labdname = newLabel(c, "Labdname", 600, 3120, 7815, 495);
    Labdname->setFont(namedFont(QStringLiteral("Comic Sans MS"), 14.25, true));
    setTextColor(Labdname, QColor(0x00, 0x00, 0xFF));
    Labdname->hide();
    Labname = newLabel(c, "Labname", 600, 120, 4575, 375);
    Labname->setFont(namedFont(QStringLiteral("Comic Sans MS"), 14.25, true));
    setTextColor(Labname, QColor(0x00, 0x00, 0xFF));
    Labname->hide();
    labsettings = newLabel(c, "labsettings", 120, 0, 4095, 255);
    labsettings->setWordWrap(false);
    labinputbox = newLabel(c, "labinputbox", 240, 3240, 1335, 735);
    labinputbox->hide();
    labdealername =
        newLabel(c, "labdealername", 360, 960, 975, 255, QStringLiteral("Dealer name:"));
    labp1name = newLabel(c, "labp1name", 360, 480, 1095, 255, QStringLiteral("Player1 name:"));

    // Stacking: the first control lies on top; every label lies beneath all other controls.
    // The card backs lie above the cards, each place's by its designs' layers.
    std::vector<QWidget*> stack;
    // Top to bottom, the stack runs as follows: the sorted card backs, then the bet box and
    // buttons, then the faces in kFaceStack order. After them come the name panel and status bar,
    // and last the labels, so no label covers another control.
    for (const CardBackBox* back : backs) stack.push_back(this->*back->box);
    stack.insert(stack.end(), {Textbet, cmdsit, cmdhitme, cmdnewhand});
    for (const char* name : kFaceStack) stack.push_back(c->findChild<PictureBox*>(name));
    for (QWidget* w : {static_cast<QWidget*>(picStart1), static_cast<QWidget*>(picStart2),
                       static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(textd),
                       static_cast<QWidget*>(textp1), static_cast<QWidget*>(sbStatusBar)})
        stack.push_back(w);
    for (QLabel* l : {labplacebet, labmoney, Labdname, Labname, labsettings, labinputbox,
                      labdealername, labp1name})
        stack.push_back(l);
    stackTopFirst(stack);

    // Pictures take no focus; Tab runs through the shown boxes and buttons by rising tab index.
    for (PictureBox* box : c->findChildren<PictureBox*>()) box->setFocusPolicy(Qt::NoFocus);
    // Labels take no focus either, which leaves only the text boxes and buttons for Tab.
    for (QLabel* l : c->findChildren<QLabel*>()) l->setFocusPolicy(Qt::NoFocus);
    // One chain spans all three sets. Hidden widgets are skipped by Qt's focus chain, so Tab moves
    // only among the shown set's controls.
    QWidget::setTabOrder(textp1, textd);
    QWidget::setTabOrder(textd, cmdOK);
    QWidget::setTabOrder(cmdOK, cmdnewhand);
    QWidget::setTabOrder(cmdnewhand, cmdhitme);
    QWidget::setTabOrder(cmdhitme, cmdsit);
    QWidget::setTabOrder(cmdsit, Textbet);

    // Ok is the cancel button for the whole run.
    setCancelButton(cmdOK);
    // Each button's clicked signal calls its handler with this window as the context object, so
    // the connections end when the window is destroyed.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdnewhand, &QPushButton::clicked, this, [this] { cmdnewhand_Click(); });
    connect(cmdhitme, &QPushButton::clicked, this, [this] { cmdhitme_Click(); });
    connect(cmdsit, &QPushButton::clicked, this, [this] { cmdsit_Click(); });
    // The player's name box takes the first focus, since the name panel is the set shown at start.
    textp1->setFocus();
}
