#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLocale>
#include <QString>
#include <vector>

#include "platform/numtext.h"
#include "support/scriptedservices.h"
#include "table/frmmain.h"
#include "tablefixture.h"

namespace {

const QString startPrompt = "Please enter how much money you want to start with";
const QString startTitle = "Custom Starting Money";
const QString startError = "You must enter a number between 60 and 600";
const QString creditPrompt = "Please enter your credit limit";
const QString creditTitle = "Custom Credit Limit";
const QString creditError = "You must enter a number between 0 and 400";

QString settingsText(const QString& money, const QString& credit) {
    return "Player Settings:  Starting Money: $" + money + "     Credit limit: $" + credit;
}

// The table under a known locale (en_US unless a test says otherwise), restored afterwards.
class Settings : public TableTest {
  protected:
    void SetUp() override {
        useLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        TableTest::SetUp();
    }
    void TearDown() override {
        TableTest::TearDown();
        QLocale::setDefault(saved_);
    }
    static void useLocale(const QLocale& locale) { QLocale::setDefault(locale); }

    // Which items of a submenu carry a mark, in menu order.
    static std::vector<bool> marks(const std::vector<MenuItem*>& items) {
        std::vector<bool> out;
        for (MenuItem* item : items) out.push_back(item->checked());
        return out;
    }
    std::vector<bool> startingMarks() {
        return marks({form->mnu100, form->mnu200, form->mnu300, form->mnucustom});
    }
    std::vector<bool> creditMarks() {
        return marks(
            {form->mnunocredit, form->mnu50, form->mnu150, form->mnu250, form->mnucustomcredit});
    }

    // The boxes shown so far as "prompt|title" and "message|title" lines.
    std::vector<QString> shown() {
        std::vector<QString> out;
        for (const ShownBox& b : s->boxes) out.push_back(b.text + "|" + b.title);
        return out;
    }

