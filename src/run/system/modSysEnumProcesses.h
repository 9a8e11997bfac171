// The process list of the system lists window, read from /proc: one line per running process
// with its id, start time and program name. The list is kept between builds, so a window shows
// the list of the previous build while the next one is made.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <string_view>

// One process as /proc/<pid>/stat describes it.
struct ProcessStat {
    qint64 pid = 0;
    QString name;          // the program name the kernel keeps (at most 15 characters)
    char state = 0;        // 'R' running, 'S' sleeping, 'Z' ended and not yet reaped, ...
    qint64 group = 0;      // the process group
    qint64 startTicks = 0; // start time in clock ticks after the system's boot
};

// Reads a /proc/<pid>/stat line; nothing when it is not one. The name stands in parentheses and
// may itself hold blanks and parentheses, so it ends at the last ")".
std::optional<ProcessStat> parseProcStat(std::string_view text);

class modSysEnumProcesses {
public:
    // The kernel's own process folders.
    static constexpr const char* kSystemProcRoot = "/proc";

    // procRoot is where the process folders are: "/proc", or a made-up tree in a test.
    explicit modSysEnumProcesses(QString procRoot = QString::fromLatin1(kSystemProcRoot));

    // Builds a new list; the number of processes seen (the left-out ones too), or -1 when the
    // process folders cannot be read (the list is then empty).
    int pEnumProcesses();
    // Lines of "nnn  " (with the number flag), the id as at least five digits, two blanks, the
    // start time, two blanks and the name, CR LF after each.
    const QString& pProcessListText() const { return m_listText; }
    int pProcessCount() const { return m_listedCount; }
    void pProcessDetailsSet(bool on) { m_numbered = on; }
    // When the process started, as local "MM/dd/yy_hh:mm:ssAM"; the system's error text when its
    // /proc entry cannot be read (it has ended since it was listed).
    QString pProcessStartTime(qint64 pid) const;
    // The same as a time, to the millisecond; nothing when it cannot be read. The kernel keeps
    // the start in whole clock ticks, cut down, so it may be up to one tick early.
    std::optional<QDateTime> processStartTime(qint64 pid, QString* errorText = nullptr) const;

private:
    // The boot time in nanoseconds since 1970; nothing when it cannot be known. A process's
    // start counts from it, so it must be as exact as the start: the live system's comes from
    // the clocks each time (see the .cpp), a made-up tree's from its "btime" line.
    std::optional<qint64> bootTimeNs() const;

    QString m_procRoot;
    QString m_listText;    // the lines of the last build
    int m_listedCount = 0; // the lines in it
    bool m_numbered = false;
    // The boot time last measured. A new measurement within a millisecond of it is the same
    // boot time read again, and this one is kept, so a start time never jitters between builds.
    // A made-up tree's, read once.
    mutable std::optional<qint64> m_bootTimeNs;
};
