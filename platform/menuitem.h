#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <functional>

// A menu item whose check mark only the program changes. A checkable QAction flips its own mark
// before it reports the choice; here the handler sees the mark as it was and sets it itself.
class MenuItem : public QObject {
    Q_OBJECT
  public:
    using Handler = std::function<void()>;

    // An item in a drop-down menu (a caption of "-" makes a separator bar).
    MenuItem(QMenu* menu, const char* name, const QString& caption, Handler handler = {});
    // A command directly on the menu bar.
    MenuItem(QMenuBar* bar, const char* name, const QString& caption, Handler handler = {});
    // The item that opens a submenu (or a menu-bar menu): its enabled state greys the whole menu.
    // Every menu, and the menu bar, shows the menu font, and every check mark is the same tick.
    MenuItem(QMenu* submenu, const char* name);

    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }

    bool checked() const { return action_->isChecked(); }
    void setChecked(bool checked);
    bool enabled() const { return action_->isEnabled(); }
    void setEnabled(bool enabled) { action_->setEnabled(enabled); }
    void setShortcut(const QKeySequence& keys);

    // Chooses the item as the player would; a disabled item does nothing.
    void choose();

  private:
    void init(const char* name, Handler handler);

    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    Handler handler_;
};
