#include "platform/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

#include "platform/twips.h"

Form::Form(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    client_->setBackgroundRole(QPalette::Button);
    setCentralWidget(client_);
    qApp->installEventFilter(this);
}

Form::~Form() = default;

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void Form::showForm() {
    load();
    if (windowState() & Qt::WindowMaximized) {
        // Without a window manager a maximized window would keep its normal size.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    show();
}

void Form::hideForm() {
    load();
    hide();
}

void Form::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    hide();
    deleteLater();
}

void Form::setFixedClientSize(int widthTwips, int heightTwips) {
    client_->setFixedSize(tw(widthTwips), tw(heightTwips));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::setDefaultButton(QPushButton* button) {
    if (defaultButton_) defaultButton_->setDefault(false);
    defaultButton_ = button;
    // The thick border shows the player which button Enter presses.
    if (button) button->setDefault(true);
}

void Form::setCancelButton(QPushButton* button) { cancelButton_ = button; }

bool Form::pressRole(QPushButton* button) {
    if (button && button->isVisible() && button->isEnabled()) button->click();
    return true;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || unloaded_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            auto* focused = qobject_cast<QPushButton*>(widget);
            if (focused && focused->isVisible() && focused->isEnabled()) return pressRole(focused);
            if (!defaultButton_) return false;
            return pressRole(defaultButton_);
        }
        case Qt::Key_Escape:
            if (!cancelButton_) return false;
            return pressRole(cancelButton_);
        default:
            return false;
    }
}
