/*
 * ClickLabel records a left press in pressed_ and emits clicked() on a matching release inside its
 * rectangle. newClickLabel leaves placement and naming to initLabel.
 */
#include "boarddemo/clicklabel.h"

#include <QMouseEvent>

#include "platform/controls.h"

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = isEnabled() && event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label, or after a press made while disabled, yields no click.
    const bool click = pressed_ && isEnabled() && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, after pressed_ is cleared and base handling ends.
    if (click) emit clicked();
}

ClickLabel* newClickLabel(QWidget* parent, const char* name, int left, int top, int width,
                          int height, const QString& text) {
    auto* label = new ClickLabel(text, parent);
    initLabel(label, name, left, top, width, height);
    return label;
}
