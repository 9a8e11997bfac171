// Date and time texts of fixed layout for file names, reports, listings and the settings file.
// Month and weekday names are fixed English abbreviations and digits are ASCII, whatever the
// system's regional settings.
#pragma once

#include <QString>
#include <string>

class Clock;
class QDateTime;

namespace modTime {

// The local date and time now, e.g. "Dec11,2026 02:05p".
QString pNowText(const Clock& clock);
// Format 0 "14:05:09"; 1 "02:05:09P"; 4 "02:05P"; any other "".
QString pTimeText(int hour, int minute, int second, int format);
// Format 1 "Dec11,2026"; 4 "Dec11"; any other "12-11-26" (empty before 2000).
QString pDateText(int day, int month, int year, int format);
// Built byte by byte: format 0 "14:05:09"; 1 "02:05:09p"; any other "02:05p".
std::string pTimeBytes(int hour, int minute, int second, int format);
// Built byte by byte from safe parts: 0 "12-11-26"; 1 "Dec11,2026"; 2 "Fri 12-11-26";
// 3 "Fri Dec11,2026"; any other "".
std::string pDateBytes(int day, int month, int year, int weekday, int format);
// A file time (any time zone) as local "12/11/26_02:05:09PM".
QString pFileTimeText(const QDateTime& fileTime);
// Write the three letters of month 1..12 (weekday 0..6, Sunday first) at position and advance
// it by 3; another number writes three blanks.
void pMonthName(int month, std::string& bytes, int& position);
void pWeekdayName(int weekday, std::string& bytes, int& position);

} // namespace modTime

namespace modTimeConv {

// The same as modTime::pDateText.
QString pDateTextFromParts(int day, int month, int year, int format);
// An 11-character text of the two largest units of a duration, e.g. " 1min  5sec",
// "  2day  3hr", " 1yr  35day"; "Error" and six blanks below 0.
QString pDurationText(long long seconds);

} // namespace modTimeConv
