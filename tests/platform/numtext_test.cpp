#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// Makes `locale` the default for one test and puts the previous default back afterwards.
class DefaultLocale {
  public:
    // saved_ is built as a copy of the current default before this body runs setDefault, so it
    // holds the locale to restore.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(saved_); }
    // Copying is deleted, so only one object restores a given saved locale.
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

  private:
    QLocale saved_;
};

// One typed text read three ways: the numeric test, the whole-text conversion and the
// leading-number reading.
struct Reading {
    const char* text;  // UTF-8
    bool numeric;
    // Compared with 0 when the text is not numeric, since a failed conversion must return 0.
    double whole;  // the whole-text conversion; ignored when not numeric (0 is expected then)
    double leading;
};

void checkReadings(const std::vector<Reading>& cases) {
    for (const Reading& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(numtext::isNumeric(text), c.numeric);
        bool ok = !c.numeric;
        const double whole = numtext::toDouble(text, &ok);
        EXPECT_EQ(ok, c.numeric);
        EXPECT_DOUBLE_EQ(whole, c.numeric ? c.whole : 0.0);
        EXPECT_DOUBLE_EQ(numtext::leadingNumber(text), c.leading);
    }
}

// Under the C locale, "1,000" is a whole number of 1000, but its leading number is 1 because the
// comma ends that reading. "1e" fails as a whole text but leads with 1. D exponents count only for
// the leading number, so "1d2" reads 100 there. "- 5" allows a blank after the sign.
TEST(NumTextReading, CLocale) {
    DefaultLocale locale(QLocale::c());
    checkReadings({
        // Plain amounts: both conversions agree.
        {"150", true, 150, 150},
        {"  150  ", true, 150, 150},
        {"\t150\t", true, 150, 150},
        {"59.99", true, 59.99, 59.99},
        {"600.01", true, 600.01, 600.01},
        {"-100", true, -100, -100},
        {"+100", true, 100, 100},
        {"100.5", true, 100.5, 100.5},
        {".5", true, 0.5, 0.5},
        {"5.", true, 5, 5},
        {"-.5", true, -0.5, -0.5},
        {"- 5", true, -5, -5},
        {"0", true, 0, 0},
        {"-0", true, 0, 0},
        // Exponents: E for both; D only for the leading number.
        {"1e3", true, 1000, 1000},
        {"1.5E-2", true, 0.015, 0.015},
        {"2E+2", true, 200, 200},
        {"1e", false, 0, 1},
        {"1e+", false, 0, 1},
        {"1d2", false, 0, 100},
        {"1D+2", false, 0, 100},
        // Digit grouping: groups of three only; it ends the leading number.
        {"1,000", true, 1000, 1},
        {"1,000,000.25", true, 1000000.25, 1},
        {"100,000", true, 100000, 100},
        {"1,5", false, 0, 1},
        {"12,34", false, 0, 12},
        {"1,0000", false, 0, 1},
        {"1,0000,000", false, 0, 1},
        {"1,00,000", false, 0, 1},
        {"1000,000", false, 0, 1000},
        {",100", false, 0, 0},
        {"1,000,", false, 0, 1},
        {"1,,000", false, 0, 1},
        {"1.000,5", false, 0, 1},
        // The C locale has no currency sign.
        {"$100", false, 0, 0},
        // Blanks inside: the whole text fails, the leading number skips them.
        {"1 000", false, 0, 1000},
        {" 1 . 5 ", false, 0, 1.5},
        {"\n5", false, 0, 5},
        {"5\n", false, 0, 5},
        {"1\t2", false, 0, 12},
        // Other forms and words.
        {"1.5.3", false, 0, 1.5},
        {"12abc", false, 0, 12},
        {"100-", false, 0, 100},
        {"(100)", false, 0, 0},
        {"0x10", false, 0, 0},
        {"&H10", false, 0, 0},
        {"QXV", false, 0, 0},
        {"qxv", false, 0, 0},
        {" QXV", false, 0, 0},
        {"abc", false, 0, 0},
        {"", false, 0, 0},
        {"   ", false, 0, 0},
        {".", false, 0, 0},
        {"-", false, 0, 0},
        {"+-5", false, 0, 0},
        {"--5", false, 0, 0},
        {"e5", false, 0, 0},
    });
}

