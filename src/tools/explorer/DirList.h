// The directory-listing engine of the file explorer: one folder scanned into a table of entries,
// folders first and files newest first when sorted, and one formatted text line per entry, all
// steered by option switches written into a command text.
//
// One listing is built and read at a time, in this order: pDirListSetSwitches, pDirListScan
// (once fresh, then any number of appending calls), pDirListFinish, optionally pDirListSort,
// then pDirListGetLine once per entry.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <vector>

class Clock;

namespace modSysFileFunctions {

// One kept name of a scan.
struct DirListEntry {
    QString Name;           // the name as the folder holds it
    int NameLen = 0;        // characters of Name
    QDate FileDate;         // last write, local date
    QTime FileTime;         // last write, local time of day
    int FileWeekday = 0;    // 0 Sunday .. 6 Saturday
    int AgeSecs = 0;        // whole seconds from the last write to the scan time; 0 when too far
    std::uint64_t Size = 0; // bytes
    bool SortMark = false;  // working mark of the sort
    bool IsFolder = false;  // a folder, or a link to one
    bool IsFile = false;    // a regular file, or a link to one: the only kind a preview may read
};

// The number written directly after Switch, searched from Start (0-based) on: the count of
// digits read (at most 10), 0 when Switch does not occur, -1 when Switch ends the text or the
// number is beyond 2147483647. Value is written only when a number was read.
int pGetSwitchNumber(const QString& Command, const QString& Switch, int& Value, int Start);
// The bytes before the first NUL; "" when there is none.
QByteArray pStrCutAtNull(const QByteArray& Text);
// Now - Then in whole seconds, rounded half to even, from two times in 100 ns units: 0, or -1
// with Seconds untouched when the difference does not fit 32 bits.
int pFileTimeAgeSecs(std::int64_t Now, std::int64_t Then, int& Seconds);

// The option switches of the last pDirListSetSwitches.
struct DirListSwitches {
    bool tab = false;         // "/tb": columns separated by TABs
    bool timeOfDay = false;   // "/tm": the time after the date
    bool age = false;         // "/ag": the age column
    bool size = false;        // "/sz": the size column
    bool executables = false; // "/ie": keep .exe, .bat and .com names
    int nameWidth = 0;        // "/nw"; 0 automatic
};

class DirList {
public:
    static constexpr int kScanMax = 1000;        // names examined by one scan call
    static constexpr int kCapacityStart = 50;    // table size after a fresh scan
    static constexpr int kCapacityStep = 20;     // growth when the table is full
    enum Kind { FilesAndFolders = 0, FilesOnly = 1, FoldersOnly = 2 };

    explicit DirList(const Clock& clock) : m_clock(clock) {}

    // Clears the switches and SortByDate, then reads "/st", "/ie", "/tb", "/tm", "/ag", "/sz"
    // (case-sensitive, anywhere after the first "/") and the width "/nwN".
    void pDirListSetSwitches(const QString& Command, bool& SortByDate);
    // Adds the names in Folder that match Pattern (Windows wildcards: "*" and "?", letter case
    // ignored, "*.*" matching every name). Returns the entry count, 0 when the folder cannot be
    // read or nothing matches, -1 when memory ran out. Kind 1 keeps files, 2 folders, others both.
    int pDirListScan(const QString& Folder, const QString& Pattern, bool Append, bool& AbortFlag,
                     int Kind);
    // Widest name, line cursor back to 0, Reverse kept (nothing reads it). Returns the count.
    int pDirListFinish(bool Reverse);
    // Folders first in find order, then files by age, youngest first, equal ages in find order.
    int pDirListSort();
    // The line of the next listing position; "" past the last one.
    QString pDirListGetLine();
    // The entry of the line pDirListGetLine gave last; null before the first line and past the
    // end. The explorer keeps the real name of each line from it.
    const DirListEntry* lastLineEntry() const { return m_lastLine; }

    const std::vector<DirListEntry>& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    int capacity() const { return m_capacity; }
    bool sorted() const { return m_sorted; }
    const DirListSwitches& switches() const { return m_switches; }

    // Windows wildcard match of one name, as the scan applies it.
    static bool nameMatches(const QString& Name, const QString& Pattern);

private:
    struct FoundName;
    int scanNames(const QString& folder, const QString& Pattern, bool& AbortFlag, int Kind);
    void keepName(const QByteArray& folder, const FoundName& name, int Kind);
    QString formatLine(const DirListEntry& entry) const;

    const Clock& m_clock;
    std::vector<DirListEntry> m_entries;
    std::vector<int> m_order; // entry indexes in listing order, built by the sort
    const DirListEntry* m_lastLine = nullptr;
    int m_capacity = kCapacityStart;
    int m_lineCursor = 0;
    int m_widestName = 0;
    bool m_sorted = false;
    bool m_reverse = false;
    DirListSwitches m_switches;
    std::int64_t m_scanTime = 0; // start of the fresh scan, in 100 ns units since 1970 (UTC)
};

} // namespace modSysFileFunctions
