#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The time of day in the user's format: hours, minutes, seconds and, where the format has one,
// the AM/PM designator. The locale's long time format may carry a time-zone name, which is not
// part of the time of day and is left out with the blanks, brackets and punctuation that set it
// off; a day period the toolkit cannot write becomes its AM/PM designator.
QString timeOfDayFormat(const QLocale& locale = QLocale());
// The same, derived from a given long time format in the toolkit's pattern letters.
QString timeOfDayFormatFrom(const QString& longFormat);
QString timeOfDayText(const QTime& time, const QLocale& locale = QLocale());
// The date in the user's short date format.
QString shortDateText(const QDate& date, const QLocale& locale = QLocale());