// With comma decimals, "1,5" reads 1.5 as a whole but 1 as a leading number, which stops at the
// comma. "1.5" is no whole number here, yet its leading number is 1.5, so the leading reading
// takes a period as the decimal point in any locale.
TEST(NumTextReading, GermanLocale) {
    DefaultLocale locale(QLocale(QLocale::German, QLocale::Germany));
    checkReadings({
        {"1,5", true, 1.5, 1},
        {"100,5", true, 100.5, 100},
        {"59,99", true, 59.99, 59},
        {"  150  ", true, 150, 150},
        {"-100", true, -100, -100},
        {"1.000", true, 1000, 1},
        {"1.000,5", true, 1000.5, 1},
        {"1,5E3", true, 1500, 1},
        // The period groups digits here, so a period fraction is no number in this locale.
        {"1.5", false, 0, 1.5},
        {"600.01", false, 0, 600.01},
        {"1.00", false, 0, 1},
        {"1,000.5", false, 0, 1},
        // The euro sign in front or behind; the leading number stops at it.
        {"100 €", true, 100, 100},
        {"100€", true, 100, 100},
        {"€100", true, 100, 0},
        {"-€ 1.234,50", true, -1234.5, 0},
        {"€100€", false, 0, 0},
        {"$100", false, 0, 0},
    });
}

// A currency sign in front still makes a whole number, but the leading number is 0 because the
// text does not start with a digit; a sign behind, as in "100$", leaves it at 100.
TEST(NumTextReading, CurrencySignOfUnitedStates) {
    DefaultLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    checkReadings({
        {"$100", true, 100, 0},
        {"$ 100", true, 100, 0},
        {"-$100", true, -100, 0},
        {"$-100", true, -100, 0},
        {"100$", true, 100, 100},
        {"$1,234.50", true, 1234.5, 0},
        {"$$100", false, 0, 0},
        {"$100$", false, 0, 0},
        {"$", false, 0, 0},
        {"€100", false, 0, 0},
    });
}

// A plain blank groups like the locale's narrow no-break space, but only the plain blank is
// skipped by the leading reading. So "1 234,5" leads with 1234 while the U+202F form leads with 1.
// "1 23" fails because a group needs three digits.
TEST(NumTextReading, BlankGroupingOfFrance) {
    DefaultLocale locale(QLocale(QLocale::French, QLocale::France));
    checkReadings({
        {"1\u202F234,5", true, 1234.5, 1},  // the locale's own narrow no-break space
        {"1 234,5", true, 1234.5, 1234},    // a typed plain blank groups as well
        {"1 234 €", true, 1234, 1234},
        {"1 23", false, 0, 123},
    });
}

// Persian digits, the locale's minus and the direction marks U+200E, U+200F and U+061C are all
// read. "۱۵۰.۵" is no whole number here, yet its leading number is 150.5.
TEST(NumTextReading, PersianDigitsAndDirectionMarks) {
    DefaultLocale locale(QLocale(QLocale::Persian, QLocale::Iran));
    checkReadings({
        {"۱۵۰", true, 150, 150},
        {"150", true, 150, 150},  // plain digits still read
        {"\u200E۱۵۰", true, 150, 150},
        {"\u200F۱۵۰", true, 150, 150},
        {"\u061C۱۵۰", true, 150, 150},
        {"\u200E−۱۰۰", true, -100, -100},  // the locale's own minus sign, with its mark
        {"−۱۰۰", true, -100, -100},        // and on its own
        {"-100", true, -100, -100},
        {"۱۵۰٫۵", true, 150.5, 150},  // the locale's decimal separator ends the leading number
        {"۱٬۱۵۰", true, 1150, 1},
        {"\u200Eریال\u00A0۱۵۰", true, 150, 0},  // the locale's own currency form
        {"۱۵۰.۵", false, 0, 150.5},
        {"۱۵۰x", false, 0, 150},
        {"\u200E", false, 0, 0},
        {"−", false, 0, 0},
    });
}

// Digits from another locale's set are not read at all: "۱۵۰" gives 0 both ways under Egyptian
// Arabic.
TEST(NumTextReading, ArabicDigitsOfEgypt) {
    DefaultLocale locale(QLocale(QLocale::Arabic, QLocale::Egypt));
    checkReadings({
        {"١٥٠", true, 150, 150},
        {"150", true, 150, 150},
        {"\u061C-١٥٠", true, -150, -150},
        {"٠٫٥", true, 0.5, 0},
        {"١٥٠\u00A0ج.م.\u200F", true, 150, 150},
        {"۱۵۰", false, 0, 0},  // the digits of another locale
    });
}

