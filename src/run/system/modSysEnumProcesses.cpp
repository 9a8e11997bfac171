// Walking /proc for the process list.
#include "run/system/modSysEnumProcesses.h"

#include "common/modTime.h"
#include "platform/FileGate.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

// A process's stat line is far shorter than this; /proc/stat, with a line per processor and one
// counting every interrupt, can be long on a large machine.
constexpr qint64 kStatReadLimit = 64 * 1024;
constexpr qint64 kSystemStatReadLimit = 4 * 1024 * 1024;

// A /proc file up to limit bytes; nothing (errno set) when it cannot be read. These files say
// they are empty and are made as they are read; the file gate reads them to their end.
std::optional<QByteArray> readProcFile(const QString& path, qint64 limit = kStatReadLimit)
{
    QByteArray bytes;
    const FileGate::FileResult read = FileGate::readFileStart(path, bytes, limit);
    if (!read.ok()) {
        errno = read.systemError;
        return std::nullopt;
    }
    return bytes;
}

QString systemErrorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The fields after the name, split at blanks.
std::vector<std::string_view> fieldsAfter(std::string_view rest)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < rest.size()) {
        const std::size_t end = std::min(rest.find(' ', start), rest.size());
        if (end > start)
            fields.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

constexpr qint64 kNsPerSecond = 1000 * 1000 * 1000;
constexpr qint64 kNsPerMs = 1000 * 1000;

qint64 nanoseconds(const timespec& time) { return time.tv_sec * kNsPerSecond + time.tv_nsec; }

// The wall-clock time of the boot, as the kernel counts a process's start: CLOCK_BOOTTIME runs
// from the boot and on through suspends, as the start ticks in /proc/<pid>/stat do, so the
// wall clock less it is the boot. The two clocks cannot be read at one instant; reading the wall
// clock before and after the boot clock brackets the instant, and the narrowest of a few tries
// (a pre-emption can widen one) gives the boot time to well within a microsecond. /proc/stat's
// "btime" is the same figure cut down to whole seconds, up to a second early.
std::optional<qint64> measuredBootTimeNs()
{
    std::optional<qint64> best;
    qint64 bestSpread = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        timespec before{}, boot{}, after{};
        if (clock_gettime(CLOCK_REALTIME, &before) != 0 ||
            clock_gettime(CLOCK_BOOTTIME, &boot) != 0 ||
            clock_gettime(CLOCK_REALTIME, &after) != 0)
            return std::nullopt;
        const qint64 spread = nanoseconds(after) - nanoseconds(before);
        if (best && spread >= bestSpread)
            continue;
        best = nanoseconds(before) + spread / 2 - nanoseconds(boot);
        bestSpread = spread;
    }
    return best;
}

// The "btime" line of a /proc/stat text, in nanoseconds since 1970.
std::optional<qint64> bootTimeLine(const QByteArray& text)
{
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("btime "))
            continue;
        bool ok = false;
        const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(seconds * kNsPerSecond) : std::nullopt;
    }
    return std::nullopt;
}

