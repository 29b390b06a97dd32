#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include "assets/assets.h"
#include "boarddemo/pendrova.h"
#include "platform/twips.h"

namespace {

// Paints the board, unscaled, at the top-left corner of the client area; the client area's own
// button-face colour shows beyond it. The board's picture is made when it is first painted.
class BoardBackground : public QObject {
  public:
    explicit BoardBackground(QWidget* client) : QObject(client) {
        client->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (board_.isNull()) board_ = assets::pixmap(QStringLiteral("board"));
            QPainter painter(static_cast<QWidget*>(watched));
            painter.drawPixmap(0, 0, board_);
        }
        return false;
    }

  private:
    QPixmap board_;
};

// Lets Ctrl+C reach the Clock item while the name box has the focus; the box would otherwise
// take the keys as its own Copy.
class ClockKeyPassThrough : public QObject {
  public:
    explicit ClockKeyPassThrough(QWidget* box) : QObject(box) { box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_C)) return false;
        event->ignore();
        return true;
    }
};

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);

// The colour the layout calls "title-bar text"; the toolkit has no such role, and the highlight
// text is the role that is white under the usual colours as well.
QColor titleBarTextColour() { return systemColor(QPalette::HighlightedText); }

QFont panelFont(bool underline = false) {
    return namedFont(QStringLiteral("MS Sans Serif"), 9.75, false, underline);
}

// A label of the panel: white unless given another background, default font unless given another.
template <class L>
L* styled(L* label, const QFont* font, const QColor& back = kWhite) {
    setBackColor(label, back);
    if (font) label->setFont(*font);
    return label;
}

}  // namespace

Pendrova::Pendrova() {
    setObjectName(QStringLiteral("Pendrova"));
    setWindowTitle(QStringLiteral("Pendrova demo"));
    setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
    new BoardBackground(client());
    buildControls();
    buildMenus();
    // Client area 6450 x 5160 twips when restored; the window opens maximized.
    setNormalClientSize(6450, 5160);
    setWindowState(Qt::WindowMaximized);
    // The frame's close box unloads the window; no handler runs.
    setCloseBoxUnloads(true);
}

Pendrova::~Pendrova() = default;