// Every locale reads back the amounts it writes itself, and plain digits besides.
TEST(NumTextReading, EveryLocaleReadsItsOwnNumbers) {
    // Any language, script and territory matches every locale Qt knows, so each is checked in
    // turn.
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& l : all) {
        DefaultLocale locale(l);
        const struct {
            QString text;
            double whole;
            // False where the locale's grouping, decimal sign or currency form ends the leading
            // number before the whole value.
            bool leadingToo;  // the leading-number reading gives the same value
        } cases[] = {
            // clang-format off
            {l.toString(150), 150, true},
            {l.toString(-150), -150, true},
            {l.toString(1150.5), 1150.5, false},
            {l.toCurrencyString(150), 150, false},
            {QStringLiteral("150"), 150, true},
            {QStringLiteral("-150"), -150, true},
            // clang-format on
        };
        for (const auto& c : cases) {
            bool ok = false;
            const double whole = numtext::toDouble(c.text, &ok);
            // One combined check, so a failure names the locale, the text and the value it was
            // read as.
            EXPECT_TRUE(ok && numtext::isNumeric(c.text) && whole == c.whole)
                << l.bcp47Name().toStdString() << " \"" << c.text.toStdString() << "\" read as "
                << whole;
            if (c.leadingToo) {
                EXPECT_EQ(numtext::leadingNumber(c.text), c.whole)
                    << l.bcp47Name().toStdString() << " \"" << c.text.toStdString() << "\"";
            }
        }
    }
}

// Covers text that is not a number, overflow and underflow, and very long input. Every result must
// be finite: 1e400 and a thousand digits fail with 0 rather than infinity, while three hundred
// ones, about 1.1e299, still read.
TEST(NumTextReading, BadInputNeverCrashesNorOverflows) {
    DefaultLocale locale(QLocale::c());
    // 1 << 20 is 1048576 characters. The "megabyte of groups" text is 1 followed by 262144 ",000"
    // groups, far beyond the range of a double, so it fails while its leading number is still 1.
    const qsizetype megabyte = 1 << 20;
    const QString hundredDigits(100, QLatin1Char('9'));
    struct Case {
        const char* what;
        QString text;
        bool numeric;
        double whole;
        double leading;
    };
    const std::vector<Case> cases = {
        // clang-format off
        {"nan", QStringLiteral("nan"), false, 0, 0},
        {"NaN", QStringLiteral("NaN"), false, 0, 0},
        {"inf", QStringLiteral("inf"), false, 0, 0},
        {"-Infinity", QStringLiteral("-Infinity"), false, 0, 0},
        {"overflow", QStringLiteral("1e400"), false, 0, 0},
        {"negative overflow", QStringLiteral("-1e400"), false, 0, 0},
        {"underflow", QStringLiteral("1e-400"), false, 0, 0},
        {"zero with a huge exponent", QStringLiteral("0e999999999999"), true, 0, 0},
        {"three hundred digits", QString(300, QLatin1Char('1')), true, QString(300, QLatin1Char('1')).toDouble(), QString(300, QLatin1Char('1')).toDouble()},
        {"a thousand digits", QString(1000, QLatin1Char('1')), false, 0, 0},
        {"NUL after a number", QString::fromLatin1("5\0", 2), false, 0, 5},
        {"control character", QStringLiteral("\x01") + QStringLiteral("5"), false, 0, 0},
        {"carriage return", QStringLiteral("5\r"), false, 0, 5},
        {"megabyte of digits", QString(megabyte, QLatin1Char('7')), false, 0, 0},
        {"megabyte of zeros then 1", QString(megabyte, QLatin1Char('0')) + QLatin1Char('1'), true, 1, 1},
        {"megabyte of blanks", QString(megabyte, QLatin1Char(' ')), false, 0, 0},
        {"megabyte of blanks around 5", QString(megabyte, QLatin1Char(' ')) + QLatin1Char('5'), true, 5, 5},
        {"megabyte of letters", QString(megabyte, QLatin1Char('x')), false, 0, 0},
        {"megabyte of groups", QLatin1Char('1') + QStringLiteral(",000").repeated(megabyte / 4), false, 0, 1},
        {"megabyte exponent", QStringLiteral("1e") + QString(megabyte, QLatin1Char('9')), false, 0, 0},
        {"megabyte fraction", QStringLiteral("0.") + QString(megabyte, QLatin1Char('0')) + QStringLiteral("5"), false, 0, 0},
        {"hundred nines", hundredDigits, true, 1e100, 1e100},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(numtext::isNumeric(c.text), c.numeric);
        bool ok = !c.numeric;
        const double whole = numtext::toDouble(c.text, &ok);
        EXPECT_EQ(ok, c.numeric);
        EXPECT_TRUE(std::isfinite(whole));
        EXPECT_DOUBLE_EQ(whole, c.whole);
        const double leading = numtext::leadingNumber(c.text);
        EXPECT_TRUE(std::isfinite(leading));
        EXPECT_DOUBLE_EQ(leading, c.leading);
    }
}

