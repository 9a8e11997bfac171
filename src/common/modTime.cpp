// Date and time texts.
#include "common/modTime.h"

#include "platform/Clock.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

// Twelve three-letter abbreviations stand back to back, and month m starts at offset 3*(m-1). For
// example, 12 starts at 33.
const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
// Indexed 0 to 6 from Sunday, the same numbering as the weekday argument of pDateBytes.
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};

// Numbers 0..59 as two digits, with or without the separator before them, as the original's
// text tables give them; a number outside the table gives nothing.
QString two(int value)
{
    if (value < 0 || value > 59)
        return {};
    // For example, 7 gives "07" and 59 gives "59".
    return QString::number(value).rightJustified(2, '0');
}

QString withSeparator(char separator, int value)
{
    const QString digits = two(value);
    // An empty digits text means the value was out of range, so the separator is dropped as well
    // and nothing is added.
    return digits.isEmpty() ? digits : separator + digits;
}

// The 12-hour convention: hours 0 to 11 keep their number, 12 stays, 13 to 23 lose 12.
int hour12(int hour) { return hour > 12 ? hour - 12 : hour; }
// Noon and later count as afternoon. Hour 12 prints "12" with P, and hour 0 prints "00" with A.
bool afternoon(int hour) { return hour >= 12; }

QString monthText(int month)
{
    // Three blanks keep fixed-width layouts in their columns when the month is out of range.
    if (month < 1 || month > 12)
        return QStringLiteral("   ");
    return QString::fromLatin1(kMonths + 3 * (month - 1), 3);
}

// Tens and units as characters, computed the way the byte-built texts do.
void putDigits(std::string& out, int value)
{
    // Correct only for 0..99, where value / 10 is a single digit. For example, 7 gives "07".
    out.push_back(char('0' + value / 10));
    out.push_back(char('0' + value % 10));
}

} // namespace