template <typename Number> bool parseNumber(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::optional<ProcessStat> parseProcStat(std::string_view text)
{
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    ProcessStat stat;
    std::string_view pidText = text.substr(0, open);
    while (!pidText.empty() && pidText.back() == ' ')
        pidText.remove_suffix(1);
    if (!parseNumber(pidText, stat.pid))
        return std::nullopt;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    stat.name = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // After the name: state (field 3), process group (field 5) ... starttime (field 22).
    const std::vector<std::string_view> fields = fieldsAfter(text.substr(close + 1));
    constexpr std::size_t kFirstField = 3;
    const auto field = [&fields](std::size_t number) { return fields[number - kFirstField]; };
    if (fields.size() <= 22 - kFirstField || field(3).size() != 1
        || !parseNumber(field(5), stat.group) || !parseNumber(field(22), stat.startTicks))
        return std::nullopt;
    stat.state = field(3).front();
    return stat;
}

modSysEnumProcesses::modSysEnumProcesses(QString procRoot) : m_procRoot(std::move(procRoot)) {}

int modSysEnumProcesses::pEnumProcesses()
{
    m_listText.clear();
    m_listedCount = 0;
    QDir root(m_procRoot);
    if (!root.exists())
        return -1;
    std::vector<qint64> pids;
    for (const QString& entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        qint64 pid = 0;
        const QByteArray digits = entry.toLatin1();
        if (parseNumber(std::string_view(digits.constData(), std::size_t(digits.size())), pid))
            pids.push_back(pid);
    }
    std::sort(pids.begin(), pids.end());
    int seen = 0;
    for (const qint64 pid : pids) {
        const std::optional<QByteArray> statText =
            readProcFile(m_procRoot + '/' + QString::number(pid) + QStringLiteral("/stat"));
        if (!statText)
            continue; // ended since the folder was listed
        const std::optional<ProcessStat> stat =
            parseProcStat(std::string_view(statText->constData(), std::size_t(statText->size())));
        ++seen;
        const QString name = stat ? stat->name : QString();
        if (name.contains(QStringLiteral("svchost")))
            continue;
        ++m_listedCount;
        if (m_numbered)
            m_listText += QStringLiteral("%1  ").arg(m_listedCount, 3, 10, QChar('0'));
        m_listText += QStringLiteral("%1  ").arg(pid, 5, 10, QChar('0')) + pProcessStartTime(pid) +
                      QStringLiteral("  ") + name + QStringLiteral("\r\n");
    }
    return seen;
}

QString modSysEnumProcesses::pProcessStartTime(qint64 pid) const
{
    QString errorText;
    const std::optional<QDateTime> start = processStartTime(pid, &errorText);
    return start ? modTime::pFileTimeText(*start) : errorText;
}

std::optional<QDateTime> modSysEnumProcesses::processStartTime(qint64 pid,
                                                               QString* errorText) const
{
    errno = 0;
    const std::optional<QByteArray> statText =
        readProcFile(m_procRoot + '/' + QString::number(pid) + QStringLiteral("/stat"));
    const int readError = errno;
    const std::optional<ProcessStat> stat =
        statText ? parseProcStat(std::string_view(statText->constData(),
                                                  std::size_t(statText->size())))
                 : std::nullopt;
    const std::optional<qint64> boot = bootTimeNs();
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!stat || !boot || ticksPerSecond <= 0) {
        if (errorText)
            *errorText = systemErrorText(!statText ? readError : stat ? ENOENT : EINVAL);
        return std::nullopt;
    }
    // Whole ticks, then whole seconds and the rest, so the product cannot overflow.
    const qint64 startNs = *boot + stat->startTicks / ticksPerSecond * kNsPerSecond +
                           stat->startTicks % ticksPerSecond * kNsPerSecond / ticksPerSecond;
    // Cut down to the millisecond, never rounded up: the start is then never later than a
    // reading of the wall clock taken after it.
    return QDateTime::fromMSecsSinceEpoch(startNs / kNsPerMs);
}

std::optional<qint64> modSysEnumProcesses::bootTimeNs() const
{
    if (m_procRoot != QLatin1String(kSystemProcRoot)) {
        // A made-up tree's boot time is its "btime" line, read once.
        if (!m_bootTimeNs) {
            const std::optional<QByteArray> text =
                readProcFile(m_procRoot + QStringLiteral("/stat"), kSystemStatReadLimit);
            if (text)
                m_bootTimeNs = bootTimeLine(*text);
        }
        return m_bootTimeNs;
    }
    // Measured each time, not once: setting the wall clock moves the boot time with it.
    const std::optional<qint64> measured = measuredBootTimeNs();
    if (!measured)
        return m_bootTimeNs;
    if (!m_bootTimeNs || std::llabs(*measured - *m_bootTimeNs) > kNsPerMs)
        m_bootTimeNs = measured;
    return m_bootTimeNs;
}
