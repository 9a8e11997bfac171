// The process list from /proc: the stat line's reading, this test's own process and a child it
// starts with their start times, and the list's lines over a made-up /proc tree.
#include "run/system/modSysEnumProcesses.h"

#include "common/modTime.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(ProcStatTest, ReadsIdNameAndStartTime)
{
    // The tail puts 2 in the group field and 987654 in the 22nd field of the line, the start time
    // in clock ticks, counting the id as first and the name as second.
    const std::string tail = " S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 987654 20 21";
    // The name runs from the first '(' to the last ')', so "9 (a) (b))" gives "a) (b)" and "()"
    // gives an empty name. An id that is not a number, a line with too few fields, or one without
    // parentheses gives no result.
    const struct {
        std::string line;
        bool valid;
        qint64 pid;
        const char* name;
    } cases[] = {
        {"42 (python3)" + tail, true, 42, "python3"},
        {"7 (Web Content)" + tail, true, 7, "Web Content"},
        {"9 (a) (b))" + tail, true, 9, "a) (b)"},
        {"8 ()" + tail, true, 8, ""},
        {"x (name)" + tail, false, 0, ""},
        {"5 (short) S 1 2", false, 0, ""},
        {"5 no name at all", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<ProcessStat> stat = parseProcStat(c.line);
        ASSERT_EQ(stat.has_value(), c.valid);
        if (!stat)
            continue;
        EXPECT_EQ(stat->pid, c.pid);
        EXPECT_EQ(stat->name, c.name);
        EXPECT_EQ(stat->state, 'S');
        EXPECT_EQ(stat->group, 2);
        EXPECT_EQ(stat->startTicks, 987654);
    }
}

// Returns the kernel's short command name for this process, which its line in the list is expected
// to end with.
QString ownName()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    comm.open(QIODevice::ReadOnly);
    return QString::fromUtf8(comm.readAll()).trimmed();
}

TEST(ProcessListTest, ListsThisProcessWithItsStartTime)
{
    modSysEnumProcesses processes;
    const qint64 pid = getpid();
    const std::optional<QDateTime> start = processes.processStartTime(pid);
    ASSERT_TRUE(start.has_value());
    // The start must be no later than a second from now and no earlier than an hour ago.
    EXPECT_LE(*start, QDateTime::currentDateTime().addSecs(1));
    EXPECT_GE(*start, QDateTime::currentDateTime().addSecs(-3600));

    // At least two processes are found, this one among them.
    EXPECT_GT(processes.pEnumProcesses(), 1);
    // Each line is the id zero-padded to five digits, the start time as text and the name, with
    // two spaces between them. The number of line ends matches pProcessCount.
    const QString line = QStringLiteral("%1  ").arg(pid, 5, 10, QChar('0')) +
                         modTime::pFileTimeText(*start) + "  " + ownName() + "\r\n";
    EXPECT_TRUE(processes.pProcessListText().contains(line)) << line.toStdString();
    EXPECT_EQ(processes.pProcessListText().count("\r\n"), processes.pProcessCount());
}

TEST(ProcessListTest, AChildStartsWhenItWasStarted)
{
    // The kernel keeps a start in whole clock ticks, cut down, so it may read up to one tick
    // early; the boot time it counts from must add nothing to that.
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    ASSERT_GT(ticksPerSecond, 0);
    // Milliseconds per tick, rounded up: at 100 ticks a second, (1000 + 99) / 100 = 10.
    const qint64 tickMs = (1000 + ticksPerSecond - 1) / ticksPerSecond;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QProcess child;
    // The shell waits on its input, so the child stays alive until the write channel closes, after
    // its start time has been read.
    child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read line")});
    ASSERT_TRUE(child.waitForStarted(5000));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    modSysEnumProcesses processes;
    const std::optional<QDateTime> start = processes.processStartTime(child.processId());
    child.closeWriteChannel();
    child.waitForFinished(5000);
    ASSERT_TRUE(start.has_value());
    // The lower bound allows one tick early for the cut-down start; the upper bound allows nothing
    // late.
    EXPECT_GE(start->toMSecsSinceEpoch(), before - tickMs);
    EXPECT_LE(start->toMSecsSinceEpoch(), after);
}

TEST(ProcessListTest, AProcessThatIsGoneGivesTheSystemText)
{
    QTemporaryDir proc;
    modSysEnumProcesses processes(proc.path());
    // With no entry for the id in the tree, the start time text is the system's own message for a
    // missing file.
    EXPECT_EQ(processes.pProcessStartTime(4242), "No such file or directory");
}

// A /proc tree written by hand.
class MadeUpProc : public testing::Test {
protected:
    // Creates the parent folders first. A failed open ends only this helper, since ASSERT_TRUE in
    // a void function just returns from it.
    void write(const QString& relative, const QByteArray& text)
    {
        const QString path = proc.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Writes a stat line whose 22nd field is startTicks, in the same layout the parser reads.
    void process(int pid, const QByteArray& name, qint64 startTicks)
    {
        write(QStringLiteral("%1/stat").arg(pid),
              QByteArray::number(pid) + " (" + name + ") S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 " +
                  QByteArray::number(startTicks) + " 0 0\n");
    }

    QTemporaryDir proc;
};

TEST_F(MadeUpProc, ListsByIdNumberedAndLeavesSvchostOut)
{
    // btime sits among other lines, so it must be found by its word rather than by position.
    write("stat", "cpu  1 2 3\nintr 5 6\nbtime 1700000000\nprocesses 9\n");
    const qint64 ticks = sysconf(_SC_CLK_TCK);
    // svchost is found but left out of the list. self is not a process folder, and 12 has no stat
    // file, so neither counts.
    process(300, "svchost", 0);
    process(42, "python3", 5 * ticks);
    process(7, "my (odd) name", 0);
    write("self/stat", "not a process folder");
    write("12/status", "a process folder without stat: it has ended");

    modSysEnumProcesses processes(proc.path());
    processes.pProcessDetailsSet(true);
    // Three processes are found but only two are listed: pEnumProcesses counts what it found, and
    // pProcessCount counts what it shows.
    EXPECT_EQ(processes.pEnumProcesses(), 3);
    EXPECT_EQ(processes.pProcessCount(), 2);
    const QDateTime boot = QDateTime::fromSecsSinceEpoch(1700000000);
    // Lines are sorted by id, 7 before 42. A start of 5 * ticks is five seconds after btime, and
    // the name with parentheses stays whole.
    EXPECT_EQ(processes.pProcessListText(),
              "001  00007  " + modTime::pFileTimeText(boot) + "  my (odd) name\r\n" +
                  "002  00042  " + modTime::pFileTimeText(boot.addSecs(5)) + "  python3\r\n");
}

TEST_F(MadeUpProc, WithoutProcessFoldersTheListIsEmpty)
{
    // A root that does not exist gives -1, a count of 0 and no text.
    modSysEnumProcesses processes(proc.filePath("missing"));
    EXPECT_EQ(processes.pEnumProcesses(), -1);
    EXPECT_EQ(processes.pProcessCount(), 0);
    EXPECT_TRUE(processes.pProcessListText().isEmpty());
}

} // namespace