namespace modTime {

QString pNowText(const Clock& clock)
{
    // Date and time come from one localNow call, so both parts describe the same instant.
    const QDateTime now = clock.localNow();
    const QDate d = now.date();
    const QTime t = now.time();
    // Time-byte format 2 takes the path for any format other than 0 and 1, so it has no seconds
    // and ends in a lowercase a or p.
    return modTimeConv::pDateTextFromParts(d.day(), d.month(), d.year(), 1) + ' ' +
           QString::fromLatin1(pTimeBytes(t.hour(), t.minute(), t.second(), 2));
}

QString pTimeText(int hour, int minute, int second, int format)
{
    // Only formats 1 and 4 append this; the 24-hour format 0 ignores it.
    const QString half = afternoon(hour) ? "P" : "A";
    switch (format) {
    case 0:
        return two(hour) + withSeparator(':', minute) + withSeparator(':', second);
    case 1:
        // For example, 14, 5, 9 gives hour12 2 and "02:05:09P", while hour 0 gives "00:05:09A".
        return two(hour12(hour)) + withSeparator(':', minute) + withSeparator(':', second) + half;
    case 4:
        return two(hour12(hour)) + withSeparator(':', minute) + half;
    default:
        return {};
    }
}

QString pDateText(int day, int month, int year, int format)
{
    switch (format) {
    case 1:
        // The year is padded to four digits, so 26 gives "0026".
        return monthText(month) + two(day) + ',' + QString::number(year).rightJustified(4, '0');
    case 4:
        return monthText(month) + two(day);
    default:
        // The two-digit year is year - 2000, which two() accepts only from 0 to 59. A year from
        // 2060 on makes that part empty, with its "-" dropped too.
        if (year < 2000)
            return {};
        return two(month) + withSeparator('-', day) + withSeparator('-', year - 2000);
    }
}

std::string pTimeBytes(int hour, int minute, int second, int format)
{
    std::string out;
    if (format == 0) {
        // No range check on this path: every part must already be within 0..99 for putDigits.
        putDigits(out, hour);
        out.push_back(':');
        putDigits(out, minute);
        out.push_back(':');
        putDigits(out, second);
        return out;
    }
    // Formats other than 0 use the 12-hour hour and a lowercase a or p; only format 1 keeps the
    // seconds.
    putDigits(out, hour12(hour));
    out.push_back(':');
    putDigits(out, minute);
    if (format == 1) {
        out.push_back(':');
        putDigits(out, second);
    }
    out.push_back(afternoon(hour) ? 'p' : 'a');
    return out;
}

std::string pDateBytes(int day, int month, int year, int weekday, int format)
{
    if (format < 0 || format > 3)
        return {};
    // Out-of-range parts become day 1, month 1, year 1000 or Sunday, so putDigits always gets
    // two-digit values and the names are real ones.
    day = day >= 1 && day <= 31 ? day : 1;
    month = month >= 1 && month <= 12 ? month : 1;
    year = year >= 1000 && year <= 9999 ? year : 1000;
    weekday = weekday >= 0 && weekday <= 6 ? weekday : 0;
    std::string out;
    int position = 0;
    // Formats 2 and 3 lead with the weekday and a blank; position then stands at 4, where the
    // month name goes.
    if (format >= 2) {
        pWeekdayName(weekday, out, position);
        out.push_back(' ');
        ++position;
    }
    if (format == 1 || format == 3) {
        pMonthName(month, out, position);
        putDigits(out, day);
        out += ',' + std::to_string(year);
    } else {
        putDigits(out, month);
        out.push_back('-');
        putDigits(out, day);
        out.push_back('-');
        // Only the last two digits of the year are kept, so 2026 gives "26".
        putDigits(out, year % 100);
    }
    return out;
}

QString pFileTimeText(const QDateTime& fileTime)
{
    const QDateTime local = fileTime.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    const int h = t.hour();
    // For example, 14:05:09 local gives "..._02:05:09PM", and hour 0 prints "00" with AM.
    return QString::asprintf("%02d/%02d/%02d_%02d:%02d:%02d%s", d.month(), d.day(), d.year() % 100,
                             hour12(h), t.minute(), t.second(), afternoon(h) ? "PM" : "AM");
}

void pMonthName(int month, std::string& bytes, int& position)
{
    const std::string name = monthText(month).toStdString();
    // The buffer is grown with blanks when it ends before position + 3, so a name can be written
    // past its end.
    if (bytes.size() < std::size_t(position) + 3)
        bytes.resize(std::size_t(position) + 3, ' ');
    bytes.replace(std::size_t(position), 3, name);
    position += 3;
}

void pWeekdayName(int weekday, std::string& bytes, int& position)
{
    // An out-of-range weekday writes three blanks, like monthText does for a month.
    const std::string name = weekday >= 0 && weekday <= 6 ? kWeekdays[weekday] : "   ";
    if (bytes.size() < std::size_t(position) + 3)
        bytes.resize(std::size_t(position) + 3, ' ');
    bytes.replace(std::size_t(position), 3, name);
    position += 3;
}

} // namespace modTime

namespace modTimeConv {

QString pDateTextFromParts(int day, int month, int year, int format)
{
    return modTime::pDateText(day, month, year, format);
}

namespace {

// A number right-aligned in width characters, its leading zeros shown as blanks (a single 0
// stays a digit).
QString blanked(long long value, int width)
{
    // Plain right alignment pads with blanks, so 5 in width 2 gives " 5" and 0 gives " 0".
    return QString::number(value).rightJustified(width, ' ');
}

} // namespace

QString pDurationText(long long seconds)
{
    constexpr long long minute = 60;
    constexpr long long hour = 3600;
    constexpr long long day = 86400;
    // A year is a flat 365 days, so 366 days reads " 1yr   1day".
    constexpr long long year = 365 * day;
    if (seconds < 0)
        return QStringLiteral("Error      ");
    if (seconds < hour)
        return blanked(seconds / minute, 2) + "min " + blanked(seconds % minute, 2) + "sec";
    if (seconds < day)
        return ' ' + blanked(seconds / hour, 2) + "hr " + blanked(seconds % hour / minute, 2) +
               "min";
    if (seconds < year)
        return blanked(seconds / day, 3) + "day " + blanked(seconds % day / hour, 2) + "hr";
    return blanked(seconds / year, 2) + "yr " + blanked(seconds % year / day, 3) + "day";
}

} // namespace modTimeConv