  private:
    QLocale saved_;
};

// ---- Fixed choices ----

struct FixedCase {
    const char* name;
    void (frmMain::*handler)();
    bool credit;  // which submenu
    std::vector<bool> marks;
    float amount;
    QString label;  // with a custom 123 and 321 in place before the choice
};

const FixedCase fixedCases[] = {
    {"100", &frmMain::mnu100_Click, false, {1, 0, 0, 0}, 100, settingsText("100", "321")},
    {"200", &frmMain::mnu200_Click, false, {0, 1, 0, 0}, 200, settingsText("200", "321")},
    {"300", &frmMain::mnu300_Click, false, {0, 0, 1, 0}, 300, settingsText("300", "321")},
    {"nocredit", &frmMain::mnunocredit_Click, true, {1, 0, 0, 0, 0}, 0, settingsText("123", "0")},
    {"50", &frmMain::mnu50_Click, true, {0, 1, 0, 0, 0}, 50, settingsText("123", "50")},
    {"150", &frmMain::mnu150_Click, true, {0, 0, 1, 0, 0}, 150, settingsText("123", "150")},
    {"250", &frmMain::mnu250_Click, true, {0, 0, 0, 1, 0}, 250, settingsText("123", "250")},
};

TEST_F(Settings, AFixedChoiceMarksItsItemAloneStoresItsAmountAndShowsIt) {
    for (const FixedCase& c : fixedCases) {
        SCOPED_TRACE(c.name);
        // Start from a custom value in both submenus, so every mark has to move.
        s->inputAnswers = {"123", "321"};
        form->mnucustom_Click();
        form->mnucustomcredit_Click();

        for (int again = 0; again < 2; ++again) {  // choosing the checked item changes nothing
            (form.get()->*c.handler)();
            EXPECT_EQ(c.credit ? creditMarks() : startingMarks(), c.marks);
            EXPECT_EQ(c.credit ? form->creditlimit : form->startingmoney, c.amount);
            EXPECT_EQ(c.credit ? form->startingmoney : form->creditlimit, c.credit ? 123.f : 321.f);
            EXPECT_EQ(form->labsettings->text(), c.label);
        }
    }
    EXPECT_EQ(s->boxes.size(), 2 * std::size(fixedCases));  // only the custom prompts
}

TEST_F(Settings, StartingMoneyFromTheMenuOnTheNamePanel) {
    form->mnu100->choose();
    EXPECT_EQ(startingMarks(), (std::vector<bool>{1, 0, 0, 0}));
    EXPECT_EQ(form->startingmoney, 100.f);
    EXPECT_EQ(form->labsettings->text(), settingsText("100", "0"));

    s->inputAnswers = {"250"};
    form->mnucustom->choose();
    EXPECT_EQ(startingMarks(), (std::vector<bool>{0, 0, 0, 1}));
    EXPECT_EQ(form->labsettings->text(), settingsText("250", "0"));

    // The next game starts with it, and the setting cannot change during the game.
    click(form->cmdOK);
    EXPECT_EQ(form->money, 250.f);
    EXPECT_FALSE(form->mnustartingmoney->enabled());
}

// ---- The custom starting-money prompt ----

struct PromptCase {
    const char* name;
    std::vector<QString> answers;  // then Cancel
    int errorBoxes;                // each followed by a fresh prompt
    float stored;
    bool customChecked;
    QString heldAnswer;  // what labinputbox holds afterwards
};

const PromptCase promptCases[] = {
    {"word then 150", {"fifty", "150"}, 1, 150, true, "150"},
    {"700 then Cancel", {"700"}, 1, 200, false, ""},
    {"Cancel at once", {}, 0, 200, false, ""},
    {"60", {"60"}, 0, 60, true, "60"},
    {"600", {"600"}, 0, 600, true, "600"},
    {"fraction", {"100.5"}, 0, 100.5f, true, "100.5"},
    {"200 typed", {"200"}, 0, 200, true, "200"},
    {"blanks around", {"  150  "}, 0, 150, true, "  150  "},
    {"grouped thousands", {"1,000"}, 1, 200, false, ""},
    {"several wrong", {"59.99", "600.01", "-100", "   ", "75"}, 4, 75, true, "75"},
};

TEST_F(Settings, CustomStartingMoneyPromptsUntilAnAmountFrom60To600OrAnEmptyAnswer) {
    for (const PromptCase& c : promptCases) {
        SCOPED_TRACE(c.name);
        s->boxes.clear();
        form->mnu200_Click();
        s->inputAnswers.assign(c.answers.begin(), c.answers.end());
        form->mnucustom_Click();

        std::vector<QString> expected = {startPrompt + "|" + startTitle};
        for (int k = 0; k < c.errorBoxes; ++k) {
            expected.push_back(startError + "|Error");
            expected.push_back(startPrompt + "|" + startTitle);
        }
        EXPECT_EQ(shown(), expected);
        for (const ShownBox& b : s->boxes) {
            EXPECT_EQ(b.kind, b.text == startPrompt ? ShownBox::Input : ShownBox::Message);
            EXPECT_EQ(b.buttons, MsgButtons::OkOnly);
        }
        EXPECT_EQ(form->startingmoney, c.stored);
        EXPECT_EQ(startingMarks(), (std::vector<bool>{0, !c.customChecked, 0, c.customChecked}));
        EXPECT_EQ(form->labsettings->text(), settingsText(numtext::singleToText(c.stored), "0"));
        EXPECT_EQ(form->labinputbox->text(), c.heldAnswer);
        EXPECT_TRUE(s->inputAnswers.empty());
    }
}

// Answers that must be refused with one error box and store nothing; each is followed by Cancel.
TEST_F(Settings, BadAnswersAreRefusedAndStoreNothing) {
    const std::vector<QString> bad = {
        "fifty",
        "   ",
        "59.99",
        "600.01",
        "-100",
        "1e400",
        "nan",
        "inf",
        "100 dollars",
        "1\n00",
        QString("1") + QString(999, '0'),          // a thousand digits
        QString(1 << 20, '9'),                     // a 1 MB answer
        QString(1 << 20, 'x'),                     //
        QString::fromUtf8("\x01\x02\x1b[2J\x7f"),  // control characters
        QString::fromUtf8("150\0", 4),             // a NUL after the amount
        "<b>150</b>",
        "%s%s%n",
    };
    form->mnu300_Click();
    for (const QString& answer : bad) {
        SCOPED_TRACE(answer.left(40).toStdString());
        s->boxes.clear();
        s->inputAnswers = {answer};
        form->mnucustom_Click();
        EXPECT_EQ(boxTexts(), (std::vector<QString>{startPrompt, startError, startPrompt}));
        EXPECT_EQ(form->startingmoney, 300.f);
        EXPECT_EQ(startingMarks(), (std::vector<bool>{0, 0, 1, 0}));
        EXPECT_EQ(form->labsettings->text(), settingsText("300", "0"));
        EXPECT_EQ(form->labinputbox->text(), "");
    }
}

// The amount tested is the whole text read under the locale; the amount stored is the number at
// the start of the text, read with the period as separator.
struct LocaleCase {
    const char* name;
    QLocale locale;
    QString answer;
    bool refused;  // one error box, then Cancel
    float stored;
};

TEST_F(Settings, CustomStartingMoneyUnderTheUsersLocale) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const LocaleCase cases[] = {
        // Passes both tests as 100, but the leading number stops at the currency sign.
        {"dollar sign in front", us, "$100", false, 0},
        {"euro sign after", german, QString::fromUtf8("100 \u20ac"), false, 100},
        // Tested as 100.5; the leading number stops at the comma.
        {"German decimal comma", german, "100,5", false, 100},
        {"period under German", german, "100.5", true, 200},
        {"grouped under German", german, "1.000", true, 200},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        useLocale(c.locale);
        s->boxes.clear();
        form->mnu200_Click();
        s->inputAnswers = {c.answer};
        form->mnucustom_Click();

        EXPECT_EQ(boxTexts(), c.refused
                                  ? (std::vector<QString>{startPrompt, startError, startPrompt})
                                  : std::vector<QString>{startPrompt});
        EXPECT_EQ(form->startingmoney, c.stored);
        EXPECT_EQ(startingMarks(), (std::vector<bool>{0, c.refused, 0, !c.refused}));
        EXPECT_EQ(form->labsettings->text(), settingsText(numtext::singleToText(c.stored), "0"));
    }
}

