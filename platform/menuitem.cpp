#include "platform/menuitem.h"

#include "platform/fonts.h"

namespace {

// Gives a drop-down menu or the menu bar the menu font.
void useMenuLook(QWidget* menu) { menu->setFont(menuFont()); }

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
