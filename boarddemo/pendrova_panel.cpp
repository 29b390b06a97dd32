#include "boarddemo/pendrova.h"
#include "platform/services.h"

namespace {

void mortgageNotPossible() {
    services().msgBox(QStringLiteral("You cann't Mortgage property in this demo"));
}

}  // namespace

// Takes the player's name, gives a cash of 1500 and assets of 0, and brings up Roll and End Turn
// in place of the start controls.
void Pendrova::begin_Click() {
    P1name->setText(player1->text());
    Roll->show();
    Endturn->show();  // stays disabled
    begin->hide();
    Money->setText(QStringLiteral("1500"));
    Assests->setText(QStringLiteral("0"));
    player1->hide();
    Player11->hide();
}

// End Turn is never enabled in the demo: there is no other player to pass the turn to.
void Pendrova::Endturn_Click() {}

// The "M" of each property row: mortgaging is not part of the demo.
void Pendrova::oldm_Click() { mortgageNotPossible(); }
void Pendrova::Whitem_Click() { mortgageNotPossible(); }
void Pendrova::Angelm_Click() { mortgageNotPossible(); }
void Pendrova::Dravom_Click() { mortgageNotPossible(); }
void Pendrova::Pentm_Click() { mortgageNotPossible(); }
void Pendrova::Kingsm_Click() { mortgageNotPossible(); }

// The help links of the panel.
void Pendrova::Label5_Click() {
    services().msgBox(
        QStringLiteral("assets are the total money you can raise if you sell your houses at 1/2 "
                       "price and mortgage your properties."));
}

void Pendrova::m_Click() {
    services().msgBox(
        QStringLiteral("Click on M if you need money and want to mortgage a property."));
}

void Pendrova::u_Click() {
    services().msgBox(
        QStringLiteral("Click on U if you have a mortgages propertie you want unmortgaged."));
}

void Pendrova::transferhelp() {
    services().msgBox(
        QStringLiteral("Click on T if you want the property to go to the other person."));
}

// The demo has no amount to transfer, so this only ever asks for one.
void Pendrova::transfermoney() {
    services().msgBox(
        QStringLiteral("Enter in amount you want to transfer to the other players account."));
}

void Pendrova::blankproc() {}
