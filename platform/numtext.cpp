#include "platform/numtext.h"

#include <QByteArray>
#include <QLocale>
#include <QStringView>
#include <cmath>

namespace numtext {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The invisible marks that set the direction of the text around a number (left-to-right,
// right-to-left and Arabic letter marks). Locales written right to left put them in their signs and
// currency forms; they carry no part of the number.
bool isDirectionMark(char32_t c) { return c == 0x200E || c == 0x200F || c == 0x061C; }

QString withoutDirectionMarks(const QString& text) {
    QString out = text;
    out.removeIf([](QChar c) { return isDirectionMark(c.unicode()); });
    return out;
}

// The typed text as the readers see it: the locale's own digits turned into 0 to 9 and the
// direction marks taken out, wherever they stand. Plain digits stay as they are in every locale.
QString plainText(const QString& text, const QLocale& locale) {
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    const char32_t localeZero = zero.isEmpty() ? U'0' : zero.first();
    const bool ownDigits = localeZero != U'0';
    QString out;
    bool changed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool pair =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(c, text.at(i + 1)) : c.unicode();
        const bool digit = ownDigits && code >= localeZero && code <= localeZero + 9;
        if (!changed && (digit || isDirectionMark(code))) {
            changed = true;
            out = text.left(i);  // the text so far stays as typed
            out.reserve(text.size());
        }
        if (changed) {
            if (digit) {
                out += QLatin1Char(char('0' + (code - localeZero)));
            } else if (!isDirectionMark(code)) {
                out += c;
                if (pair) out += text.at(i + 1);
            }
        }
        if (pair) ++i;
    }
    return changed ? out : text;
}

// The signs and separators of the locale's numbers as typed text is read against them: without
// direction marks, as the text itself is read. The currency sign is the one the locale's own
// currency form writes: its symbol, or the currency's code where the locale has no symbol.
struct NumberForm {
    explicit NumberForm(const QLocale& locale)
        : decimal(withoutDirectionMarks(locale.decimalPoint())),
          group(withoutDirectionMarks(locale.groupSeparator())),
          currency(withoutDirectionMarks(locale.currencySymbol().isEmpty()
                                             ? locale.currencySymbol(QLocale::CurrencyIsoCode)
                                             : locale.currencySymbol())),
          minus(withoutDirectionMarks(locale.negativeSign())),
          plus(withoutDirectionMarks(locale.positiveSign())) {}
    QString decimal;
    QString group;
    QString currency;
    QString minus;
    QString plus;
};

// Blanks allowed around a typed number: spaces, tabs and the no-break spaces some locales put
// between the currency sign and the amount.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c.unicode() == 0x00A0 ||
           c.unicode() == 0x202F;
}

// Converts a plain C-form number ("-123.45e6") to a double; false when it does not fit a double
// (overflow, or a non-zero value below the smallest one).
bool plainToDouble(const QByteArray& plain, double& value) {
    bool ok = false;
    const double d = plain.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return false;
    value = (d == 0) ? 0.0 : d;  // no negative zero
    return true;
}

// Walks the typed text once, left to right, checking it against the locale's number form and
// writing the number it finds in plain C form.
class WholeTextReader {
  public:
    WholeTextReader(const QString& text, const QLocale& locale)
        : text_(plainText(text, locale)), form_(locale) {
        // Where the locale groups digits with a (no-break) blank, a typed plain blank groups too.
        blankGroups_ = form_.group.size() == 1 && isBlank(form_.group.at(0));
    }

    bool read(double& value) {
        skipBlanks();
        bool negative = false;
        bool haveSign = false;
        bool haveCurrency = false;
        // Sign and currency sign in front, each at most once, in either order.
        for (int k = 0; k < 2; ++k) {
            if (!haveSign && readSign(negative)) {
                haveSign = true;
            } else if (!haveCurrency && take(form_.currency)) {
                haveCurrency = true;
            } else {
                break;
            }
            skipBlanks();
        }

        QByteArray plain;
        plain.reserve(text_.size() + 2);
        if (negative) plain += '-';
        if (!readMantissa(plain)) return false;
        if (!readExponent(plain)) return false;

        skipBlanks();
        if (!haveCurrency && take(form_.currency)) skipBlanks();
        if (pos_ != text_.size()) return false;
        return plainToDouble(plain, value);
    }

  private:
    bool atEnd() const { return pos_ >= text_.size(); }
    QChar current() const { return atEnd() ? QChar() : text_.at(pos_); }

    void skipBlanks() {
        while (!atEnd() && isBlank(text_.at(pos_))) ++pos_;
    }

    bool startsWithAt(qsizetype at, const QString& token) const {
        return !token.isEmpty() && QStringView(text_).mid(at).startsWith(token);
    }

    bool take(const QString& token) {
        if (!startsWithAt(pos_, token)) return false;
        pos_ += token.size();
        return true;
    }

    bool readSign(bool& negative) {
        if (take(QStringLiteral("-")) || take(form_.minus)) {
            negative = true;
            return true;
        }
        return take(QStringLiteral("+")) || take(form_.plus);
    }

