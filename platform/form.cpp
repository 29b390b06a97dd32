#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/twips.h"

namespace {

// Only a shown, enabled button acts on a key.
bool canAct(const QPushButton* button) {
    return button && button->isVisible() && button->isEnabled();
}

// The caption of the menu bar at a point of it that a click or the mouse can work: shown and
// enabled; nullptr on the bare bar.
const QAction* captionAt(const QMenuBar* bar, const QPointF& point) {
    const QAction* caption = bar->actionAt(point.toPoint());
    return caption && caption->isEnabled() ? caption : nullptr;
}

// The caption of the menu bar whose access key a key typed in the menu mode is: a letter or digit
// alone, with Shift or with Alt. nullptr when no shown caption has that access key, or when more
// than one share it (the bar then moves its mark among them).
QAction* captionWithAccessKey(const QMenuBar* bar, const QKeyEvent& key) {
    const Qt::KeyboardModifiers allowed = Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier;
    if ((key.modifiers() & ~allowed) != Qt::NoModifier || key.text().size() != 1) return nullptr;
    const unsigned typed = key.text().at(0).toUpper().unicode();
    QAction* found = nullptr;
    for (QAction* caption : bar->actions()) {
        if (!caption->isVisible() || bar->actionGeometry(caption).isEmpty()) continue;
        const QKeySequence access = QKeySequence::mnemonic(caption->text());
        if (access.isEmpty() || (access[0].key() & ~Qt::KeyboardModifierMask) != typed) continue;
        if (found) return nullptr;
        found = caption;
    }
    return found;
}

}  // namespace

Form::Form(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    client_->setBackgroundRole(QPalette::Button);
    setCentralWidget(client_);
    // The default button's border follows the focus between buttons, so whichever button gains or
    // loses the border is redrawn as the focus moves.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &Form::focusMoved);
    qApp->installEventFilter(this);
}

// The focus moves while the controls are destroyed; by then this is no window to redraw.
Form::~Form() { disconnect(focusWatch_); }

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void Form::showForm() {
    load();
    show();
}

void Form::paintNow() {
    // A window that the window manager has not yet put on the screen draws nothing, however often
    // it is repainted. Only system events run meanwhile: clicks and keys wait in the queue.
    QWindow* handle = windowHandle();
    if (isVisible() && handle && !handle->isExposed()) {
        QEventLoop loop;
        QTimer poll;
        const QDeadlineTimer limit(1000);
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (handle->isExposed() || limit.hasExpired()) loop.quit();
        });
        poll.start(5);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    repaint();
    // Hands the painted window to the display before the caller goes on working.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Form::hideForm() {
    load();
    hide();
}

void Form::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    // The window is closed, not only hidden: the program ends once its last window has closed, so
    // unloading the last one ends it. A window unloaded by its own close box is closing already.
    if (!closing_) close();
    hide();
    deleteLater();
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!closeBoxUnloads_) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->accept();
    closing_ = true;
    unload();
}

