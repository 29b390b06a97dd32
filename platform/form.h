#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

// A top-level window as the programs use it: it is loaded (its controls exist and its Form_Load
// has run) before it is first shown, it can be shown, hidden and unloaded, and it gives buttons the
// default and cancel roles even though it is no dialog: Return or Enter anywhere in the window, a
// text box included, presses the default button (a focused button presses itself), and Escape
// presses the cancel button. A hidden or disabled button never acts, whether it holds a role or
// kept the focus. Like a dialog, the window acts only on the keys that reach it unused: while the
// menu bar is in use, it keeps Enter and Escape for itself. The thick border of the default
// button is drawn on the button Enter presses (see enterButton). F10 selects the menu bar, as Alt
// alone does; F10 or Alt in an open menu leaves the menus altogether, and a click in the window
// outside the captions of the menu bar gives the keys back. The menu bar never holds the keys
// unseen: whenever it has them with no caption marked and no menu open, or the window loses the
// activation or hides while the bar has them, they go back to the control that had them.
class Form : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs Form_Load once; later calls do nothing.
    void load();
    // Loads the window if needed, then shows it without waiting.
    void showForm();
    // Loads the window if needed, then hides it.
    void hideForm();
    // Closes the window and destroys it once control returns to the event loop. A default instance
    // that is unloaded is created afresh on its next use.
    void unload();

    bool isLoaded() const { return loaded_; }
    bool isUnloaded() const { return unloaded_; }

    // The client area: every control is placed on it in twips from its top-left corner.
    QWidget* client() const { return client_; }
    // Fixes the client area's size (twips) for windows that cannot be resized.
    void setFixedClientSize(int widthTwips, int heightTwips);
    // The client area's size (twips) at normal size, below the menu bar, the size a maximized
    // window returns to when it is restored. Set it once the menu bar is built and before the
    // window is maximized: the window system keeps the size the window had then.
    void setNormalClientSize(int widthTwips, int heightTwips);

    // Draws the shown window on the screen at once: waits, a second at most, until the window
    // system has put it on the screen, then paints it in full.
    void paintNow();

    // Making a button the default takes the role from any other.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }
    // The button Enter presses, and so the one that shows the thick border: the focused button
    // while a shown, enabled button has the focus, else the default button if it is shown and
    // enabled; nullptr when neither. While the menu bar holds the keys, Enter works the bar, and
    // the border stays on the button Enter presses once the bar gives the keys back.
    QPushButton* enterButton() const;
    void setCancelButton(QPushButton* button);
    QPushButton* cancelButton() const { return cancelButton_; }

  protected:
    virtual void Form_Load() {}
    // Makes the frame's close box unload the window rather than only hide it.
    void setCloseBoxUnloads(bool unloads) { closeBoxUnloads_ = unloads; }
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pressRole(QPushButton* button);
    // F10: the menu bar takes the keys with its first caption marked, or gives them back, as after
    // Alt alone.
    void selectMenuBar();
    // Closes every open menu and takes the keys from the menu bar, giving them back to the control
    // that had them (the first control in the tab order if that one can no longer take them).
    void leaveMenus();
    // Leaves the menu bar idle once no menu is open: no caption marked, and no menu opening as the
    // mouse passes over a caption.
    void clearMenuBarMark();
    // Chooses a caption of the menu bar as its access key does in the menu mode.
    void chooseCaption(QAction* caption);
    // Whether the object is the open menu (or submenu) of this window's menu bar.
    bool isOpenMenuOfMenuBar(QObject* object) const;
    // Whether the menu bar is the control the window's keys go to.
    bool menuBarHoldsKeys() const;
    // Whether it holds them while nothing shows it: no caption marked and no menu open, or the
    // window is not the active one.
    bool menuBarHoldsKeysUnseen() const;
    // Checks once control returns to the event loop, after whatever the event at hand does to the
    // menu bar, that it does not hold the keys unseen, and, once the menu mode has ended, that it
    // is left idle.
    void checkMenuBarSoon(bool menuModeEnded = false);
    void focusMoved(QWidget* from, QWidget* to);

    QWidget* client_;
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
    // The control that had the keys when the menu bar took them.
    QPointer<QWidget> keysBeforeMenuBar_;
    bool menuBarCheckPending_ = false;
    bool menuModeEnded_ = false;
    bool clearingMark_ = false;
    QMetaObject::Connection focusWatch_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool closeBoxUnloads_ = false;
    bool closing_ = false;
    quint64 lastF10Release_ = 0;
};

// A window class's one default instance: created and loaded on first use, created afresh after
// it has been unloaded.
template <class T>
class DefaultInstance {
  public:
    static T& get() {
        if (!instance_ || instance_->isUnloaded()) {
            instance_ = new T;
            instance_->load();
        }
        return *instance_;
    }
    // The instance if it exists and has not been unloaded; nullptr otherwise.
    static T* peek() { return instance_ && !instance_->isUnloaded() ? instance_.data() : nullptr; }
    // Destroys the instance at once (tests start each case from a fresh program).
    static void reset() {
        delete instance_.data();
        instance_ = nullptr;
    }

  private:
    static inline QPointer<T> instance_;
};
