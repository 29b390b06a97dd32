#pragma once
#include <QString>
#include <QtGlobal>

// Number text: turning amounts into the text the labels show, and reading the numbers a player
// types. All of these read the default locale, QLocale(), at the time of the call.
//
// The three readings of typed text take the locale's own digits (Persian, Arabic-Indic,
// Devanagari, ...) as they take 0 to 9, which are read in every locale, and pass over the
// direction marks (U+200E, U+200F, U+061C) that right-to-left locales put around signs and
// currency signs, wherever they stand; the locale's signs and currency sign are matched without
// their marks, so its minus sign is read on its own as well.
namespace numtext {

// Number-to-text form of a single-precision amount: at most seven significant digits, shortest
// form, no leading blank, no thousands separator, no trailing zeros, no separator for whole values,
// a 0 before the separator below 1, the locale's decimal separator. 200 -> "200", 150.5 -> "150.5"
// ("150,5" under a German locale), 0.5 -> "0.5", 14999.75 -> "14999.75", -0.5 -> "-0.5".
// Amounts of 1E+07 and more, or below 1E-04, are written with an exponent: 1e20f -> "1E+20",
// 0.00001f -> "1E-05". Negative zero is "0".
QString singleToText(float value);

// Numeric test: does the whole text read as a number under the locale (blanks around it allowed,
// the locale's decimal separator, digit grouping and the locale's currency sign understood; the
// currency sign is the locale's symbol, or its currency code where it has no symbol)?
// Accepted: blanks (space, tab, no-break spaces) around; an optional sign and an optional currency
// sign in either order in front, or the currency sign after the number instead; digits in groups
// of three between the locale's group separators (a plain blank also groups where the locale
// groups with a blank); the locale's decimal separator with digits on at least one side; an
// optional exponent (E, an optional sign, digits). A value too large or too small for a double,
// or any other character, fails.
bool isNumeric(const QString& text);

// Whole-text conversion by the same rule as isNumeric; *ok false (and 0 returned) when it does not
// read.
double toDouble(const QString& text, bool* ok = nullptr);

// Conversion to a 16-bit whole number: nearest, exactly one half to the even neighbour (2.5 -> 2,
// 1.5 -> 2, 3.5 -> 4, -2.5 -> -2); *ok false (and 0) when the value is outside -32768..32767 or not
// finite.
qint16 toInteger16(double value, bool* ok = nullptr);

// Leading-number reading: the number at the start of the text. Blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign (plain or the locale's), digits with at most
// one period as the decimal separator, and optionally an exponent (E or D in either case, an
// optional sign and digits). Reading stops at the first character that cannot continue the
// number; 0 when no number leads, and 0 when the number is too large for a double. The period is
// the separator whatever the locale.
double leadingNumber(const QString& text);

}  // namespace numtext
