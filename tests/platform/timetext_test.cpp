#include "platform/timetext.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QTime>
#include <string>
#include <vector>

namespace {

// The numbers a text shows, in order, read in whatever digits the text is written in.
std::vector<int> numbersIn(const QString& text) {
    std::vector<int> numbers;
    bool inNumber = false;
    for (const char32_t c : text.toUcs4()) {
        const int digit = QChar::digitValue(c);
        if (digit < 0) {
            inNumber = false;
            continue;
        }
        if (!inNumber) numbers.push_back(0);
        numbers.back() = numbers.back() * 10 + digit;
        inNumber = true;
    }
    return numbers;
}

// Letters outside quotes that are not among the toolkit's time fields (h, H, m, s, z and the
// AM/PM marker): the toolkit would print them as they stand.
QString unknownPatternLetters(const QString& format) {
    QString unknown;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted || c.unicode() > 0x7F || !c.isLetter()) continue;
        if ((c == u'A' || c == u'a') && i + 1 < format.size() &&
            (format.at(i + 1) == u'P' || format.at(i + 1) == u'p')) {
            ++i;
            continue;
        }
        if (!QStringLiteral("hHmszAa").contains(c)) unknown += c;
    }
    return unknown;
}

// Punctuation that belongs to nothing: at the start, or at the end unless it closes the word
// before it, as the point of an abbreviation ("ч.") or the Tibetan syllable mark does.
bool hasLooseEnd(const QString& text) {
    if (text.isEmpty()) return true;
    const QChar first = text.front();
    const QChar last = text.back();
    if (first.isSpace() || first.isPunct() || last.isSpace()) return true;
    if (!last.isPunct()) return false;
    const bool closesWord = text.size() > 1 && (text.at(text.size() - 2).isLetter() ||
                                                text.at(text.size() - 2).isMark());
    return !(closesWord && (last == u'.' || last == QChar(0x0F0B)));
}

bool hasEmptyBrackets(const QString& text) {
    QString bare = text;
    bare.removeIf([](QChar c) { return c.isSpace(); });
    for (const char* pair : {"()", "[]", "{}", "\uFF08\uFF09", "\u3010\u3011"}) {
        if (bare.contains(QString::fromUtf8(pair))) return true;
    }
    return false;
}

// Every locale the toolkit knows shows the time of day with its hour, minute and second, the
// AM/PM marker where it counts the hours to 12, and nothing of the time zone or of what stood
// around it.
TEST(TimeText, EveryLocaleShowsHourMinuteAndSecondWithoutTheZone) {
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(all.size(), 100);
    QStringList zoneNames = {QStringLiteral("UTC"), QStringLiteral("GMT")};
    const QString localZone = QDateTime::currentDateTime().timeZoneAbbreviation();
    if (!localZone.isEmpty()) zoneNames << localZone;

    for (const QLocale& locale : all) {
        const QString name = locale.bcp47Name();
        const QString morning = timeOfDayText(QTime(3, 4, 5), locale);
        const QString afternoon = timeOfDayText(QTime(15, 4, 5), locale);
        SCOPED_TRACE(name.toStdString() + " \"" + morning.toStdString() + "\" \"" +
                     afternoon.toStdString() + "\" from \"" +
                     locale.timeFormat(QLocale::LongFormat).toStdString() + "\"");

        // The numbers are the hour, the minute and the second, and nothing else: no offset.
        EXPECT_EQ(numbersIn(morning), (std::vector<int>{3, 4, 5}));
        const std::vector<int> pm = numbersIn(afternoon);
        if (pm == std::vector<int>{3, 4, 5}) {
            // Hours counted to 12: the marker tells the morning from the afternoon.
            EXPECT_TRUE(afternoon.contains(locale.pmText(), Qt::CaseInsensitive));
            EXPECT_TRUE(morning.contains(locale.amText(), Qt::CaseInsensitive));
        } else {
            EXPECT_EQ(pm, (std::vector<int>{15, 4, 5}));
        }
        for (const QString& text : {morning, afternoon}) {
            for (const QString& zone : zoneNames) EXPECT_FALSE(text.contains(zone));
            EXPECT_FALSE(hasEmptyBrackets(text));
            EXPECT_FALSE(hasLooseEnd(text));
        }
        EXPECT_EQ(unknownPatternLetters(timeOfDayFormat(locale)), QString());
    }
}

TEST(TimeText, WhatStoodAroundTheZoneGoesWithIt) {
    const struct {
        const char* locale;
        const char* text;  // at 15:04:05
    } cases[] = {
        // clang-format off
        {"be_BY", "15:04:05"},              // a comma before the zone
        {"sq_AL", "3:04:05 E PASDITES"},    // after the AM/PM marker
        {"yue_HK", "\u4E0B\u53483:04:05"},  // the zone in brackets
        {"zh_TW", "\u4E0B\u53483:04:05"},   // a day period the toolkit does not know
        {"bg_BG", "15:04:05 \u0447."},      // the point of the locale's abbreviation
        {"my_MM", "\u1041\u1045:\u1040\u1044:\u1040\u1045"},  // the zone in front
        {"fa_IR", "\u06F1\u06F5:\u06F0\u06F4:\u06F0\u06F5"},
        {"ja_JP", "15\u664204\u520605\u79D2"},  // the locale's own words stay
        {"th_TH", "15 \u0E19\u0E32\u0E2C\u0E34\u0E01\u0E32 04 \u0E19\u0E32\u0E17\u0E35 05 \u0E27\u0E34\u0E19\u0E32\u0E17\u0E35"},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timeOfDayText(QTime(15, 4, 5), QLocale(QString::fromLatin1(c.locale))),
                  QString::fromUtf8(c.text))
            << c.locale;
    }
}

TEST(TimeText, FormatsOfTheUsersOwn) {
    const struct {
        const char* longFormat;
        const char* format;
    } cases[] = {
        {"HH:mm:ss", "HH:mm:ss"},
        {"HH:mm t", "HH:mm:ss"},  // the seconds are always shown
        {"tttt HH:mm:ss", "HH:mm:ss"},
        {"HH:mm:ss 'Uhr' (tttt)", "HH:mm:ss 'Uhr'"},
        {"HH:mm:ss - t", "HH:mm:ss"},
        {"h:mm:ss B", "h:mm:ss AP"},
        {"H:mm:ss B", "H:mm:ss"},  // a day period beside a 24-hour clock says nothing more
        {"h:mm:ss AP (t)", "h:mm:ss AP"},
        {"'t' HH:mm:ss", "'t' HH:mm:ss"},  // quoted letters are text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timeOfDayFormatFrom(QString::fromUtf8(c.longFormat)), QString::fromUtf8(c.format))
            << c.longFormat;
    }
}

TEST(TimeText, TheTimeOfDayHasSecondsAndNoZone) {
    const QTime t(15, 4, 5);
    EXPECT_EQ(timeOfDayText(t, QLocale(QLocale::German, QLocale::Germany)), "15:04:05");
    const QString us = timeOfDayText(t, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(us.startsWith("3:04:05")) << us.toStdString();
    EXPECT_TRUE(us.endsWith("PM")) << us.toStdString();
    // Zone names in brackets go with their brackets.
    const QString fa = timeOfDayText(t, QLocale(QLocale::Persian, QLocale::Iran));
    EXPECT_FALSE(fa.contains(u'(')) << fa.toStdString();
    EXPECT_FALSE(fa.endsWith(u' ')) << fa.toStdString();
}

}  // namespace
