// The money label and the settings label.
#include <QLocale>

#include "support/localescope.h"
#include "tablefixture.h"

namespace {

using Labels = TableTest;

// Each row's text depends on money measured against a starting money of 200: 185 gives "Loses:
// $15", 1000 gives "Winnings: $800", and -0.5 gives "Loses: $200.5".
TEST_F(Labels, TheMoneyLabelMeasuresTheBankrollAgainstTheStartingMoney) {
    const struct {
        float money;
        const char* text;
    } rows[] = {
        {200, "Money: $200, Winnings: $0"},
        {185, "Money: $185, Loses: $15"},
        {0.5f, "Money: $0.5, Loses: $199.5"},
        {1000, "Money: $1000, Winnings: $800"},
        {14999.75f, "Money: $14999.75, Winnings: $14799.75"},
        {-0.5f, "Money: $-0.5, Loses: $200.5"},
    };
    form->startingmoney = 200;
    for (const auto& row : rows) {
        form->money = row.money;
        form->refreshMoneyLabel();
        EXPECT_EQ(form->labmoney->text(), row.text);
    }
    // Money equal to the starting money must count as winnings of 0, seen in the fields
    // refreshMoneyLabel leaves behind as well as in the text.
    form->money = 200;
    form->refreshMoneyLabel();
    EXPECT_EQ(form->winlossword, "Winnings");
    EXPECT_EQ(form->winloss, 0);
}

TEST_F(Labels, AfterLoadTheSettingsLabelShowsTheDefaults) {
    EXPECT_EQ(form->labsettings->text(),
              "Player Settings:  Starting Money: $200     Credit limit: $0");
    EXPECT_EQ(form->cardback, "fish");
    EXPECT_EQ(form->startingmoney, 200);
    EXPECT_EQ(form->creditlimit, 0);
    EXPECT_EQ(form->money, 0);
    EXPECT_EQ(form->defaultButton(), form->cmdOK);
    EXPECT_FALSE(form->mnufinishgame->enabled());
    // Load is expected to randomize exactly once.
    EXPECT_EQ(s->randomizeCalls, 1);
}

TEST_F(Labels, ACustomStartingMoneyIsWrittenWithTheLocalesDecimalSeparator) {
    const struct {
        QLocale locale;
        const char* settings;
        const char* money;
    } rows[] = {
        // clang-format off
        {QLocale(QLocale::English, QLocale::UnitedStates), "Player Settings:  Starting Money: $150.5     Credit limit: $0", "Money: $150.5, Winnings: $0"},
        {QLocale(QLocale::German, QLocale::Germany), "Player Settings:  Starting Money: $150,5     Credit limit: $0", "Money: $150,5, Winnings: $0"},
        // clang-format on
    };
    for (const auto& row : rows) {
        // The scope sets the locale whose decimal separator the labels use, so both labels are
        // refreshed inside it: 150.5 reads "150,5" under German.
        LocaleScope locale(row.locale);
        // The settings label reads startingmoney, so it is set before refreshSettingsLabel.
        form->startingmoney = 150.5f;
        form->refreshSettingsLabel();
        EXPECT_EQ(form->labsettings->text(), row.settings);
        form->money = 150.5f;
        form->refreshMoneyLabel();
        EXPECT_EQ(form->labmoney->text(), row.money);
    }
}

}  // namespace
