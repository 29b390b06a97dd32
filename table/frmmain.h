#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <array>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menuitem.h"
#include "platform/statusbar.h"

struct CardBackDesign;

// The three sets of controls the table window shows one at a time: the name panel (at start and
// after a game), the betting set (between hands) and the playing set (during the player's turn).
enum class ControlSet { NamePanel, Betting, Playing };
struct SettingsSubmenu;
struct CustomPrompt;

// The table window: the one window in which the game of twenty-one is played. It shows one of
// three sets of controls at a time (the name panel, the betting set, the playing set), switched by
// its handlers. Every control keeps its place whatever the window's size; only the status bar
// follows the bottom edge.
class frmMain : public Form {
    Q_OBJECT
  public:
    frmMain();
    ~frmMain() override;

    // ---- Table state (Integer: 16-bit signed; Single: 32-bit float; String: text) ----
    qint16 p1cardcount = 0;
    qint16 dcardcount = 0;
    QString pname;
    QString dname;
    float startingmoney = 0;
    QString winlossword;
    float money = 0;
    qint16 bet = 0;
    float winloss = 0;
    float creditlimit = 0;
    QString cardback;
    qint16 p1card1 = 0, p1card2 = 0, p1card3 = 0, p1card4 = 0, p1card5 = 0;
    qint16 dcard1 = 0, dcard2 = 0, dcard3 = 0, dcard4 = 0;
    qint16 p1aces = 0;
    qint16 daces = 0;
    qint16 p1total = 0;
    qint16 dtotal = 0;

    // ---- Controls ----
    PictureBox *castle2, *castle1, *p1castle, *palm2, *palm1, *p1palm, *graff2, *graff1, *p1graff;
    QLineEdit* Textbet;
    QPushButton *cmdsit, *cmdhitme, *cmdnewhand;
    PictureBox *fish2, *p1rose, *p1fish, *rose2, *rose1, *fish1;
    // The 52 card faces, named from rank and suit.
    PictureBox *ac, *ad, *ah, *asp;
    PictureBox *c2, *d2, *h2, *s2, *c3, *d3, *h3, *s3, *c4, *d4, *h4, *s4, *c5, *d5, *h5, *s5;
    PictureBox *c6, *d6, *h6, *s6, *c7, *d7, *h7, *s7, *c8, *d8, *h8, *s8, *c9, *d9, *h9, *s9;
    PictureBox *c10, *d10, *h10, *s10;
    PictureBox *jc, *jd, *jh, *js, *qc, *qd, *qh, *qs, *kc, *kd, *kh, *ks;
    PictureBox *picStart1, *picStart2;
    QPushButton* cmdOK;
    QLineEdit *textd, *textp1;
    StatusBar* sbStatusBar;
    QLabel *labplacebet, *labmoney, *Labdname, *Labname, *labsettings, *labinputbox, *labdealername,
        *labp1name;

    // The face of card number n (1 to 52).
    PictureBox* face(int n) const { return faces_.at(static_cast<size_t>(n)); }

    // The controls of a set, in the order they are shown; the deck picture is the one of the
    // design `cardback` names. The cards and the dealer's covers belong to no set.
    std::vector<QWidget*> controlSet(ControlSet set) const;
    // Every control that belongs to a set: the three sets' controls and the five deck pictures.
    std::vector<QWidget*> setControls() const;

    // ---- Menus ----
    MenuItem *mnugamr, *mnustart, *mnufinishgame, *mnudash, *mnuExit;
    MenuItem *mnuoptions, *mnucardbacks, *mnuFish, *mnuroses, *mnugraff, *mnupalm, *mnucastle;
    MenuItem *mnustartingmoney, *mnu100, *mnu200, *mnu300, *mnucustom;
    MenuItem *mnucredit, *mnunocredit, *mnu50, *mnu150, *mnu250, *mnucustomcredit;
    MenuItem *mnudiff, *mnusit15, *mnusit16, *mnusit17;
    MenuItem* mnuAbout;

    // ---- Event handlers ----
    void Form_Load() override;
    void cmdOK_Click();
    void mnustart_Click();
    void cmdnewhand_Click();
    void cmdhitme_Click();
    void cmdsit_Click();
    void mnufinishgame_Click();
    void mnuExit_Click();
    void mnuFish_Click();
    void mnuroses_Click();
    void mnugraff_Click();
    void mnupalm_Click();
    void mnucastle_Click();
    void mnu100_Click();
    void mnu200_Click();
    void mnu300_Click();
    void mnucustom_Click();
    void mnunocredit_Click();
    void mnu50_Click();
    void mnu150_Click();
    void mnu250_Click();
    void mnucustomcredit_Click();
    void mnuAbout_Click();

    // ---- The two display labels ----
    void refreshMoneyLabel();
    void refreshSettingsLabel();

    // ---- Deck and dealing ----
    void clearcards();
    void dealp1card1();
    void dealp1card2();
    void dealp1card3();
    void dealp1card4();
    void dealp1card5();
    void dealdcard1();
    void dealdcard2();
    void dealdcard3();
    void dealdcard4();
    void settlehand();

  private:
    void buildControls();
    // Shows the controls of a set, then hides those of the other sets (every deck picture but the
    // set's own included), so a control that loses the focus as it hides passes it to a shown one.
    void showControlSet(ControlSet set);
    void buildMenus();

    // ---- Dealing ----
    bool onTable(size_t own, qint16 n) const;
    void dealInto(size_t slot);

    // ---- The hand's flow ----
    void refuseBet(const QString& message);
    void hideCovers();
    void payWin();
    void outOfMoneyTest();
    void dealerPlays();

    // ---- Card backs and settings ----
    void chooseDesign(const CardBackDesign& chosen);
    void markOnly(const SettingsSubmenu& menu, MenuItem* frmMain::*own);
    void chooseFixed(MenuItem* frmMain::*item);
    void askCustom(const CustomPrompt& prompt);

    std::array<PictureBox*, 53> faces_{};
};
