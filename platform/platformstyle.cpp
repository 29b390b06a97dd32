#include "platform/platformstyle.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/form.h"

PlatformStyle::PlatformStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

namespace {

// The check mark of the menus, seven pixels square: rows top to bottom, '#' inked.
constexpr const char* kCheckMark[] = {"......#", ".....##", "#...###", "##.###.",
                                      "#####..", ".###...", "..#...."};

// Draws every menu check mark the one way, whatever the item's state: the same plain tick, in the
// item's text colour (greyed on a greyed item, the highlight's text colour on a highlighted one),
// with no box around it.
void drawMenuCheckMark(const QStyleOption* option, QPainter* painter) {
    if (!(option->state & QStyle::State_On)) return;
    const bool enabled = option->state & QStyle::State_Enabled;
    const QPalette::ColorRole role = enabled && (option->state & QStyle::State_Selected)
                                         ? QPalette::HighlightedText
                                         : QPalette::Text;
    const QColor ink = option->palette.color(enabled ? QPalette::Active : QPalette::Disabled, role);
    const int size = 7;
    const QPoint origin = option->rect.center() - QPoint(size / 2, size / 2);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (kCheckMark[y][x] == '#')
                painter->fillRect(origin.x() + x, origin.y() + y, 1, 1, ink);
}

}  // namespace

void PlatformStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const bool checkMark = element == PE_IndicatorCheckBox || element == PE_IndicatorMenuCheckMark;
    if (checkMark && qobject_cast<const QMenu*>(widget)) return drawMenuCheckMark(option, painter);
    if (element != PE_FrameFocusRect)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A dotted rectangle in the text colour, shown whenever the control has the focus (the base
    // style shows it only after the focus was moved by the keyboard).
    painter->save();
    QPen pen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void PlatformStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const auto* barItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && barItem && (barItem->state & State_Selected) && widget &&
        widget->hasFocus()) {
        // The menu bar holds the keys (after Alt alone) and the arrows have reached this caption,
        // though no menu is open: draw it highlighted, as it is while its menu is open, so the
        // player sees where Enter will act. The base style highlights it only while open.
        QStyleOptionMenuItem highlighted = *barItem;
        highlighted.state |= State_Sunken;
        return QProxyStyle::drawControl(element, &highlighted, painter, widget);
    }
    // In the programs' own windows the default look goes to the button Enter presses now: the
    // focused button while a button has the focus, else the default button.
    QStyleOptionButton asEntered;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const auto* form = qobject_cast<const Form*>(widget ? widget->window() : nullptr);
    if (button && form && (element == CE_PushButton || element == CE_PushButtonBevel)) {
        asEntered = *button;
        asEntered.features.setFlag(QStyleOptionButton::DefaultButton,
                                   form->enterButton() == widget);
        option = button = &asEntered;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!button) return;
    if (element == CE_PushButtonBevel && (button->features & QStyleOptionButton::DefaultButton)) {
        // The default button's extra border, so the player sees which button Enter presses.
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    } else if (element == CE_PushButton && (button->state & State_HasFocus)) {
        // The focused button: a dotted rectangle just inside its frame.
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*button);
        focus.rect = button->rect.adjusted(4, 4, -4, -4);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

int PlatformStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    // A message box's buttons stand centred under its text.
    if (hint == SH_MessageBox_CenterButtons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void installPlatformStyle() { QApplication::setStyle(new PlatformStyle); }

void drawFocusMark(QPainter& painter, const QWidget* widget, const QRect& rect) {
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    option.rect = rect;
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}