void Pendrova::buildControls() {
    QWidget* c = client();
    const QFont big = panelFont();
    const QFont link = panelFont(true);
    const QColor captionText = titleBarTextColour();

    // ---- Player panel ----
    P1name = styled(newLabel(c, "P1name", 120, 120, 1215, 255, QStringLiteral("Player 1")), &big);
    colon = styled(newLabel(c, "colon", 1320, 120, 135, 255, QStringLiteral(":")), &big);
    Label3 = styled(newLabel(c, "Label3", 1440, 120, 495, 375, QStringLiteral("Red")), &big);
    setTextColor(Label3, kRed);
    Label4 = styled(newLabel(c, "Label4", 120, 480, 615, 255, QStringLiteral("Cash")), &big);
    Label6 = styled(newLabel(c, "Label6", 960, 480, 135, 255, QStringLiteral("$")), &big);
    Money = styled(newLabel(c, "Money", 1320, 480, 495, 255), nullptr, captionText);
    Label5 =
        styled(newClickLabel(c, "Label5", 120, 840, 735, 375, QStringLiteral("Assets")), &link);
    setTextColor(Label5, kTeal);
    Label9 = styled(newLabel(c, "Label9", 960, 840, 135, 255, QStringLiteral("$")), nullptr);
    Assests = styled(newLabel(c, "Assests", 1320, 840, 495, 255), nullptr);
    Label7 = styled(newLabel(c, "Label7", 120, 1200, 975, 255, QStringLiteral("Properties")), &big);
    u = styled(newClickLabel(c, "u", 1440, 1200, 135, 255, QStringLiteral("U")), &link);
    setTextColor(u, kTeal);
    m = styled(newClickLabel(c, "m", 1680, 1200, 255, 255, QStringLiteral("M")), &link);
    setTextColor(m, kTeal);
    Exit = newButton(c, "Exit", 240, 3840, 1575, 375, QStringLiteral("Quit to Quorvane"));

    // The property rows: a name, an "M" link at 1560 and a greyed "U" at 1800.
    const auto row = [&](const char* nameLabel, const char* caption, int left, int top, int width,
                         const char* mName, int mHeight, const char* uName, const QColor& uBack,
                         QLabel*& name, ClickLabel*& mLabel, QLabel*& uLabel) {
        name = styled(newLabel(c, nameLabel, left, top, width, 255, QString::fromUtf8(caption)),
                      nullptr);
        mLabel = styled(newClickLabel(c, mName, 1560, top, 255, mHeight, QStringLiteral("M")),
                        &link, captionText);
        uLabel = styled(newLabel(c, uName, 1800, top, 135, 255, QStringLiteral("U")), &link, uBack);
        uLabel->setEnabled(false);
    };
    row("Old", "Old Tolvey Road", 360, 1560, 1215, "oldm", 255, "oldu", captionText, Old, oldm,
        oldu);
    row("White", "Grellstead", 360, 1920, 1095, "Whitem", 255, "Whiteu", captionText, White, Whitem,
        Whiteu);
    row("Angle", "The Mirrin Is.", 360, 2280, 1215, "Angelm", 375, "Angleu", captionText, Angle,
        Angelm, Angleu);
    row("Dravo", "Dravo Road", 360, 2640, 1215, "Dravom", 255, "Dravou", captionText, Dravo, Dravom,
        Dravou);
    row("Pent", "Tessimore Road", 360, 3000, 1335, "Pentm", 255, "pentu", kWhite, Pent, Pentm,
        pentu);
    row("Kings", "Vimble Station", 120, 3360, 1455, "Kingsm", 255, "Kingsu", kWhite, Kings, Kingsm,
        Kingsu);

    const QColor windowColour = systemColor(QPalette::Base);
    Picture2 = newPicture(c, "Picture2", 120, 1560, 135, 615, "navybar", assets::pixmap);
    Picture2->setBackColor(windowColour);
    Picture1 = newPicture(c, "Picture1", 120, 2280, 135, 975, "bluebar", assets::pixmap);
    Picture1->setBackColor(windowColour);

    // ---- Board centre ----
    static const char* const kDie1[] = {"d1n1", "d1n2", "d1n3", "d1n4", "d1n5", "d1n6"};
    static const char* const kDie2[] = {"d2n1", "d2n2", "d2n3", "d2n4", "d2n5", "d2n6"};
    for (int k = 1; k <= 6; ++k) {
        // Both dice show the same picture for the same face.
        const QString face = QStringLiteral("die") + QString::number(k);
        const auto i = static_cast<size_t>(k - 1);
        die1Faces_[i] = newPicture(c, kDie1[i], 4080, 960, 660, 630, face, assets::pixmap);
        die2Faces_[i] = newPicture(c, kDie2[i], 3120, 960, 660, 630, face, assets::pixmap);
        die1Faces_[i]->setBackColor(kWhite);
        die2Faces_[i]->setBackColor(kWhite);
    }
    d1n1 = die1Faces_[0], d1n2 = die1Faces_[1], d1n3 = die1Faces_[2];
    d1n4 = die1Faces_[3], d1n5 = die1Faces_[4], d1n6 = die1Faces_[5];
    d2n1 = die2Faces_[0], d2n2 = die2Faces_[1], d2n3 = die2Faces_[2];
    d2n4 = die2Faces_[3], d2n5 = die2Faces_[4], d2n6 = die2Faces_[5];

    Roll = newButton(c, "Roll", 3120, 1680, 615, 375, QStringLiteral("Roll"));
    Roll->hide();
    Endturn = newButton(c, "Endturn", 3840, 1680, 855, 375, QStringLiteral("End Turn"));
    Endturn->hide();
    Endturn->setEnabled(false);
    Player11 =
        styled(newLabel(c, "Player11", 3120, 2760, 735, 255, QStringLiteral("Player1")), nullptr);
    player1 = newTextBox(c, "player1", 3840, 2760, 1335, 315, QStringLiteral("Player 1"));
    begin = newButton(c, "begin", 4800, 3480, 855, 375, QStringLiteral("Begin"));

    timelable =
        styled(newLabel(c, "timelable", 6480, 960, 495, 255, QStringLiteral("Time:")), nullptr);
    timelable->setFont(namedFont(QStringLiteral("Comic Sans MS"), 9, true));
    timelable->hide();
    Clock = styled(newLabel(c, "Clock", 7080, 960, 1455, 375), nullptr);
    Clock->setFont(namedFont(QStringLiteral("Comic Sans MS"), 11.25, true));
    Clock->hide();

    // The clock's timer is set going when the window loads.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Pendrova::Timer1_Timer);

    // Stacking: the first control lies on top; every label lies beneath all other controls.
    std::vector<QWidget*> stack;
    for (PictureBox* face : die1Faces_) stack.push_back(face);
    for (PictureBox* face : die2Faces_) stack.push_back(face);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Roll, Endturn, player1, begin, Exit, Picture2, Picture1})
        stack.push_back(w);
    // Among the labels the links lie above the names they touch, so each "M" and "U" takes its
    // clicks over its whole box.
    const std::vector<QLabel*> labels = {
        Label5,  u,      m,     oldm,   Whitem, Angelm, Dravom, Pentm,  Kingsm,   oldu,      Whiteu,
        Angleu,  Dravou, pentu, Kingsu, P1name, colon,  Label3, Label4, Label6,   Money,     Label9,
        Assests, Label7, Old,   White,  Angle,  Dravo,  Pent,   Kings,  Player11, timelable, Clock};
    stack.insert(stack.end(), labels.begin(), labels.end());
    stackTopFirst(stack);

    // Pictures and labels take no focus; Tab runs through the name box and the buttons.
    for (PictureBox* box : c->findChildren<PictureBox*>()) box->setFocusPolicy(Qt::NoFocus);
    for (QLabel* l : c->findChildren<QLabel*>()) l->setFocusPolicy(Qt::NoFocus);
    QWidget::setTabOrder(player1, begin);
    QWidget::setTabOrder(begin, Roll);
    QWidget::setTabOrder(Roll, Exit);

    connect(Exit, &QPushButton::clicked, this, [this] { Exit_Click(); });
    connect(Roll, &QPushButton::clicked, this, [this] { Roll_Click(); });
    connect(Endturn, &QPushButton::clicked, this, [this] { Endturn_Click(); });
    connect(begin, &QPushButton::clicked, this, [this] { begin_Click(); });
    connect(Label5, &ClickLabel::clicked, this, [this] { Label5_Click(); });
    connect(u, &ClickLabel::clicked, this, [this] { u_Click(); });
    connect(m, &ClickLabel::clicked, this, [this] { m_Click(); });
    connect(oldm, &ClickLabel::clicked, this, [this] { oldm_Click(); });
    connect(Whitem, &ClickLabel::clicked, this, [this] { Whitem_Click(); });
    connect(Angelm, &ClickLabel::clicked, this, [this] { Angelm_Click(); });
    connect(Dravom, &ClickLabel::clicked, this, [this] { Dravom_Click(); });
    connect(Pentm, &ClickLabel::clicked, this, [this] { Pentm_Click(); });
    connect(Kingsm, &ClickLabel::clicked, this, [this] { Kingsm_Click(); });

    // The name box holds the focus when the window opens.
    new ClockKeyPassThrough(player1);
    player1->setFocus();
}
