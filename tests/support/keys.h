#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <utility>
#include <vector>

// Keys as the player presses them, delivered the way the window system delivers them: to an open
// menu first, else to the control that has the keyboard focus in the active window (the menu bar
// while it is in use).
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QWidget::keyboardGrabber();
    if (!target)
        if (QWidget* popup = QApplication::activePopupWidget())
            target = popup->focusWidget() ? popup->focusWidget() : popup;
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

// Keys with their modifiers, pressed in turn, each handled before the next.
using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
inline void pressKeys(const Keys& keys) {
    for (const auto& [key, modifiers] : keys) {
        pressKey(key, modifiers);
        QApplication::processEvents();
    }
}

// Keys pressed alone, in turn; Alt carries its own modifier, as the keyboard reports it.
inline void pressKeys(const std::vector<Qt::Key>& keys) {
    for (Qt::Key key : keys) {
        pressKey(key, key == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
        QApplication::processEvents();
    }
}

// The names of the controls the focus visits on `count` presses of Tab (or Shift+Tab).
inline QStringList tabWalk(int count, bool backwards = false) {
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        if (backwards)
            pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            pressKey(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        visited << (focus ? focus->objectName() : QStringLiteral("(none)"));
    }
    return visited;
}