    // Length of the group separator at `at`, or 0 when there is none.
    qsizetype groupSeparatorAt(qsizetype at) const {
        if (startsWithAt(at, form_.group)) return form_.group.size();
        if (blankGroups_ && at < text_.size() && text_.at(at) == QLatin1Char(' ')) return 1;
        return 0;
    }

    // Whole digits in groups of three between separators, then the decimal separator and its
    // digits; at least one digit on either side of the separator.
    bool readMantissa(QByteArray& plain) {
        qsizetype wholeDigits = 0;
        qsizetype sinceSeparator = -1;  // digits since the last group separator; -1: none yet
        while (!atEnd()) {
            const QChar c = current();
            if (isDigit(c)) {
                plain += char(c.unicode());
                ++wholeDigits;
                if (sinceSeparator >= 0) ++sinceSeparator;
                ++pos_;
                continue;
            }
            const qsizetype separator = groupSeparatorAt(pos_);
            const bool groupComplete =
                sinceSeparator < 0 ? (wholeDigits > 0 && wholeDigits <= 3) : sinceSeparator == 3;
            if (separator > 0 && groupComplete && pos_ + separator < text_.size() &&
                isDigit(text_.at(pos_ + separator))) {
                pos_ += separator;
                sinceSeparator = 0;
                continue;
            }
            break;
        }
        if (sinceSeparator >= 0 && sinceSeparator != 3) return false;

        qsizetype fractionDigits = 0;
        if (take(form_.decimal)) {
            plain += '.';
            while (isDigit(current())) {
                plain += char(current().unicode());
                ++fractionDigits;
                ++pos_;
            }
        }
        return wholeDigits + fractionDigits > 0;
    }

    // An optional exponent: E, an optional sign, at least one digit.
    bool readExponent(QByteArray& plain) {
        if (current() != QLatin1Char('e') && current() != QLatin1Char('E')) return true;
        ++pos_;
        plain += 'e';
        bool negative = false;
        if (readSign(negative) && negative) plain += '-';
        if (!isDigit(current())) return false;
        while (isDigit(current())) {
            plain += char(current().unicode());
            ++pos_;
        }
        return true;
    }

    QString text_;
    const NumberForm form_;
    qsizetype pos_ = 0;
    bool blankGroups_ = false;
};

// Characters the leading-number reading passes over wherever they stand.
bool isSkipped(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isExponentLetter(QChar c) {
    return c == QLatin1Char('e') || c == QLatin1Char('E') || c == QLatin1Char('d') ||
           c == QLatin1Char('D');
}

}  // namespace

QString singleToText(float value) {
    if (value == 0) return QStringLiteral("0");  // negative zero too
    // 'G' with seven digits: shortest form, trailing zeros dropped, no grouping, C separators.
    // Not-a-number and infinities come out as "NAN", "INF" and "-INF".
    QString text = QString::number(double(value), 'G', 7);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

double toDouble(const QString& text, bool* ok) {
    double value = 0;
    const bool read = WholeTextReader(text, QLocale()).read(value);
    if (ok) *ok = read;
    return read ? value : 0.0;
}

bool isNumeric(const QString& text) {
    bool ok = false;
    toDouble(text, &ok);
    return ok;
}

qint16 toInteger16(double value, bool* ok) {
    if (ok) *ok = false;
    if (!std::isfinite(value) || value < -32769 || value > 32768) return 0;
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) rounded = below + 1;
    if (rounded < -32768 || rounded > 32767) return 0;
    if (ok) *ok = true;
    return qint16(rounded);
}

double leadingNumber(const QString& typed) {
    const QLocale locale;
    const QString text = plainText(typed, locale);
    const NumberForm form(locale);
    const qsizetype size = text.size();
    qsizetype pos = 0;
    // The next character that counts, after any skipped blanks; a null character at the end.
    auto next = [&]() -> QChar {
        while (pos < size && isSkipped(text.at(pos))) ++pos;
        return pos < size ? text.at(pos) : QChar();
    };

    QByteArray plain;
    // A sign: plain or the locale's own.
    auto take = [&](QLatin1Char sign, const QString& localeSign) {
        next();
        const QStringView rest = QStringView(text).mid(pos);
        const qsizetype length = rest.startsWith(sign) ? 1
                                 : !localeSign.isEmpty() && rest.startsWith(localeSign)
                                     ? localeSign.size()
                                     : 0;
        pos += length;
        return length > 0;
    };
    auto readSign = [&] {
        if (take(QLatin1Char('-'), form.minus))
            plain += '-';
        else
            take(QLatin1Char('+'), form.plus);
    };
    auto readDigits = [&] {
        qsizetype count = 0;
        while (isDigit(next())) {
            plain += char(text.at(pos++).unicode());
            ++count;
        }
        return count;
    };

    readSign();
    qsizetype digits = readDigits();
    if (next() == QLatin1Char('.')) {
        plain += '.';
        ++pos;
        digits += readDigits();
    }
    if (digits == 0) return 0.0;

    // The exponent counts only when a digit follows its letter and optional sign.
    if (isExponentLetter(next())) {
        const qsizetype mantissaEnd = plain.size();
        ++pos;
        plain += 'e';
        readSign();
        if (readDigits() == 0) plain.truncate(mantissaEnd);
    }

    double value = 0;
    return plainToDouble(plain, value) ? value : 0.0;
}

}  // namespace numtext
