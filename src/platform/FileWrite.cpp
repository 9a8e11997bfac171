// Whole-file writes: through QSaveFile, or in place with POSIX calls and fsync.
#include "platform/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

FileWriteStatus failed(int step, int error)
{
    // Qt reports some refusals of its own without a system call behind them.
    return FileWriteStatus{step, error != 0 ? error : EIO};
}

} // namespace

FileWriteStatus writeFileReplacing(const QString& path, const char* data, qint64 count)
{
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable())
        return failed(1, EACCES);
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, so a short write shows in write()'s count: a buffered QSaveFile drops the
    // shortfall at its final flush and commits a cut file as a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(1, errno);
    errno = 0;
    if (count > 0 && file.write(data, count) != count) {
        const int error = errno;
        file.cancelWriting();
        return failed(2, error);
    }
    errno = 0;
    if (!file.commit())
        return failed(4, errno);
    return {};
}

FileWriteStatus writeFileInPlaceSynced(const QString& path, const char* data, qint64 count)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(1, errno);
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, data + done, std::size_t(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            return failed(2, error);
        }
        done += n;
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(4, error);
    }
    if (::close(fd) != 0)
        return failed(4, errno);
    return {};
}
