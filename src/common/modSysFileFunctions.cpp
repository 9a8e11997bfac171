// File and folder facts from the file system.
#include "common/modSysFileFunctions.h"

#include <QFile>
#include <QFileInfo>

#include "common/modFileStrFunctions.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modSysFileFunctions {

int pFileExists(const QString& path)
{
    if (path.isEmpty())
        return -1;
    struct stat info {};
    // lstat looks at the entry itself, so a symbolic link whose target is gone still counts as
    // present. The text reaches the system through QFile::encodeName, in the local file-name
    // encoding.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? 0 : -1;
}

int pFolderExists(const QString& path)
{
    // QFileInfo::isDir follows symbolic links, so a link to a folder counts as a folder.
    return !path.isEmpty() && QFileInfo(path).isDir() ? 1 : -1;
}

std::int64_t pFileChangeStamp(const QString& path)
{
    struct stat info {};
    // stat follows links, unlike the lstat of pFileExists. A dangling link therefore gives -1 here
    // even though pFileExists reports it present.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // Unsigned arithmetic wraps where a signed product would overflow: the stamp is a mix of
    // bits, not a count.
    const std::uint64_t ns = std::uint64_t(info.st_mtim.tv_sec) * 1'000'000'000u +
                             std::uint64_t(info.st_mtim.tv_nsec);
    // Mixing in the size tells apart two writes within one tick of a coarse file-system clock.
    const std::uint64_t mixed = ns ^ (std::uint64_t(info.st_size) * 0x9E3779B97F4A7C1ull);
    // Clearing the top bit keeps the stamp non-negative, so it can never equal the -1 returned for
    // a missing file.
    return std::int64_t(mixed & 0x7FFFFFFFFFFFFFFFull);
}

QString pFileDescription(const QString& path, qint64& size)
{
    QDateTime created;
    QDateTime modified;
    // pFileTimes fails only when pFileExists does, so a missing path returns "" before size is
    // written.
    if (pFileTimes(path, created, modified) != 0)
        return {};
    size = QFileInfo(path).size();
    std::uint32_t ms = 0;
    std::uint32_t ls = 0;
    QString version;
    // pFileVersion returns -1 and leaves version empty, so "Ver:" is followed directly by the two
    // blanks before "Date:".
    pFileVersion(path, ms, ls, version);
    return modFileStrFunctions::pPathFileName(path) + "  Ver:" + version +
           "  Date:" + modified.toString("MM/dd/yy") + "  Size:" + QString::number(size);
}

int pFileTimes(const QString& path, QDateTime& created, QDateTime& modified)
{
    if (pFileExists(path) != 0)
        return -1;
    const QFileInfo info(path);
    modified = info.lastModified().toLocalTime();
    // birthTime is invalid where the platform or file system keeps no creation time; created then
    // takes the modification time.
    const QDateTime birth = info.birthTime();
    created = birth.isValid() ? birth.toLocalTime() : modified;
    return 0;
}

int pFileVersion(const QString&, std::uint32_t&, std::uint32_t&, QString&)
{
    return -1;
}

int pHasBackslash(const QString& text)
{
    return !text.isEmpty() && text.contains('/') ? -1 : 0;
}

int pPathSplit(const QString& path, QString& folder, QString& fileName)
{
    // Without a "/" lastIndexOf gives -1, so left(0) empties folder and mid(0) gives the whole
    // path. For example, "a/b.txt" gives folder "a/" and fileName "b.txt".
    const qsizetype slash = path.lastIndexOf('/');
    folder = path.left(slash + 1);
    fileName = path.mid(slash + 1);
    return 0;
}

int pPathFolderPart(const QString& path, QString& folder)
{
    QString fileName;
    return pPathSplit(path, folder, fileName);
}

QString pPathCompact(const QString& path, int maxChars)
{
    if (maxChars < 1)
        return {};
    if (path.size() <= maxChars)
        return path;
    const QString ellipsis = QStringLiteral("...");
    const qsizetype slash = path.lastIndexOf('/');
    // The tail keeps its leading "/", so it needs no separator when it is joined after "...".
    const QString tail = slash < 0 ? QString() : path.mid(slash);
    // For example, "/home/user/report.txt" with maxChars 12 has the tail "/report.txt" of 11
    // characters, and 11 + 3 > 12. The 10-character name "report.txt" fits, so it is returned
    // alone.
    if (tail.isEmpty() || tail.size() + ellipsis.size() > maxChars) {
        const QString name = path.mid(slash + 1);
        if (name.size() <= maxChars)
            return name;
        // Three characters or fewer leave no room for even one letter before "...", so the name is
        // cut bare.
        if (maxChars <= ellipsis.size())
            return name.left(maxChars);
        return name.left(maxChars - ellipsis.size()) + ellipsis;
    }
    // For example, "/home/user/docs/a.txt" with maxChars 12 has the tail "/a.txt" of 6 characters.
    // left(12 - 3 - 6) gives "/ho", and the result is "/ho.../a.txt", exactly 12 characters.
    return path.left(maxChars - ellipsis.size() - tail.size()) + ellipsis + tail;
}

} // namespace modSysFileFunctions

namespace modSysUserInfo {

int pUserName(QString& name)
{
    QString found;
    // The password entry of the effective user is tried first, then the USER environment variable.
    // name is written only when one of them gives a non-empty text.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        found = QString::fromLocal8Bit(entry->pw_name);
    if (found.isEmpty())
        found = qEnvironmentVariable("USER");
    if (found.isEmpty())
        return -1;
    name = found;
    return int(name.size());
}

} // namespace modSysUserInfo
