// Walking /proc for the process list.
#include "run/system/modSysEnumProcesses.h"

#include "common/modTime.h"
#include "platform/FileGate.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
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
    const std::optional<qint64> boot = bootTime();
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!stat || !boot || ticksPerSecond <= 0) {
        if (errorText)
            *errorText = systemErrorText(!statText ? readError : stat ? ENOENT : EINVAL);
        return std::nullopt;
    }
    const qint64 startMs = *boot * 1000 + stat->startTicks * 1000 / ticksPerSecond;
    return QDateTime::fromMSecsSinceEpoch(startMs);
}

std::optional<qint64> modSysEnumProcesses::bootTime() const
{
    if (m_bootTime)
        return m_bootTime;
    const std::optional<QByteArray> text =
        readProcFile(m_procRoot + QStringLiteral("/stat"), kSystemStatReadLimit);
    if (!text)
        return std::nullopt;
    for (const QByteArray& line : text->split('\n')) {
        if (!line.startsWith("btime "))
            continue;
        bool ok = false;
        const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
        if (ok)
            m_bootTime = seconds;
        break;
    }
    return m_bootTime;
}