TEST_F(Settings, AHundredThousandWrongAnswersAreEachAnsweredTheSameWay) {
    const int wrong = 100000;
    s->inputAnswers.assign(wrong, QStringLiteral("seventy"));
    s->inputAnswers.push_back(QStringLiteral("70"));
    QElapsedTimer timer;
    timer.start();
    form->mnucustom_Click();
    EXPECT_LT(timer.elapsed(), 10000);

    ASSERT_EQ(s->boxes.size(), size_t(2 * wrong + 1));
    for (size_t k = 0; k < s->boxes.size(); ++k) {
        const ShownBox& b = s->boxes[k];
        if (k % 2 == 0) {
            ASSERT_EQ(b.text, startPrompt) << k;
        } else {
            ASSERT_EQ(b.text, startError) << k;
            ASSERT_EQ(b.title, "Error") << k;
        }
    }
    EXPECT_EQ(form->startingmoney, 70.f);
    EXPECT_EQ(form->labsettings->text(), settingsText("70", "0"));
}

// ---- The custom credit limit (its items stay disabled; the handler is called directly) ----

struct CreditCase {
    QString answer;
    bool accepted;
    float stored;
    QString label;
};

TEST_F(Settings, CustomCreditLimitAcceptsAboveZeroUpTo400OnTheLeadingNumber) {
    const CreditCase cases[] = {
        {"0", false, 0, settingsText("200", "0")},
        {"0.5", true, 0.5f, settingsText("200", "0.5")},
        {"400", true, 400, settingsText("200", "400")},
        {"400.5", false, 0, settingsText("200", "0")},
        {"-5", false, 0, settingsText("200", "0")},
        {"fifty", false, 0, settingsText("200", "0")},
        // A number for the locale, but the leading number is 0.
        {"$100", false, 0, settingsText("200", "0")},
        // The leading number (100) is what is tested and stored.
        {"100,000", true, 100, settingsText("200", "100")},
    };
    for (const CreditCase& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        s->boxes.clear();
        form->mnunocredit_Click();
        s->inputAnswers = {c.answer};
        form->mnucustomcredit_Click();

        std::vector<QString> expected = {creditPrompt + "|" + creditTitle};
        if (!c.accepted) {
            expected.push_back(creditError + "|Error");
            expected.push_back(creditPrompt + "|" + creditTitle);
        }
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(form->creditlimit, c.stored);
        EXPECT_EQ(creditMarks(), (std::vector<bool>{!c.accepted, 0, 0, 0, c.accepted}));
        EXPECT_EQ(form->labsettings->text(), c.label);
        EXPECT_EQ(form->startingmoney, 200.f);
        EXPECT_EQ(startingMarks(), (std::vector<bool>{0, 1, 0, 0}));
    }
}

}  // namespace
