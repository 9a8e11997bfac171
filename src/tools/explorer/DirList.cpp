// Scanning, ordering and formatting of one directory listing.
#include "tools/explorer/DirList.h"

#include "common/modFileStrFunctions.h"
#include "common/modTime.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <limits>
#include <new>
#include <numeric>
#include <sys/stat.h>

namespace modSysFileFunctions {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000; // 100 ns units
constexpr int kAutoWidthMax = 35;
constexpr int kAutoWidthExtra = 3;
constexpr int kSizeColumn = 14;

// Case-insensitive "*" and "?" matching, as the Windows find functions match names.
bool wildcardMatch(QStringView name, QStringView pattern)
{
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// NTFS hands names out in the order of their upper-case forms; readdir's order is arbitrary, so
// names are put in that order first and "find order" means the same on every disk.
template <typename Name>
bool findOrder(const Name& a, const Name& b)
{
    const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a.name < b.name;
}

std::int64_t ticksOf(const struct timespec& time)
{
    return std::int64_t(time.tv_sec) * kTicksPerSecond + time.tv_nsec / 100;
}

// Fills the kind, times and size of one entry; false when nothing is at the path any more.
bool readFacts(const QByteArray& path, std::int64_t scanTime, DirListEntry& entry)
{
    struct stat facts {};
    if (::stat(path.constData(), &facts) != 0 && ::lstat(path.constData(), &facts) != 0)
        return false;
    entry.IsFolder = S_ISDIR(facts.st_mode);
    entry.IsFile = S_ISREG(facts.st_mode);
    entry.Size = entry.IsFolder ? 0 : std::uint64_t(facts.st_size);
    const std::int64_t written = ticksOf(facts.st_mtim);
    const QDateTime local = QDateTime::fromSecsSinceEpoch(facts.st_mtim.tv_sec);
    entry.FileDate = local.date();
    entry.FileTime = local.time();
    entry.FileWeekday = local.date().dayOfWeek() % 7;
    entry.AgeSecs = 0;
    pFileTimeAgeSecs(scanTime, written, entry.AgeSecs);
    return true;
}

// Whether the directory entry is a folder, asking the file system only where the entry's type
// does not say (links, and file systems that give no type).
bool isFolderEntry(const QByteArray& path, unsigned char type)
{
    if (type == DT_DIR)
        return true;
    if (type != DT_LNK && type != DT_UNKNOWN)
        return false;
    struct stat facts {};
    return ::stat(path.constData(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

} // namespace

// One name the folder holds, with what its directory entry already tells of its kind.
struct DirList::FoundName {
    QByteArray raw;
    QString name;
    unsigned char type = DT_UNKNOWN;
};

int pGetSwitchNumber(const QString& Command, const QString& Switch, int& Value, int Start)
{
    const qsizetype at = Command.indexOf(Switch, std::max(0, Start));
    if (at < 0 || Switch.isEmpty())
        return 0;
    qsizetype p = at + Switch.size();
    if (p >= Command.size())
        return -1;
    std::int64_t number = 0;
    int digits = 0;
    while (p < Command.size() && digits < 10 && Command[p] >= u'0' && Command[p] <= u'9') {
        number = number * 10 + (Command[p].unicode() - u'0');
        ++digits;
        ++p;
    }
    if (digits == 0)
        return 0;
    if (number > std::numeric_limits<std::int32_t>::max())
        return -1;
    Value = int(number);
    return digits;
}

QByteArray pStrCutAtNull(const QByteArray& Text)
{
    const qsizetype nul = Text.indexOf('\0');
    return nul < 0 ? QByteArray() : Text.left(nul);
}

int pFileTimeAgeSecs(std::int64_t Now, std::int64_t Then, int& Seconds)
{
    if ((Then < 0 && Now > std::numeric_limits<std::int64_t>::max() + Then) ||
        (Then > 0 && Now < std::numeric_limits<std::int64_t>::min() + Then))
        return -1;
    const std::int64_t difference = Now - Then;
    std::int64_t whole = difference / kTicksPerSecond;
    const std::int64_t rest = difference % kTicksPerSecond;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    // Halves go to the even neighbour.
    if (twice > kTicksPerSecond || (twice == kTicksPerSecond && whole % 2 != 0))
        whole += rest < 0 ? -1 : 1;
    if (whole > std::numeric_limits<std::int32_t>::max() ||
        whole < std::numeric_limits<std::int32_t>::min())
        return -1;
    Seconds = int(whole);
    return 0;
}

bool DirList::nameMatches(const QString& Name, const QString& Pattern)
{
    // "*.*" is every name on Windows, those without a dot included.
    if (Pattern == QLatin1String("*.*") || Pattern == QLatin1String("*"))
        return true;
    return wildcardMatch(Name, Pattern);
}

void DirList::pDirListSetSwitches(const QString& Command, bool& SortByDate)
{
    m_switches = DirListSwitches();
    SortByDate = false;
    const qsizetype p = Command.indexOf(u'/');
    if (p < 0)
        return;
    const auto has = [&](const char* option) {
        return Command.indexOf(QLatin1String(option), p) >= 0;
    };
    SortByDate = has("/st");
    m_switches.executables = has("/ie");
    m_switches.tab = has("/tb");
    m_switches.timeOfDay = has("/tm");
    m_switches.age = has("/ag");
    m_switches.size = has("/sz");
    pGetSwitchNumber(Command, QStringLiteral("/nw"), m_switches.nameWidth, int(p));
}

int DirList::pDirListScan(const QString& Folder, const QString& Pattern, bool Append,
                          bool& AbortFlag, int Kind)
{
    if (!Append) {
        m_entries.clear();
        m_entries.shrink_to_fit();
        m_entries.reserve(kCapacityStart);
        m_capacity = kCapacityStart;
        m_order.clear();
        m_sorted = false;
        m_lastLine = nullptr;
        m_scanTime = m_clock.localNow().toMSecsSinceEpoch() * (kTicksPerSecond / 1000);
    }
    QString folder = Folder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    try {
        return scanNames(folder, Pattern, AbortFlag, Kind);
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int DirList::scanNames(const QString& folder, const QString& Pattern, bool& AbortFlag, int Kind)
{
    const QByteArray folderBytes = QFile::encodeName(folder);
    DIR* dir = ::opendir(folderBytes.constData());
    if (!dir)
        return 0;
    std::vector<FoundName> dots, names;
    while (const dirent* found = ::readdir(dir)) {
        FoundName name;
        // The entry's name field ends with its NUL.
        name.raw = pStrCutAtNull(
            QByteArray(found->d_name, qsizetype(std::strlen(found->d_name)) + 1));
        name.name = QFile::decodeName(name.raw);
        name.type = found->d_type;
        if (!nameMatches(name.name, Pattern))
            continue;
        const bool dot = name.raw == "." || name.raw == "..";
        (dot ? dots : names).push_back(std::move(name));
    }
    ::closedir(dir);
    if (dots.empty() && names.empty())
        return 0;
    std::sort(names.begin(), names.end(), findOrder<FoundName>);

    // The examined names count "." and "..", which the find functions return first, and the
    // names skipped below.
    int examined = int(dots.size());
    const std::size_t before = m_entries.size();
    for (const FoundName& name : names) {
        if (examined >= kScanMax)
            break;
        ++examined;
        keepName(folderBytes, name, Kind);
        if (AbortFlag)
            break;
    }
    // An order built before this pass does not cover its entries.
    if (m_entries.size() != before)
        m_sorted = false;
    return count();
}

void DirList::keepName(const QByteArray& folder, const FoundName& name, int Kind)
{
    const QByteArray path = folder + name.raw;
    const bool folderEntry = isFolderEntry(path, name.type);
    if ((Kind == FilesOnly && folderEntry) || (Kind == FoldersOnly && !folderEntry))
        return;
    if (!m_switches.executables && name.name.size() >= 5 &&
        modSysFileStrFunctions::pExecutableType(name.name) > 0)
        return;
    DirListEntry entry;
    if (!readFacts(path, m_scanTime, entry))
        return;
    entry.Name = name.name;
    entry.NameLen = int(name.name.size());
    if (int(m_entries.size()) >= m_capacity) {
        m_capacity += kCapacityStep;
        m_entries.reserve(std::size_t(m_capacity));
    }
    m_entries.push_back(std::move(entry));
}

int DirList::pDirListFinish(bool Reverse)
{
    m_widestName = 0;
    for (const DirListEntry& entry : m_entries)
        m_widestName = std::max(m_widestName, entry.NameLen);
    m_lineCursor = 0;
    m_lastLine = nullptr;
    m_reverse = Reverse;
    return count();
}

int DirList::pDirListSort()
{
    if (m_entries.empty())
        return 0;
    m_order.resize(m_entries.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    // Folders keep the order they were found in, wherever they stand in the table; files follow
    // by age with equal ages in find order. A partition and a stable sort give every entry one
    // place, whatever order the passes ran in.
    const auto files = std::stable_partition(m_order.begin(), m_order.end(), [this](int i) {
        return m_entries[std::size_t(i)].IsFolder;
    });
    std::stable_sort(files, m_order.end(), [this](int a, int b) {
        return m_entries[std::size_t(a)].AgeSecs < m_entries[std::size_t(b)].AgeSecs;
    });
    for (DirListEntry& entry : m_entries)
        entry.SortMark = true;
    m_sorted = true;
    return count();
}

QString DirList::pDirListGetLine()
{
    if (m_lineCursor >= count()) {
        m_lastLine = nullptr;
        return QString();
    }
    const int index = m_sorted ? m_order[std::size_t(m_lineCursor)] : m_lineCursor;
    ++m_lineCursor;
    m_lastLine = &m_entries[std::size_t(index)];
    return formatLine(*m_lastLine);
}

QString DirList::formatLine(const DirListEntry& entry) const
{
    const bool tab = m_switches.tab;
    const int width = m_switches.nameWidth >= 1
                          ? m_switches.nameWidth
                          : std::min(m_widestName + kAutoWidthExtra, kAutoWidthMax);
    QString line = tab ? entry.Name + u'\t' : entry.Name.leftJustified(width) + u' ';
    if (entry.IsFolder)
        return line + QStringLiteral("<folder>");
    const QTime time = entry.FileTime;
    line += QString::fromStdString(modTime::pDateBytes(entry.FileDate.day(), entry.FileDate.month(),
                                                       entry.FileDate.year(), entry.FileWeekday,
                                                       3));
    if (m_switches.timeOfDay)
        line += u' ' + modTime::pTimeText(time.hour(), time.minute(), time.second(), 4);
    line += tab ? QStringLiteral("\t") : QStringLiteral("  ");
    if (m_switches.age)
        line += modTimeConv::pDurationText(entry.AgeSecs) + (tab ? u'\t' : u' ');
    if (m_switches.size) {
        const QString size = QString::number(entry.Size) + QStringLiteral(" bytes");
        line += tab ? size + u'\t' : size.rightJustified(kSizeColumn);
    }
    return line;
}

} // namespace modSysFileFunctions
