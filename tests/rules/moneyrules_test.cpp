/*
 * Table-driven tests of the money rules: each row feeds a bankroll with a typed word, or a parsed
 * bet with a bankroll, through beforeBet and checkBet, and compares the step, the stake, the
 * refusal text or the resulting money. Further checks cover payout, outOfMoney and the
 * custom-amount limits. The rows pin the order of the checks: the bankroll ceiling is tested
 * before the bonus word, and the bankroll limit before the lower bound of a bet.
 */
#include "rules/moneyrules.h"

#include <gtest/gtest.h>

#include <cfloat>

using moneyrules::BankrollStep;

namespace {

// A bankroll of 15000 or more is set back to 1000 whatever was typed. Below that, only the exact
// word adds 200, so 14999.5 becomes 15199.5 and 0 becomes 200. Another letter case, a leading
// blank or a trailing suffix leaves the money as it was.
TEST(MoneyRules, TheCeilingComesBeforeTheBonusWord) {
    const struct {
        float money;
        const char* typed;
        BankrollStep step;
        float after;
    } rows[] = {
        {15000, "QXV", BankrollStep::SetBack, 1000},  // the word is not looked at
        {20000, "10", BankrollStep::SetBack, 1000},
        {14999.5f, "QXV", BankrollStep::CheatBonus, 15199.5f},
        {0, "QXV", BankrollStep::CheatBonus, 200},
        {200, "qxv", BankrollStep::None, 200},  // letter case counts
        {200, " QXV", BankrollStep::None, 200},
        {200, "QXV10", BankrollStep::None, 200},
        {200, "10", BankrollStep::None, 200},
    };
    for (const auto& r : rows) {
        const moneyrules::BeforeBet b =
            moneyrules::beforeBet(r.money, QString::fromLatin1(r.typed));
        EXPECT_EQ(b.step, r.step) << r.money << " " << r.typed;
        EXPECT_EQ(b.money, r.after) << r.money << " " << r.typed;
    }
}

TEST(MoneyRules, ABetIsANumberNoMoreThanTheBankrollAndAtLeastOne) {
    // An empty refusal text means the bet is accepted, and only then is the stake filled.
    const char* const none = "";
    const char* const noBet = "You must enter a bet";
    const char* const tooMuch = "You dont have that much money";
    const char* const tooSmall = "Your bet must be greater than 0";
    const struct {
        bool numeric;
        double amount;
        std::optional<qint16> whole;
        float money;
        std::optional<qint16> stake;
        const char* refusal;
    } rows[] = {
        {false, 0, std::nullopt, 200, std::nullopt, noBet},
        {true, 10, 10, 200, 10, none},
        {true, 200, 200, 200, 200, none},  // the whole bankroll
        {true, 200.5, 200, 200, std::nullopt, tooMuch},
        {true, 0.5, 0, 200, std::nullopt, tooSmall},
        {true, 0, 0, 200, std::nullopt, tooSmall},
        {true, -5, -5, 200, std::nullopt, tooSmall},
        {true, 5, 5, 0.5f, std::nullopt, tooMuch},  // the bankroll check comes first
        {true, 1.5, 2, 200, 2, none},               // the stake is the whole number read
        {true, 40000, std::nullopt, 50000, std::nullopt, tooMuch},
    };
    for (const auto& r : rows) {
        // The braces build the parsed input from the row's numeric flag, amount and whole part, in
        // that order.
        const moneyrules::BetCheck c =
            moneyrules::checkBet({r.numeric, r.amount, r.whole}, r.money);
        EXPECT_EQ(c.stake, r.stake) << r.amount << " of " << r.money;
        EXPECT_EQ(c.refusal, QString::fromLatin1(r.refusal)) << r.amount << " of " << r.money;
    }
}

// A stake of 32767, the largest qint16, pays 65534, so the payout is not held in 16 bits. A
// bankroll is spent once it is below 1, fractions and negatives included.
TEST(MoneyRules, AWinPaysTwiceTheStakeAndABankrollBelowOneEndsTheGame) {
    EXPECT_EQ(moneyrules::payout(10), 20);
    EXPECT_EQ(moneyrules::payout(32767), 65534);
    EXPECT_TRUE(moneyrules::outOfMoney(0.99f));
    EXPECT_TRUE(moneyrules::outOfMoney(-50));
    EXPECT_FALSE(moneyrules::outOfMoney(1));
}

// The starting amount is allowed from 60 to 400 inclusive. The credit limit is allowed above 0 up
// to 600 inclusive, so 0.01 passes and 0 fails. customAmount narrows a double to float and clamps
// values outside the float range to plus or minus FLT_MAX rather than infinity.
TEST(MoneyRules, TheCustomAmountsHaveTheirOwnLimits) {
    const struct {
        double value;
        bool starting, credit;
    } rows[] = {
        // clang-format off
        {59.99, false, true},
        {60, true, true},
        {400, true, true},
        {400.01, true, false},
        {600, true, false},
        {600.5, false, false},
        {0, false, false},
        {0.01, false, true},
        {-10, false, false},
        // clang-format on
    };
    for (const auto& r : rows) {
        EXPECT_EQ(moneyrules::startingMoneyAllowed(r.value), r.starting) << r.value;
        EXPECT_EQ(moneyrules::creditLimitAllowed(r.value), r.credit) << r.value;
    }
    EXPECT_EQ(moneyrules::customAmount(150.5), 150.5f);
    EXPECT_EQ(moneyrules::customAmount(1e300), FLT_MAX);
    EXPECT_EQ(moneyrules::customAmount(-1e300), -FLT_MAX);
}

}  // namespace
