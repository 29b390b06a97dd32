#include "table/frmabout.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <functional>

#include "assets/assets.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "table/version.h"

namespace {

// A picture box of the About dialog: sunken 3D frame two pixels wide with the picture inside it,
// and a mouse-move action.
class AboutPicture : public PictureBox {
  public:
    using PictureBox::PictureBox;
    std::function<void(QMouseEvent*)> onMouseMove;

  protected:
    void paintOverPicture(QPainter& painter) override {
        qDrawWinPanel(&painter, rect(), palette(), true);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (onMouseMove) onMouseMove(event);
    }
};

// The dialog's own surface, beneath every control: it takes the mouse moves that reach no
// control and draws the etched rule, a grey line with a white line just under it.
class AboutSurface : public QWidget {
  public:
    using QWidget::QWidget;
    std::function<void(QMouseEvent*)> onMouseMove;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Line1(0): white, two pixels wide, beneath Line1(1).
        drawLine(painter, 240, 5450, 1845, 2, QColor(0xFF, 0xFF, 0xFF));
        // Line1(1): grey, one pixel wide.
        drawLine(painter, 225, 5450, 1830, 1, QColor(0x80, 0x80, 0x80));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (onMouseMove) onMouseMove(event);
    }

  private:
    static void drawLine(QPainter& painter, int x1, int x2, int y, int widthPixels,
                         const QColor& color) {
        painter.fillRect(QRect(QPoint(tw(x1), tw(y)), QPoint(tw(x2), tw(y) + widthPixels - 1)),
                         color);
    }
};

AboutPicture* newAboutPicture(QWidget* parent, const char* name, int left, int top, int width,
                              int height) {
    auto* box = new AboutPicture(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twRect(left, top, width, height));
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

// Mouse buttons and shift keys as the mouse-move handlers take them: left 1, right 2, middle 4;
// Shift 1, Ctrl 2, Alt 4.
std::int16_t buttonBits(const QMouseEvent* event) {
    return static_cast<std::int16_t>(event->buttons() &
                                     (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}
std::int16_t shiftBits(const QMouseEvent* event) {
    const auto mods = event->modifiers();
    return static_cast<std::int16_t>((mods & Qt::ShiftModifier ? 1 : 0) |
                                     (mods & Qt::ControlModifier ? 2 : 0) |
                                     (mods & Qt::AltModifier ? 4 : 0));
}

}  // namespace

frmAbout::frmAbout() {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quorvane"));
    // Fixed dialog frame: title bar with control menu and close button, no minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(assets::pixmap(QStringLiteral("notepage"))));
    setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25));
    setFixedClientSize(5655, 2955);
    // The close button unloads the dialog as OK does.
    setCloseBoxUnloads(true);

    auto* surfaceWidget = new AboutSurface(client());
    surfaceWidget->setObjectName(QStringLiteral("surface"));
    surfaceWidget->setGeometry(twRect(0, 0, 5655, 2955));
    surfaceWidget->setMouseTracking(true);
    surfaceWidget->onMouseMove = [this](QMouseEvent* e) {
        Form_MouseMove(buttonBits(e), shiftBits(e), static_cast<float>(toTwips(e->pos().x())),
                       static_cast<float>(toTwips(e->pos().y())));
    };
    surface = surfaceWidget;

    // picjc shows its picture (Image2, the Graffiti card back) from 8 pixels in and 32 down; the
    // frame takes the outer two pixels.
    auto* jc = newAboutPicture(client(), "picjc", 240, 120, 615, 735);
    jc->setPicture(QStringLiteral("graff"), assets::pixmap);
    jc->setPictureOffset(QPoint(2, 2) + twPoint(-120, -480));
    jc->hide();
    picjc = jc;

    auto* as = newAboutPicture(client(), "picas", 240, 120, 615, 750);
    as->setBackColor(QColor(0xC0, 0xC0, 0xC0));
    as->setPicture(QStringLiteral("aboutace"), assets::pixmap);
    as->setPictureOffset(QPoint(2, 2));
    as->setMouseTracking(true);
    as->onMouseMove = [this](QMouseEvent* e) {
        picas_MouseMove(buttonBits(e), shiftBits(e), static_cast<float>(toTwips(e->pos().x())),
                        static_cast<float>(toTwips(e->pos().y())));
    };
    picas = as;

    cmdOK = newButton(client(), "cmdOK", 4245, 2025, 1260, 345, QStringLiteral("OK"));
    cmdSysInfo =
        newButton(client(), "cmdSysInfo", 4260, 2475, 1245, 345, QStringLiteral("&System Info..."));

    lblDescription = newLabel(
        client(), "lblDescription", 1050, 960, 3885, 690,
        QStringLiteral("Twenty-one against the dealer for play money, written and drawn by the "
                       "Quorvane team."));
    setTextColor(lblDescription, Qt::black);
    lblTitle = newLabel(client(), "lblTitle", 1050, 120, 3885, 480, QStringLiteral("Quorvane"));
    setTextColor(lblTitle, Qt::black);
    lblVersion =
        newLabel(client(), "lblVersion", 1050, 600, 3885, 225, QString::fromLatin1(kVersionText));
    lblDisclaimer = newLabel(
        client(), "lblDisclaimer", 255, 2025, 3870, 825,
        QStringLiteral("Quorvane may be copied and shared freely. It comes without any warranty "
                       "and plays for pretend money only: nothing real is won or lost."));
    setTextColor(lblDisclaimer, Qt::black);

    stackTopFirst({picjc, picas, cmdOK, cmdSysInfo, lblDescription, lblTitle, lblVersion,
                   lblDisclaimer, surface});

    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);
    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, picas);
    setTabOrder(picas, picjc);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

void frmAbout::Form_Load() {}

void frmAbout::cmdOK_Click() { unload(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::picas_MouseMove(std::int16_t, std::int16_t, float, float) {
    picas->hide();
    picjc->show();
}

void frmAbout::Form_MouseMove(std::int16_t, std::int16_t, float, float) {
    picjc->hide();
    picas->show();
}

void frmAbout::placeOver(QWidget* owner) {
    if (placed_) return;
    placed_ = true;
    ensurePolished();
    if (layout()) layout()->activate();
    QRect area;
    if (owner) {
        owner = owner->window();
        area = owner->frameGeometry();
        ownBy(owner);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isEmpty()) return;
    QRect frame(QPoint(), size());
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void frmAbout::ownBy(QWidget* owner) {
    // Owned by the window it opens over, while that window is shown: no taskbar button of its own.
    // The toolkit does not count an owned window when it decides whether the program's last window
    // has closed, so the dialog lets go of its owner as the owner hides (closing the table window
    // leaves the dialog up, and the program runs until the dialog closes too) and is owned again
    // once the owner shows. The owner closing never takes the dialog with it.
    winId();
    QWindow* mine = windowHandle();
    QWindow* ownerWindow = owner->windowHandle();
    if (!mine || !ownerWindow) return;
    const auto follow = [mine, ownerWindow](bool ownerShown) {
        mine->setTransientParent(ownerShown ? ownerWindow : nullptr);
    };
    follow(ownerWindow->isVisible());
    connect(ownerWindow, &QWindow::visibleChanged, this, follow);
}

void showAboutDialog(QWidget* owner) {
    frmAbout& about = DefaultInstance<frmAbout>::get();
    if (!owner) owner = QApplication::activeWindow();
    if (owner && owner->window() == &about) owner = nullptr;
    about.placeOver(owner);
    about.showForm();
    about.raise();
    about.activateWindow();
}