// Output keeps at most seven significant digits and switches to a two-digit E exponent beyond
// them: 1234567.8f → "1234568", 12345678 → "1.234568E+07", 0.00001f → "1E-05". Negative zero
// prints as "0", and non-finite values print as NAN, INF and -INF.
TEST(NumTextSingle, CLocale) {
    DefaultLocale locale(QLocale::c());
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {200, "200"},
        {150.5f, "150.5"},
        {0.5f, "0.5"},
        {14999.75f, "14999.75"},
        {15000, "15000"},
        {1000, "1000"},
        {199.5f, "199.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.8f, "1234568"},
        {9999999, "9999999"},
        {12345678, "1.234568E+07"},
        {1e20f, "1E+20"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-0.5f, "-0.5"},
        {-15, "-15"},
        {0, "0"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NAN"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numtext::singleToText(c.value), QString::fromUtf8(c.text)) << c.text;
    }
}

// The locale's decimal comma is used, with no thousands grouping, so 14999.75f prints as
// "14999,75".
TEST(NumTextSingle, GermanLocaleUsesCommaAndNoGrouping) {
    DefaultLocale locale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(numtext::singleToText(150.5f), QStringLiteral("150,5"));
    EXPECT_EQ(numtext::singleToText(14999.75f), QStringLiteral("14999,75"));
    EXPECT_EQ(numtext::singleToText(0.5f), QStringLiteral("0,5"));
    EXPECT_EQ(numtext::singleToText(15000), QStringLiteral("15000"));
    EXPECT_EQ(numtext::singleToText(1.5e-7f), QStringLiteral("1,5E-07"));
}

TEST(NumTextSingle, TextReadsBackUnderTheSameLocale) {
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        DefaultLocale locale(l);
        for (float value : {200.0f, 150.5f, 0.5f, 14999.75f, -199.5f, 1e20f}) {
            bool ok = false;
            // Compared at float precision, since the text holds only about seven significant
            // digits.
            EXPECT_FLOAT_EQ(float(numtext::toDouble(numtext::singleToText(value), &ok)), value);
            EXPECT_TRUE(ok) << qPrintable(l.name()) << " " << value;
        }
    }
}

// Halves go to the even neighbour: 2.5 → 2, 3.5 → 4, -2.5 → -2. The range is checked after
// rounding: 32767.5 would become 32768 and fails, -32768.5 rounds to -32768 and passes, and
// -32768.6 would be -32769 and fails. Every failure, NaN and infinity included, returns 0 with ok
// false.
TEST(NumTextInteger16, NearestWithHalvesToEven) {
    const struct {
        double value;
        bool ok;
        qint16 result;
    } cases[] = {
        {2.5, true, 2},
        {1.5, true, 2},
        {3.5, true, 4},
        {0.5, true, 0},
        {-0.5, true, 0},
        {-1.5, true, -2},
        {-2.5, true, -2},
        {2.4999, true, 2},
        {2.5001, true, 3},
        {-2.5001, true, -3},
        {0, true, 0},
        {200, true, 200},
        {14999.75, true, 15000},
        {32767, true, 32767},
        {32767.4, true, 32767},
        {32767.5, false, 0},
        {-32768, true, -32768},
        {-32768.5, true, -32768},
        {-32768.6, false, 0},
        {40000, false, 0},
        {-40000, false, 0},
        {1e300, false, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
        {-std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const auto& c : cases) {
        // ok starts as the opposite of the expected flag, so a call that leaves it unset fails.
        bool ok = !c.ok;
        EXPECT_EQ(numtext::toInteger16(c.value, &ok), c.result) << c.value;
        EXPECT_EQ(ok, c.ok) << c.value;
    }
}

}  // namespace
