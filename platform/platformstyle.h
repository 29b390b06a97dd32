#pragma once

#include <QProxyStyle>

class QPainter;
class QWidget;

// The look the windows expect of their controls, on top of the toolkit's own style: the control
// that has the keyboard focus always shows a dotted rectangle inside its edge, whether the focus
// came from the keyboard or the mouse, and the default button has a second, dark border around
// its frame. The buttons of message boxes stand centred and carry their captions alone, without
// pictures, and every
// menu check mark is the same plain tick, enabled or not.
class PlatformStyle : public QProxyStyle {
    Q_OBJECT
  public:
    PlatformStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Puts the windows' look in place for the whole program; call once, after the application exists.
void installPlatformStyle();

// Draws the focus mark inside a control's rectangle.
void drawFocusMark(QPainter& painter, const QWidget* widget, const QRect& rect);
