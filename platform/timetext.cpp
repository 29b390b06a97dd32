#include "platform/timetext.h"

#include <QRegularExpression>

QString timeOfDayFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Drop every time-zone token (t, tt, ...) outside quoted text, with the blanks before it.
    QString out;
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') {
            while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
            continue;
        }
        out.append(c);
    }
    // A zone name in brackets leaves the brackets behind.
    out.remove(QRegularExpression(QStringLiteral("\\s*\\(\\s*\\)")));
    out = out.trimmed();
    if (!out.contains(u's')) {
        // A format without seconds would lose them; put them after the minutes.
        out.replace(QRegularExpression(QStringLiteral("(mm?)")), QStringLiteral("\\1:ss"));
    }
    return out;
}

QString timeOfDayText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, timeOfDayFormat(locale));
}

QString shortDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::ShortFormat);
}
