// Date and time texts of fixed layout.
#include "common/modTime.h"
#include "fakes/FakeClock.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

TEST(TimeText, NowTextFromTheClock)
{
    FakeClock clock;
    clock.setLocalStart(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)));
    // The hour 14 is shown as 02 with a lowercase "p".
    EXPECT_EQ(modTime::pNowText(clock), "Dec11,2026 02:05p");
    clock.setLocalStart(QDateTime(QDate(2027, 1, 2), QTime(0, 30, 0)));
    // Midnight's hour is shown as 00 with "a", not as 12.
    EXPECT_EQ(modTime::pNowText(clock), "Jan02,2027 00:30a");
}

TEST(TimeText, TimeTexts)
{
    struct Case { int h, m, s, format; const char* text; };
    // Format 0 is 24-hour with seconds, format 1 is 12-hour with seconds and an uppercase suffix,
    // and format 4 drops the seconds. Noon keeps 12 and takes P, hour 0 shows 00 with A, and
    // format 2 gives "".
    const Case cases[] = {
        {14, 5, 9, 0, "14:05:09"}, {0, 30, 0, 0, "00:30:00"},  {14, 5, 9, 1, "02:05:09P"},
        {0, 30, 0, 1, "00:30:00A"}, {14, 5, 9, 4, "02:05P"},   {0, 30, 0, 4, "00:30A"},
        {0, 0, 0, 1, "00:00:00A"},  {12, 0, 0, 1, "12:00:00P"}, {23, 59, 59, 4, "11:59P"},
        {14, 5, 9, 2, ""},          {14, 75, 9, 0, "14:09"}, // beyond the table: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(modTime::pTimeText(c.h, c.m, c.s, c.format), c.text);
    }
}

TEST(TimeText, TimeBytes)
{
    // The byte texts use lowercase suffixes. Formats 7 and 3 give hours and minutes only.
    EXPECT_EQ(modTime::pTimeBytes(14, 5, 9, 0), "14:05:09");
    EXPECT_EQ(modTime::pTimeBytes(14, 5, 9, 1), "02:05:09p");
    EXPECT_EQ(modTime::pTimeBytes(14, 5, 9, 7), "02:05p");
    EXPECT_EQ(modTime::pTimeBytes(9, 0, 0, 3), "09:00a");
    EXPECT_EQ(modTime::pTimeBytes(12, 0, 0, 1), "12:00:00p");
}

TEST(TimeText, DateTexts)
{
    // Arguments are day, month, year. Format 1 gives "Dec11,2026", format 4 drops the year, and
    // format 0 gives month-day-year in two digits each.
    EXPECT_EQ(modTime::pDateText(11, 12, 2026, 1), "Dec11,2026");
    EXPECT_EQ(modTime::pDateText(11, 12, 2026, 4), "Dec11");
    EXPECT_EQ(modTime::pDateText(11, 12, 2026, 0), "12-11-26");
    EXPECT_EQ(modTime::pDateText(5, 3, 2005, 0), "03-05-05");
    // The year 1999 gives "", and the year 2060 keeps month and day but drops the year.
    EXPECT_EQ(modTime::pDateText(5, 3, 1999, 0), "");
    EXPECT_EQ(modTime::pDateText(11, 12, 2060, 0), "12-11");
    EXPECT_EQ(modTimeConv::pDateTextFromParts(1, 7, 2030, 1), "Jul01,2030");
}

TEST(TimeText, DateBytesFromSafeParts)
{
    // The fourth argument is the weekday: 5 is "Fri" and 4 is "Thr". Formats 2 and 3 put it before
    // the format 0 and format 1 dates.
    EXPECT_EQ(modTime::pDateBytes(11, 12, 2026, 5, 0), "12-11-26");
    EXPECT_EQ(modTime::pDateBytes(11, 12, 2026, 5, 1), "Dec11,2026");
    EXPECT_EQ(modTime::pDateBytes(11, 12, 2026, 5, 2), "Fri 12-11-26");
    EXPECT_EQ(modTime::pDateBytes(11, 12, 2026, 5, 3), "Fri Dec11,2026");
    EXPECT_EQ(modTime::pDateBytes(11, 12, 2026, 4, 3), "Thr Dec11,2026");
    EXPECT_EQ(modTime::pDateBytes(11, 12, 2026, 5, 4), "");
    // Parts outside their ranges still give a full text: day 0, month 13, year 999 and weekday 9
    // come out as Sun Jan01,1000.
    EXPECT_EQ(modTime::pDateBytes(0, 13, 999, 9, 3), "Sun Jan01,1000");
}

TEST(TimeText, NamesWrittenAtAPosition)
{
    std::string bytes = "xxxxxxxxx";
    int position = 2;
    // Each name is written as three characters at position, and position moves on by 3. Weekday 7
    // writes three blanks, and month 0 writes blanks past the end, growing the 9-character string
    // to 11.
    modTime::pMonthName(2, bytes, position);
    modTime::pWeekdayName(7, bytes, position);
    EXPECT_EQ(bytes, "xxFeb   x");
    EXPECT_EQ(position, 8);
    modTime::pMonthName(0, bytes, position);
    EXPECT_EQ(bytes, "xxFeb      ");
    EXPECT_EQ(position, 11);
}

TEST(TimeText, FileTimesInLocalTime)
{
    const QDateTime localOne(QDate(2026, 12, 11), QTime(13, 0, 0));
    // The time is given in UTC and shown in local time, with 12 PM at noon and 00 AM for hour 0.
    EXPECT_EQ(modTime::pFileTimeText(localOne.toUTC()), "12/11/26_01:00:00PM");
    const QDateTime noon(QDate(2026, 12, 11), QTime(12, 0, 0));
    EXPECT_EQ(modTime::pFileTimeText(noon.toUTC()), "12/11/26_12:00:00PM");
    const QDateTime early(QDate(2026, 12, 11), QTime(0, 30, 0));
    EXPECT_EQ(modTime::pFileTimeText(early.toUTC()), "12/11/26_00:30:00AM");
}

TEST(TimeText, Durations)
{
    // Every text is 11 characters. Under an hour it shows minutes and seconds, under a day hours
    // and minutes, under a year days and hours. 31536000 seconds is 365 days, which is 1yr, and
    // 34560000 is 400 days, which is 1yr 35day.
    const std::pair<long long, const char*> cases[] = {
        {-1, "Error      "},   {0, " 0min  0sec"},      {65, " 1min  5sec"},
        {3599, "59min 59sec"}, {3900, "  1hr  5min"},   {86399, " 23hr 59min"},
        {86400, "  1day  0hr"}, {183600, "  2day  3hr"}, {105 * 86400, "105day  0hr"},
        {31536000, " 1yr   0day"}, {34560000, " 1yr  35day"},
    };
    for (auto [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(modTimeConv::pDurationText(seconds), text);
        EXPECT_EQ(modTimeConv::pDurationText(seconds).size(), 11);
    }
}

} // namespace