void Form::setFixedClientSize(int widthTwips, int heightTwips) {
    client_->setFixedSize(tw(widthTwips), tw(heightTwips));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::setNormalClientSize(int widthTwips, int heightTwips) {
    const QSize client(tw(widthTwips), tw(heightTwips));
    client_->setMinimumSize(1, 1);
    // The menu bar lies above the client area, so the window is that much taller.
    int menuHeight = 0;
    if (QWidget* menu = menuWidget())
        menuHeight = menu->hasHeightForWidth() ? menu->heightForWidth(client.width())
                                               : menu->sizeHint().height();
    resize(client.width(), client.height() + menuHeight);
}

void Form::setDefaultButton(QPushButton* button) {
    // The buttons themselves never learn of the role (a button made default would press itself on
    // Enter even while hidden): the window presses it, and the style asks enterButton which button
    // to draw with the border.
    QPushButton* previous = defaultButton_;
    defaultButton_ = button;
    if (previous) previous->update();
    if (button) button->update();
}

QPushButton* Form::enterButton() const {
    // While the menu bar holds the keys they belong to the control that had them before.
    QWidget* keys = focusWidget();
    if (keys && keys == menuWidget()) keys = keysBeforeMenuBar_;
    auto* focused = qobject_cast<QPushButton*>(keys);
    if (canAct(focused)) return focused;
    return canAct(defaultButton_) ? defaultButton_.data() : nullptr;
}

void Form::focusMoved(QWidget* from, QWidget* to) {
    // The menu bar takes the keys from a control of the window, and gives them back to one.
    QWidget* bar = menuWidget();
    if (bar && to == bar && from && from != bar && from->window() == this)
        keysBeforeMenuBar_ = from;
    else if (bar && from == bar && to && to->window() == this)
        keysBeforeMenuBar_ = nullptr;
    // The keys leaving the menu bar, other than for one of its menus, end the menu mode; the bar
    // must be left idle then (see clearMenuBarMark). (While the mouse slides along the bar from an
    // open menu, the bar hands the focus on without telling, and this is not reached.)
    if (bar && from == bar) checkMenuBarSoon(true);
    const bool mine = (from && from->window() == this) || (to && to->window() == this);
    if (mine && defaultButton_) defaultButton_->update();
}

void Form::setCancelButton(QPushButton* button) { cancelButton_ = button; }

void Form::pressRole(QPushButton* button) {
    if (canAct(button)) button->click();
}

void Form::selectMenuBar() {
    // The menu bar takes the keys when Alt is pressed and released alone, and gives them back on
    // the next Alt; F10 hands it the same press and release, so it behaves exactly as Alt does.
    // (The event of a modifier key reports that key's modifier the other way round, so a press
    // made without the Alt modifier reads as Alt held down.)
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar || !bar->isVisible()) return;
    QKeyEvent altPressed(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &altPressed);
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &altReleased);
}

bool Form::isOpenMenuOfMenuBar(QObject* object) const {
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    return bar && bar->activeAction() && qobject_cast<QMenu*>(object) &&
           object == QApplication::activePopupWidget();
}

void Form::leaveMenus() {
    while (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->close();
    if (menuBarHoldsKeys()) {
        // The menu bar ends its keyboard use as it loses the focus. A window that is not active
        // takes the focus back to the control when it is active again.
        QWidget* back = keysBeforeMenuBar_;
        if (back && back->window() == this && back->isVisible() && back->isEnabled() &&
            back->focusPolicy() != Qt::NoFocus) {
            back->setFocus(Qt::MenuBarFocusReason);
        } else {
            menuWidget()->clearFocus();
            if (isActiveWindow()) focusNextPrevChild(true);
        }
    }
    clearMenuBarMark();
}

void Form::clearMenuBarMark() {
    // Once one of its menus has been open, the menu bar keeps its caption marked after the keys
    // have left it, and opens a menu as soon as the mouse passes over its caption, for as long as
    // its marked caption is a command and nothing it takes for leaving its menus happens: its own
    // Escape is such a thing, and leaves it idle.
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar || !bar->activeAction() || QApplication::activePopupWidget()) return;
    // The window's own filter lets this Escape pass untouched.
    clearingMark_ = true;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
    clearingMark_ = false;
}

void Form::chooseCaption(QAction* caption) {
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (QMenu* menu = caption->menu()) {
        // The menu opens with its first item marked, whichever caption was marked before. With a
        // command marked the bar would not open it (see above), so it is opened here, and Down
        // marks the first item as it does in a menu with nothing marked, opening no submenu.
        bar->setActiveAction(caption);
        if (menu->isVisible() && !menu->activeAction()) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &down);
        }
        return;
    }
    // A command: the menu mode ends and the keys go back before it runs, as with its Alt chord.
    leaveMenus();
    caption->trigger();
}

bool Form::menuBarHoldsKeys() const {
    QWidget* bar = menuWidget();
    return bar && focusWidget() == bar;
}

bool Form::menuBarHoldsKeysUnseen() const {
    if (!menuBarHoldsKeys() || QApplication::activePopupWidget()) return false;
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    return !isActiveWindow() || !bar || !bar->activeAction();
}

