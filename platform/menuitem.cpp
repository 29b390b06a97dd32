#include "platform/menuitem.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/controls.h"
#include "platform/fonts.h"

namespace {

// The check mark of the menus, seven pixels square: rows top to bottom, '#' inked.
constexpr const char* kCheckMark[] = {"......#", ".....##", "#...###", "##.###.",
                                      "#####..", ".###...", "..#...."};

// Draws every menu check mark the one way, whatever the item's state: the same plain tick, in
// the item's text colour (greyed on a greyed item, the highlight's text colour on a highlighted
// one), with no box around it.
class MenuStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool checkMark =
            element == PE_IndicatorCheckBox || element == PE_IndicatorMenuCheckMark;
        if (!checkMark || !qobject_cast<const QMenu*>(widget))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (!(option->state & State_On)) return;
        const bool enabled = option->state & State_Enabled;
        const QPalette::ColorRole role = enabled && (option->state & State_Selected)
                                             ? QPalette::HighlightedText
                                             : QPalette::Text;
        const QColor ink =
            option->palette.color(enabled ? QPalette::Active : QPalette::Disabled, role);
        const int size = 7;
        const QPoint origin = option->rect.center() - QPoint(size / 2, size / 2);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (kCheckMark[y][x] == '#')
                    painter->fillRect(origin.x() + x, origin.y() + y, 1, 1, ink);
    }
};

QStyle* menuStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new MenuStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

// Gives a drop-down menu or the menu bar the menu font; drop-down menus also take the one check
// mark.
void useMenuLook(QWidget* menu) {
    menu->setFont(menuFont());
    if (qobject_cast<QMenu*>(menu)) menu->setStyle(menuStyle());
}

}  // namespace

MenuItem::MenuItem(QMenu* menu, const char* name, const QString& caption, Handler handler)
    : QObject(menu) {
    action_ = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    init(name, std::move(handler));
}

MenuItem::MenuItem(QMenuBar* bar, const char* name, const QString& caption, Handler handler)
    : QObject(bar) {
    action_ = bar->addAction(caption);
    useMenuLook(bar);
    init(name, std::move(handler));
}

MenuItem::MenuItem(QMenu* submenu, const char* name) : QObject(submenu), menu_(submenu) {
    action_ = submenu->menuAction();
    submenu->setObjectName(QString::fromLatin1(name));
    // Every menu, and the bar that holds the menu-bar menus, shows the menu font.
    useMenuLook(submenu);
    if (auto* bar = qobject_cast<QMenuBar*>(submenu->parentWidget())) useMenuLook(bar);
    init(name, {});
}

void MenuItem::init(const char* name, Handler handler) {
    setObjectName(QString::fromLatin1(name));
    action_->setObjectName(QString::fromLatin1(name));
    handler_ = std::move(handler);
    connect(action_, &QAction::triggered, this, [this](bool nowChecked) {
        // Undo the toggle the action made by itself: only handlers set marks.
        if (action_->isCheckable()) action_->setChecked(!nowChecked);
        if (handler_) handler_();
    });
}

void MenuItem::setChecked(bool checked) {
    // Only a marked item is checkable, so an unmarked one shows no empty box beside its caption.
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void MenuItem::setShortcut(const QKeySequence& keys) {
    action_->setShortcut(keys);
    action_->setShortcutContext(Qt::WindowShortcut);
}

void MenuItem::choose() {
    if (action_->isEnabled()) action_->trigger();
}
