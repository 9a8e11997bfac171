// File and folder facts from the file system.
#include "shell/modSysFileFunctions.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace modSysFileFunctions {

int pFileExists(const QString& path)
{
    if (path.isEmpty())
        return -1;
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? 0 : -1;
}

int pFolderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir() ? 1 : -1;
}

std::int64_t pFileChangeStamp(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    const std::int64_t ns = std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 +
                            info.st_mtim.tv_nsec;
    // Mixing in the size tells apart two writes within one tick of a coarse file-system clock.
    return (ns ^ (std::int64_t(info.st_size) * 0x9E3779B97F4A7C1LL)) & 0x7FFFFFFFFFFFFFFFLL;
}

} // namespace modSysFileFunctions