void Form::checkMenuBarSoon(bool menuModeEnded) {
    menuModeEnded_ = menuModeEnded_ || menuModeEnded;
    if (menuBarCheckPending_) return;
    menuBarCheckPending_ = true;
    QTimer::singleShot(0, this, [this] {
        menuBarCheckPending_ = false;
        const bool ended = std::exchange(menuModeEnded_, false);
        if (menuBarHoldsKeysUnseen())
            leaveMenus();
        else if (ended && !menuBarHoldsKeys())
            clearMenuBarMark();
    });
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    // A held key repeats as a release and a press at the same moment; the window system does not
    // always let the toolkit mark that pair as a repeat, so the time of F10's last release tells.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10)
        lastF10Release_ = static_cast<QKeyEvent*>(event)->timestamp();
    // Alt in an open menu of the menu bar, a submenu included, leaves the menus altogether, as F10
    // does (the menu on its own would close itself and leave the menu it came from open).
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt &&
        isOpenMenuOfMenuBar(watched)) {
        leaveMenus();
        return true;
    }
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar || clearingMark_) return QMainWindow::eventFilter(watched, event);
    // A click anywhere in the window but on a caption of the menu bar ends the bar's hold on the
    // keys, then does what it does anyway. A control that takes the focus would end it by itself;
    // a bare part of the window, a label or a picture would not, and the bare part of the bar
    // beyond its captions would only unmark the caption.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && bar->hasFocus()) {
        auto* widget = static_cast<QWidget*>(watched);
        const bool offTheCaptions =
            widget == bar ? !captionAt(bar, static_cast<QMouseEvent*>(event)->position())
                          : !bar->isAncestorOf(widget);
        if (widget->window() == this && offTheCaptions) leaveMenus();
    }
    if (watched != this && watched != bar) return QMainWindow::eventFilter(watched, event);
    // The menu bar's use ends when the window stops taking keys: it loses the activation (to
    // another program's window or one of its own) or hides. Else the bar would keep the keys and
    // have them again, unmarked, once the window is back.
    if ((event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide) &&
        watched == this && menuBarHoldsKeys()) {
        leaveMenus();
    }
    // While the menu bar holds the keys with no menu open, the mouse passing over its bare part or
    // leaving it leaves the marked caption as it is. The bar on its own would unmark it (a command
    // caption on leaving) and keep the keys; a caption the mouse reaches is marked as usual.
    if (watched == bar && bar->hasFocus() && !QApplication::activePopupWidget()) {
        if (event->type() == QEvent::Leave) return true;
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (move->buttons() == Qt::NoButton && !captionAt(bar, move->position())) return true;
        }
    }
    // Keys that reach the menu bar while nothing shows that it holds them go where the player
    // sees the keys go. (Escape only gives them back.)
    if (event->type() == QEvent::KeyPress && watched == bar && menuBarHoldsKeysUnseen()) {
        leaveMenus();
        QWidget* keys = QApplication::focusWidget();
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape && keys && keys != bar)
            QCoreApplication::sendEvent(keys, event);
        return true;
    }
    // In the menu mode, with no menu open, the access key of a caption chooses it: a menu opens and
    // a command runs. The bar on its own opens a menu, but would only mark a command, and would
    // ignore every access key while it marks a command reached from an open menu.
    if (event->type() == QEvent::KeyPress && watched == bar && menuBarHoldsKeys() &&
        !QApplication::activePopupWidget()) {
        QAction* caption = captionWithAccessKey(bar, *static_cast<QKeyEvent*>(event));
        const QAction* marked = bar->activeAction();
        const bool barOpensIt = caption && caption->menu() && (!marked || marked->menu());
        if (caption && caption->isEnabled() && !barOpensIt) {
            chooseCaption(caption);
            return true;
        }
    }
    // Whatever else the event does to the menu bar, it must not leave it holding the keys unseen.
    if (menuBarHoldsKeys()) checkMenuBarSoon();
    return QMainWindow::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Only keys that no control used arrive here: a text box passes Enter, Escape and F10 on, the
    // menu bar keeps Enter and Escape while it is in use and passes F10 on, and so does an open
    // menu of the menu bar.
    QPushButton* role = nullptr;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && !unloaded_ && event->key() == Qt::Key_F10) {
        // A held F10 acts on its first press only. Over an open menu it leaves the menus
        // altogether, as Alt does there; else it selects the menu bar or gives the keys back.
        // (A key event made by the program itself carries no time.)
        const bool repeated = event->isAutoRepeat() ||
                              (event->timestamp() != 0 && event->timestamp() == lastF10Release_);
        if (repeated) return;
        if (isOpenMenuOfMenuBar(QApplication::activePopupWidget()))
            leaveMenus();
        else
            selectMenuBar();
        return;
    }
    if (plain && !unloaded_) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            role = enterButton();
        } else if (event->key() == Qt::Key_Escape) {
            role = cancelButton_;
        }
    }
    if (role)
        pressRole(role);
    else
        QMainWindow::keyPressEvent(event);
}
