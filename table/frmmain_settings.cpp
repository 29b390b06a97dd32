// The Options menu's two settings: Starting Money (100, 200, 300 or a custom amount from 60 to
// 600) and Credit Limit (none, 50, 150, 250 or a custom amount above 0 up to 400). Each choice
// moves the check marks of its submenu, stores the amount and refreshes the settings label.

#include <QString>
#include <vector>

#include "platform/numtext.h"
#include "platform/services.h"
#include "rules/moneyrules.h"
#include "table/frmmain.h"

using ItemRef = MenuItem* frmMain::*;
using SettingRef = float frmMain::*;

// A submenu of choices: its items, in the order their marks are written, and the setting they set.
struct SettingsSubmenu {
    std::vector<ItemRef> items;
    SettingRef setting;
};

// A Custom item's prompt: its texts, the test an answer that reads as a number must also pass,
// and the item and submenu it belongs to.
struct CustomPrompt {
    const char* prompt;
    const char* title;
    const char* error;
    bool (*inBounds)(const QString& answer);
    ItemRef item;
    const SettingsSubmenu& menu;
};

namespace {

const SettingsSubmenu startingMoneyMenu = {
    {&frmMain::mnu100, &frmMain::mnu200, &frmMain::mnu300, &frmMain::mnucustom},
    &frmMain::startingmoney};
const SettingsSubmenu creditMenu = {{&frmMain::mnu50, &frmMain::mnu150, &frmMain::mnu250,
                                     &frmMain::mnucustomcredit, &frmMain::mnunocredit},
                                    &frmMain::creditlimit};

// The fixed choices and the amounts they stand for.
struct FixedChoice {
    ItemRef item;
    const SettingsSubmenu& menu;
    float amount;
};

const FixedChoice fixedChoices[] = {
    {&frmMain::mnu100, startingMoneyMenu, 100}, {&frmMain::mnu200, startingMoneyMenu, 200},
    {&frmMain::mnu300, startingMoneyMenu, 300}, {&frmMain::mnunocredit, creditMenu, 0},
    {&frmMain::mnu50, creditMenu, 50},          {&frmMain::mnu150, creditMenu, 150},
    {&frmMain::mnu250, creditMenu, 250},
};

// Starting money: the whole text, read under the locale.
bool startingMoneyInBounds(const QString& answer) {
    return moneyrules::startingMoneyAllowed(numtext::toDouble(answer));
}

// Credit limit: the number at the start of the text.
bool creditInBounds(const QString& answer) {
    return moneyrules::creditLimitAllowed(numtext::leadingNumber(answer));
}

const CustomPrompt startingMoneyPrompt = {"Please enter how much money you want to start with",
                                          "Custom Starting Money",
                                          "You must enter a number between 60 and 600",
                                          startingMoneyInBounds,
                                          &frmMain::mnucustom,
                                          startingMoneyMenu};
const CustomPrompt creditPrompt = {"Please enter your credit limit",
                                   "Custom Credit Limit",
                                   "You must enter a number between 0 and 400",
                                   creditInBounds,
                                   &frmMain::mnucustomcredit,
                                   creditMenu};

}  // namespace

// Checks `own` and clears every other item of the submenu.
void frmMain::markOnly(const SettingsSubmenu& menu, ItemRef own) {
    for (ItemRef item : menu.items) (this->*item)->setChecked(item == own);
}

// Marks the chosen item alone, stores its amount and shows it in the settings label. Choosing the
// item that is already checked leaves everything as it was.
void frmMain::chooseFixed(ItemRef item) {
    for (const FixedChoice& choice : fixedChoices) {
        if (choice.item != item) continue;
        markOnly(choice.menu, item);
        this->*choice.menu.setting = choice.amount;
        refreshSettingsLabel();
        return;
    }
}

// Asks for a custom amount until the answer is accepted or empty; a rejected answer brings the
// error box and a fresh prompt, as often as needed. The answer is kept in the hidden label
// labinputbox and every test reads it back from there; the label is emptied before each prompt
// and after each error box. An empty answer (Cancel, or OK on an empty field) leaves everything
// as it was. An accepted answer stores its leading number and checks the Custom item alone.
void frmMain::askCustom(const CustomPrompt& p) {
    const QString prompt = QString::fromLatin1(p.prompt);
    const QString title = QString::fromLatin1(p.title);
    for (;;) {
        labinputbox->setText(QString());
        labinputbox->setText(services().inputBox(prompt, title));
        const QString answer = labinputbox->text();
        if (answer.isEmpty()) return;
        if (numtext::isNumeric(answer) && p.inBounds(answer)) break;
        services().msgBox(QString::fromLatin1(p.error), MsgButtons::OkOnly,
                          QStringLiteral("Error"));
        labinputbox->setText(QString());
    }
    this->*p.menu.setting = moneyrules::customAmount(numtext::leadingNumber(labinputbox->text()));
    markOnly(p.menu, p.item);
    refreshSettingsLabel();
}

void frmMain::mnu100_Click() { chooseFixed(&frmMain::mnu100); }
void frmMain::mnu200_Click() { chooseFixed(&frmMain::mnu200); }
void frmMain::mnu300_Click() { chooseFixed(&frmMain::mnu300); }
void frmMain::mnucustom_Click() { askCustom(startingMoneyPrompt); }

void frmMain::mnunocredit_Click() { chooseFixed(&frmMain::mnunocredit); }
void frmMain::mnu50_Click() { chooseFixed(&frmMain::mnu50); }
void frmMain::mnu150_Click() { chooseFixed(&frmMain::mnu150); }
void frmMain::mnu250_Click() { chooseFixed(&frmMain::mnu250); }
void frmMain::mnucustomcredit_Click() { askCustom(creditPrompt); }
