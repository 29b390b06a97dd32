#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <stdexcept>

#include "platform/controls.h"
#include "platform/form.h"

// Raised while the About dialog looks for the system-information tool (a registry value without
// any data); StartSysInfo turns it into its one message.
struct SysInfoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The About dialog: product name, version, credit line, distribution notice, a small ace that
// gives way to a glimpse of the Graffiti card back under the mouse pointer, OK and System Info.
// Modeless; OK, Escape or the close button unload it.
class frmAbout : public Form {
    Q_OBJECT
  public:
    frmAbout();

    // Finds the system-information tool through the registry and starts it; any failure shows
    // "System Information Is Unavailable At This Time".
    void StartSysInfo();
    // Reads value SubKeyRef of key KeyName under KeyRoot into KeyVal: text values as text, 32-bit
    // numbers as "&h" and hex digits, other types leave KeyVal as it was. False (KeyVal empty) when
    // the key cannot be opened or the value cannot be read; throws SysInfoError for a value
    // without data. The key is closed on every way out.
    bool GetKeyValue(std::int32_t& KeyRoot, QString& KeyName, QString& SubKeyRef, QString& KeyVal);

    // Places the dialog over the owner's centre (or the screen's) the first time it is shown.
    void placeOver(QWidget* owner);

    // The controls, by their names in the layout.
    PictureBox* picjc;  // the Graffiti window; its picture (Image2) shows from 8 px in, 32 px down
    PictureBox* picas;  // the small ace
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
    QLabel* lblDescription;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDisclaimer;
    // The dialog's own surface beneath every control; it draws the etched rule Line1.
    QWidget* surface;

    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void picas_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);

  protected:
    void Form_Load() override;

  private:
    // Makes the dialog the owner's own window while the owner is shown.
    void ownBy(QWidget* owner);

    bool placed_ = false;
};

// The About menu item's action: shows the one About dialog modeless, created from its design when
// it is not loaded, and brings it to the front. `owner` (the window whose menu was used) is where
// it opens centred; without one, the active window or the screen.
void showAboutDialog(QWidget* owner = nullptr);
