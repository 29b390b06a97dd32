/*
 * Bankroll rules as pure functions: the ceiling and bonus step before a hand, the checks on a bet,
 * a won hand's payout, running out of money, and the bounds of the Custom amounts.
 */
#include "rules/moneyrules.h"

#include <cfloat>

namespace moneyrules {

namespace {
constexpr double kSmallestBet = 1;

BetCheck refuse(const char* text) { return {std::nullopt, QString::fromLatin1(text)}; }
}  // namespace

BeforeBet beforeBet(float money, const QString& typed) {
    // The ceiling is tested first, so at 15000 or more the bonus word is ignored.
    if (money >= kBankrollCeiling) return {BankrollStep::SetBack, kBankrollAfterCeiling};
    if (typed == kCheatWord) return {BankrollStep::CheatBonus, money + kCheatBonus};
    return {BankrollStep::None, money};
}

BetCheck checkBet(const TypedBet& typed, float money) {
    if (!typed.numeric) return refuse("You must enter a bet");
    // Worked in double: with money 100, a bet of 100.4 leaves -0.4 and is refused.
    if (static_cast<double>(money) - typed.amount < 0)
        return refuse("You dont have that much money");
    if (typed.amount < kSmallestBet) return refuse("Your bet must be greater than 0");
    // A bet that passes the earlier checks but has no 16-bit value is refused as too much money.
    if (!typed.whole) return refuse("You dont have that much money");
    return {typed.whole, QString()};
}

// The doubling is done in int, so 32767 pays 65534 without a 16-bit overflow.
float payout(qint16 bet) { return static_cast<float>(2 * int(bet)); }

bool outOfMoney(float money) { return money < 1; }

bool startingMoneyAllowed(double value) {
    return value >= kCustomStartingMin && value <= kCustomStartingMax;
}

bool creditLimitAllowed(double leadingValue) {
    return leadingValue > 0 && leadingValue <= kCustomCreditMax;
}

float customAmount(double leadingValue) {
    // Clamping first keeps the conversion to float in range.
    if (leadingValue > FLT_MAX) return FLT_MAX;
    if (leadingValue < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(leadingValue);
}

}  // namespace moneyrules
