#include "platform/timetext.h"

#include <QHash>
#include <QList>

namespace {

// One piece of a time format: a field the toolkit fills in (h, mm, ss, AP, ...), a time-zone
// field, a letter the toolkit does not know, the locale's words (in quotes, or in a script whose
// letters are no fields, as in "H時mm分ss秒"), or the blanks and punctuation between them.
struct Piece {
    enum Kind { Field, Zone, Unknown, Words, Separator } kind;
    QString text;
};

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

QList<Piece> piecesOf(const QString& format) {
    QList<Piece> pieces;
    auto add = [&pieces](Piece::Kind kind, const QString& text) {
        const bool joins = kind == Piece::Separator || kind == Piece::Words;
        if (joins && !pieces.isEmpty() && pieces.back().kind == kind)
            pieces.back().text += text;
        else
            pieces.append({kind, text});
    };
    const qsizetype size = format.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = format.at(i);
        qsizetype end = i + 1;
        if (c == u'\'') {
            // Quoted text runs to the next lone quote; two quotes stand for one.
            while (end < size) {
                if (format.at(end) != u'\'') {
                    ++end;
                } else if (end + 1 < size && format.at(end + 1) == u'\'') {
                    end += 2;
                } else {
                    ++end;
                    break;
                }
            }
            add(Piece::Words, format.mid(i, end - i));
        } else if (!isAsciiLetter(c)) {
            add(c.isLetterOrNumber() || c.isMark() ? Piece::Words : Piece::Separator, QString(c));
        } else if ((c == u'A' || c == u'a') && end < size &&
                   (format.at(end) == u'P' || format.at(end) == u'p')) {
            add(Piece::Field, format.mid(i, 2));  // the AM/PM marker
            ++end;
        } else {
            while (end < size && format.at(end) == c) ++end;
            const Piece::Kind kind = c == u't'                               ? Piece::Zone
                                     : QStringLiteral("hHmszAa").contains(c) ? Piece::Field
                                                                             : Piece::Unknown;
            add(kind, format.mid(i, end - i));
        }
        i = end;
    }
    return pieces;
}

bool hasField(const QList<Piece>& pieces, QChar letter) {
    for (const Piece& p : pieces)
        if (p.kind == Piece::Field && p.text.startsWith(letter)) return true;
    return false;
}

// The brackets that may enclose a zone name.
QChar closingBracket(QChar open) {
    switch (open.unicode()) {
        case u'(':
            return u')';
        case u'[':
            return u']';
        case u'{':
            return u'}';
        case 0xFF08:
            return QChar(0xFF09);  // full-width brackets
        case 0x3010:
            return QChar(0x3011);
        default:
            return QChar();
    }
}

// Whether a piece of the locale's words ends in a letter, so that a point after it is the point
// of its abbreviation ("'ч'." is "ч.").
bool endsInLetter(const Piece& piece) {
    if (piece.kind != Piece::Words) return false;
    QString text = piece.text;
    if (text.endsWith(u'\'')) text.chop(1);
    return !text.isEmpty() && (text.back().isLetter() || text.back().isMark());
}

// Takes out piece `at` (a zone name, or a letter the toolkit does not know) together with what
// belonged to it: brackets around it, and the blanks and punctuation that set it off from the
// rest. A point straight after a word stays with that word.
void removeWithSeparators(QList<Piece>& pieces, qsizetype at) {
    auto separatorAt = [&pieces](qsizetype i) -> QString* {
        return i >= 0 && i < pieces.size() && pieces[i].kind == Piece::Separator ? &pieces[i].text
                                                                                 : nullptr;
    };
    QString* before = separatorAt(at - 1);
    QString* after = separatorAt(at + 1);
    if (before && after) {
        const QString open = before->trimmed();
        const QString close = after->trimmed();
        if (!open.isEmpty() && !close.isEmpty() && closingBracket(open.back()) == close.front()) {
            before->truncate(before->lastIndexOf(open.back()));
            after->remove(0, after->indexOf(close.front()) + 1);
        }
    }
    auto hasContent = [&pieces](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            if (pieces[i].kind != Piece::Separator) return true;
        return false;
    };
    const bool contentBefore = hasContent(0, at);
    const bool contentAfter = hasContent(at + 1, pieces.size());
    // Between two other pieces one separator stays: the one before the zone where there is one.
    if (after && (!contentAfter || !contentBefore || (before && !before->isEmpty())))
        after->clear();
    if (before && (!contentBefore || !contentAfter)) {
        const bool abbreviation =
            at >= 2 && endsInLetter(pieces[at - 2]) && before->startsWith(u'.');
        *before = abbreviation ? QStringLiteral(".") : QString();
    }
    pieces.removeAt(at);
}

}  // namespace

// The time of day's format derived from the locale's long time format: the time zone goes, with
// what set it off; a day period the toolkit cannot write ("B") becomes the AM/PM marker where the
// hours are counted to 12, and goes otherwise; a format without seconds gets them after the
// minutes.
QString timeOfDayFormatFrom(const QString& longFormat) {
    QList<Piece> pieces = piecesOf(longFormat);
    const bool twelveHours = hasField(pieces, u'h');
    bool marker = hasField(pieces, u'A') || hasField(pieces, u'a');
    for (Piece& p : pieces) {
        if (p.kind == Piece::Unknown && (p.text.front() == u'B' || p.text.front() == u'b') &&
            twelveHours && !marker) {
            p = {Piece::Field, QStringLiteral("AP")};
            marker = true;
        }
    }
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        if (pieces[i].kind == Piece::Zone || pieces[i].kind == Piece::Unknown)
            removeWithSeparators(pieces, i);
    }
    if (!hasField(pieces, u's')) {
        for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
            if (pieces[i].kind == Piece::Field && pieces[i].text.startsWith(u'm')) {
                pieces.insert(i + 1, {Piece::Field, QStringLiteral("ss")});
                pieces.insert(i + 1, {Piece::Separator, QStringLiteral(":")});
                break;
            }
        }
    }
    QString format;
    for (const Piece& p : pieces) format += p.text;
    return format;
}

QString timeOfDayFormat(const QLocale& locale) {
    // Derived once for each long time format met; a change of the user's format is a new key.
    static QHash<QString, QString> derived;
    const QString longFormat = locale.timeFormat(QLocale::LongFormat);
    auto it = derived.constFind(longFormat);
    if (it == derived.constEnd()) it = derived.insert(longFormat, timeOfDayFormatFrom(longFormat));
    return *it;
}

QString timeOfDayText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, timeOfDayFormat(locale));
}

QString shortDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::ShortFormat);
}
