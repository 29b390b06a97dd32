#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "boarddemo/clicklabel.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menuitem.h"

// The demo window of the property-trading board game: the board as its background, the player
// panel in the white strip on the left, two dice with Roll, End Turn, the name box with Begin and
// a clock in the board's centre, and menus that switch to the card table, to the guessing-game
// window and to the About dialog. It exists only as its class's default instance.
class Pendrova : public Form {
    Q_OBJECT
  public:
    Pendrova();
    ~Pendrova() override;

    // The doubles rolled since the window loaded.
    int doublescount = 0;

    // ---- Player panel ----
    QLabel *P1name, *colon, *Label3, *Label4, *Label6, *Money;
    ClickLabel* Label5;  // "Assets", a help link
    QLabel *Label9, *Assests, *Label7;
    ClickLabel *u, *m;  // help links of the Properties header
    QPushButton* Exit;
    // The six property rows: name, "M" (mortgage) and the greyed "U".
    QLabel *Old, *White, *Angle, *Dravo, *Pent, *Kings;
    ClickLabel *oldm, *Whitem, *Angelm, *Dravom, *Pentm, *Kingsm;
    QLabel *oldu, *Whiteu, *Angleu, *Dravou, *pentu, *Kingsu;
    PictureBox *Picture2, *Picture1;  // the navy and the blue colour bars

    // ---- Board centre ----
    PictureBox *d1n1, *d1n2, *d1n3, *d1n4, *d1n5, *d1n6;  // the first die, on the right
    PictureBox *d2n1, *d2n2, *d2n3, *d2n4, *d2n5, *d2n6;  // the second die, on the left
    QPushButton *Roll, *Endturn;
    QLabel* Player11;
    QLineEdit* player1;
    QPushButton* begin;
    QLabel *timelable, *Clock;
    QTimer* Timer1;

    // Face k (1 to 6) of the first or the second die.
    PictureBox* die1Face(int k) const { return die1Faces_.at(static_cast<size_t>(k - 1)); }
    PictureBox* die2Face(int k) const { return die2Faces_.at(static_cast<size_t>(k - 1)); }

    // ---- Menus ----
    MenuItem *mnuFile, *mnugames, *mnuquorv, *mnupendr, *mnuguess, *mnudash2, *mnuExit;
    MenuItem *mnuoptions, *mnuClock;
    MenuItem *mnuHelps, *mnuhelp, *mnutitle, *mnuRules, *mnudash1, *mnuAbout;

    // ---- Event handlers and procedures ----
    void Angelm_Click();
    void begin_Click();
    void Endturn_Click();
    void Dravom_Click();
    void Exit_Click();
    void Kingsm_Click();
    void Label5_Click();
    void m_Click();
    void mnuAbout_Click();
    void mnuquorv_Click();
    void mnuguess_Click();
    void oldm_Click();
    void Pentm_Click();
    void Roll_Click();
    void Form_Load() override;
    void mnuClock_Click();
    void mnuExit_Click();
    void Timer1_Timer();
    void u_Click();
    void Whitem_Click();

  private:
    // Kept from the game's full version; nothing in the demo calls them.
    void blankproc();
    void transfermoney();
    void transferhelp();

    void buildControls();
    void buildMenus();
    void hideDice();

    std::array<PictureBox*, 6> die1Faces_{};
    std::array<PictureBox*, 6> die2Faces_{};
};
