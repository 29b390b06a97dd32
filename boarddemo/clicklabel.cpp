#include "boarddemo/clicklabel.h"

#include <QMouseEvent>

#include "platform/twips.h"

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = isEnabled() && event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && isEnabled() && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

ClickLabel* newClickLabel(QWidget* parent, const char* name, int left, int top, int width,
                          int height, const QString& text) {
    auto* label = new ClickLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twRect(left, top, width, height));
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Button);
    label->setForegroundRole(QPalette::ButtonText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}
