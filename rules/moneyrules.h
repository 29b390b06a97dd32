#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The rules of the bankroll, free of any widget: what New Hand does with the bankroll and the
// typed bet before a hand, what a won hand pays, when a game has run out of money, and the amounts
// the two Custom prompts accept. Numbers the player types arrive already read by the program's
// number-text rules.
namespace moneyrules {

constexpr float kBankrollCeiling = 15000;
constexpr float kBankrollAfterCeiling = 1000;
constexpr float kCheatBonus = 200;
// The bonus word, compared exactly, letter case included.
inline const QString kCheatWord = QStringLiteral("QXV");

// What New Hand does with the bankroll before it looks at the bet.
enum class BankrollStep {
    None,        // nothing: go on to the bet
    SetBack,     // the bankroll reached the ceiling and is set back; go on to the bet
    CheatBonus,  // the bonus word was typed: the bonus is added and the hand does not start
};
struct BeforeBet {
    BankrollStep step;
    float money;  // the bankroll after the step
};
// A bankroll of 15000 or more is set back to 1000 without a word, and the bet box is not looked
// at for the bonus word; below the ceiling, the bonus word adds 200.
BeforeBet beforeBet(float money, const QString& typed);

// The bet box as the program's number reading sees it: whether the whole text reads as a number,
// its value, and that value as a 16-bit whole number (nearest, half to even) when it fits.
struct TypedBet {
    bool numeric = false;
    double amount = 0;
    std::optional<qint16> whole;
};
// The stake a typed bet makes, or the text of the box that refuses it (titled "Bet").
struct BetCheck {
    std::optional<qint16> stake;
    QString refusal;
};
// The checks in their order: a number, no more than the bankroll, at least 1. A bet that passes
// them always fits a 16-bit stake while the bankroll stays below the ceiling; one that would not
// is refused as too large.
BetCheck checkBet(const TypedBet& typed, float money);

// What a won hand adds to the bankroll: the stake back and as much again.
float payout(qint16 bet);

// A bankroll below one dollar ends the game; exactly 1 plays on.
bool outOfMoney(float money);

// The bounds of the two Custom amounts: a starting money from 60 to 600, a credit limit above 0
// and at most 400.
constexpr double kCustomStartingMin = 60;
constexpr double kCustomStartingMax = 600;
constexpr double kCustomCreditMax = 400;

// A custom starting money: the whole typed text's value, kCustomStartingMin to kCustomStartingMax.
bool startingMoneyAllowed(double value);
// A custom credit limit: the number the typed text starts with, above 0 and at most
// kCustomCreditMax.
bool creditLimitAllowed(double leadingValue);
// An accepted custom amount as a Single; amounts beyond the Single range become the largest Single
// of their sign rather than an out-of-range conversion.
float customAmount(double leadingValue);

}  // namespace moneyrules
