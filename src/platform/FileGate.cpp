// File reads and writes with POSIX calls: stat before open, no buffers, every byte counted.
#include "platform/FileGate.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace FileGate {
namespace {

// Owns one open descriptor; close() reports the error of the final close, which on some file
// systems is where a failed write first shows.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    int get() const { return m_fd; }
    int close()
    {
        const int result = m_fd >= 0 ? ::close(m_fd) : 0;
        m_fd = -1;
        return result;
    }

private:
    int m_fd = -1;
};

FileResult failure(FileStep step, int error, const QString& message = QString())
{
    if (error == 0)
        error = EIO; // a refusal without a system call behind it still needs a code
    return FileResult{step, error, message.isEmpty() ? systemMessage(error) : message};
}

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

QByteArray folderOf(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    return slash == 0 ? QByteArray("/") : name.left(slash);
}

// Anything but a regular file is refused by name: opening a FIFO waits for a writer, opening a
// device can reset what is attached to it, and neither is a document.
std::optional<FileResult> refuseSpecial(const struct stat& info)
{
    const mode_t type = info.st_mode & S_IFMT;
    if (type == S_IFREG)
        return std::nullopt;
    if (type == S_IFDIR)
        return failure(FileStep::Open, EISDIR, QStringLiteral("It is a folder, not a file."));
    if (type == S_IFIFO)
        return failure(FileStep::Open, EINVAL,
                       QStringLiteral("It is a named pipe (FIFO), not a file: "
                                      "reading it would wait for another program."));
    if (type == S_IFCHR || type == S_IFBLK)
        return failure(FileStep::Open, EINVAL, QStringLiteral("It is a device, not a file."));
    if (type == S_IFSOCK)
        return failure(FileStep::Open, EINVAL, QStringLiteral("It is a socket, not a file."));
    return failure(FileStep::Open, EINVAL, QStringLiteral("It is not a regular file."));
}

// Opens a regular file for reading. The check comes before the open so that nothing can block,
// and again after it in case the name was swapped in between.
FileResult openRegular(const QByteArray& name, Descriptor& fd, qint64& size)
{
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return failure(FileStep::Open, errno);
    if (std::optional<FileResult> refused = refuseSpecial(info))
        return *refused;
    fd.reset(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        return failure(FileStep::Open, errno);
    if (::fstat(fd.get(), &info) != 0)
        return failure(FileStep::Open, errno);
    if (std::optional<FileResult> refused = refuseSpecial(info))
        return *refused;
    size = qint64(info.st_size);
    return {};
}

// A name whose bytes are not UTF-8 reaches the program with U+FFFD in place of those bytes and
// cannot be found again by the name it was given; "No such file or directory" alone would puzzle.
FileResult withNameExplained(const QString& path, FileResult result)
{
    if (result.systemError == ENOENT && path.contains(QChar::ReplacementCharacter))
        result.message =
            QStringLiteral("Its name is not UTF-8 text. Rename the file and open it again.");
    return result;
}

FileResult tooLarge(qint64 size, qint64 maxBytes)
{
    return failure(FileStep::Open, EFBIG,
                   QStringLiteral("The file is too large: %1 bytes, more than the %2 bytes "
                                  "that can be opened.")
                       .arg(size)
                       .arg(maxBytes));
}

char* bytePointer(std::string& bytes) { return bytes.data(); }
char* bytePointer(QByteArray& bytes) { return bytes.data(); }
char* bytePointer(std::vector<std::uint8_t>& bytes)
{
    return reinterpret_cast<char*>(bytes.data());
}

// Reads up to count bytes into data; fewer at the end of the file. -1 with errno on failure.
qint64 readUpTo(int fd, char* data, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd, data + done, std::size_t(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

// Reads up to maxBytes from the start of path; wholeOnly refuses a longer file instead. The file's
// size is read in one piece and then whatever follows, to the end of the file: files in /proc say
// they are empty and are made as they are read, and a file may grow while it is read.
template <class Bytes>
FileResult readBytes(const QString& path, Bytes& bytes, qint64 maxBytes, bool wholeOnly)
{
    Descriptor fd;
    qint64 size = 0;
    FileResult result = withNameExplained(path, openRegular(nativePath(path), fd, size));
    if (!result.ok())
        return result;
    if (wholeOnly && size > maxBytes)
        return tooLarge(size, maxBytes);
    const qint64 bound = wholeOnly ? maxBytes + 1 : maxBytes; // one more shows a longer file
    Bytes read;
    read.resize(std::clamp<qint64>(size, 0, maxBytes));
    qint64 done = readUpTo(fd.get(), bytePointer(read), qint64(read.size()));
    bool more = done == qint64(read.size()); // a read that came up short met the end
    char chunk[16384];
    while (more && done < bound) {
        const qint64 wanted = std::min<qint64>(sizeof chunk, bound - done);
        const qint64 n = readUpTo(fd.get(), chunk, wanted);
        if (n < 0)
            return failure(FileStep::Write, errno);
        if (n == 0)
            break; // an empty vector may have no storage to copy nothing into
        read.resize(done + n);
        std::memcpy(bytePointer(read) + done, chunk, std::size_t(n));
        done += n;
        more = n == wanted;
    }
    if (done < 0)
        return failure(FileStep::Write, errno);
    if (wholeOnly && done > maxBytes)
        return tooLarge(done, maxBytes);
    read.resize(done);
    bytes = std::move(read);
    return {};
}

// Writes all of bytes from offset 0, going on after a short write so that the call which cannot
// write tells the reason (EFBIG, ENOSPC).
FileResult writeAll(int fd, std::string_view bytes, const FileSystemCalls& calls)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            calls.pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failure(FileStep::Write, n < 0 ? errno : EIO);
        done += std::size_t(n);
    }
    return {};
}

// The new bytes, the file cut behind them, and all of it on the device.
FileResult writeSynced(int fd, std::string_view bytes, const FileSystemCalls& calls)
{
    FileResult written = writeAll(fd, bytes, calls);
    if (!written.ok())
        return written;
    if (calls.ftruncate(fd, off_t(bytes.size())) != 0)
        return failure(FileStep::Complete, errno);
    if (calls.fsync(fd) != 0)
        return failure(FileStep::Complete, errno);
    return {};
}

// A new, empty file beside target that no other writer uses, with the old file's permissions
// (or the usual ones for a new file, through the umask).
FileResult createTemporary(const QByteArray& target, const struct stat* old, Descriptor& fd,
                           QByteArray& name)
{
    const qsizetype slash = target.lastIndexOf('/');
    // Kept short enough that the added dot and suffix never exceed a name's limit.
    const QByteArray base = target.mid(slash + 1).left(200);
    const mode_t mode = old ? (old->st_mode & 07777) : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.left(slash + 1) + '.' + base + '.' +
               QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd.reset(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (fd.get() >= 0) {
            if (old) {
                // Best effort: a file saved by its owner keeps its owner and mode.
                (void)::fchown(fd.get(), old->st_uid, old->st_gid);
                (void)::fchmod(fd.get(), mode);
            }
            return {};
        }
        if (errno != EEXIST)
            return failure(FileStep::Open, errno);
    }
    return failure(FileStep::Open, EEXIST);
}

// Makes the rename itself durable; a folder that cannot be synced does not undo the save.
void syncFolder(const QByteArray& folder)
{
    Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        (void)::fsync(fd.get());
}

// The file a name leads to: a link is written through, so the link stays a link.
QByteArray resolvedTarget(const QByteArray& name)
{
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return name;
    char* real = ::realpath(name.constData(), nullptr);
    if (!real)
        return name;
    QByteArray resolved(real);
    std::free(real);
    return resolved;
}

// Puts the old bytes back after an in-place write failed, and says so in the result's message.
void restoreOldBytes(int fd, const std::string& old, const FileSystemCalls& calls,
                     FileResult& result)
{
    const FileResult restored = writeSynced(fd, old, calls);
    result.message += restored.ok()
                          ? QStringLiteral(". The old file was put back.")
                          : QStringLiteral(". The old file could not be put back: ") +
                                restored.message;
}

} // namespace

ssize_t FileSystemCalls::pwrite(int fd, const char* data, std::size_t count, off_t offset) const
{
    return ::pwrite(fd, data, count, offset);
}

int FileSystemCalls::ftruncate(int fd, off_t length) const { return ::ftruncate(fd, length); }

int FileSystemCalls::fsync(int fd) const { return ::fsync(fd); }

std::optional<qint64> FileSystemCalls::freeBytes(const QByteArray& folder) const
{
    struct statvfs info {};
    if (::statvfs(folder.constData(), &info) != 0)
        return std::nullopt;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

const FileSystemCalls& systemCalls()
{
    static const FileSystemCalls calls;
    return calls;
}

FileResult readWholeFile(const QString& path, std::string& bytes, qint64 maxBytes)
{
    return readBytes(path, bytes, maxBytes, true);
}

FileResult readWholeFile(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    return readBytes(path, bytes, maxBytes, true);
}

FileResult readWholeFile(const QString& path, std::vector<std::uint8_t>& bytes, qint64 maxBytes)
{
    return readBytes(path, bytes, maxBytes, true);
}

FileResult readFileStart(const QString& path, std::vector<std::uint8_t>& bytes, qint64 maxBytes)
{
    return readBytes(path, bytes, maxBytes, false);
}

FileResult readFileStart(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    return readBytes(path, bytes, maxBytes, false);
}

std::optional<bool> sameFile(const QString& a, const QString& b)
{
    struct stat infoA {}, infoB {};
    if (::stat(nativePath(a).constData(), &infoA) != 0
        || ::stat(nativePath(b).constData(), &infoB) != 0)
        return std::nullopt;
    return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
}

FileResult checkReadable(const QString& path, qint64 maxBytes)
{
    Descriptor fd;
    qint64 size = 0;
    FileResult result = withNameExplained(path, openRegular(nativePath(path), fd, size));
    if (result.ok() && size > maxBytes)
        return tooLarge(size, maxBytes);
    return result;
}

FileResult writeReplacing(const QString& path, std::string_view bytes,
                          const FileSystemCalls& calls)
{
    const QByteArray target = resolvedTarget(nativePath(path));
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return failure(FileStep::Open, errno);
    if (exists) {
        if (std::optional<FileResult> refused = refuseSpecial(old))
            return *refused;
        // A read-only file is not replaced behind its owner's back, even in a writable folder.
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return failure(FileStep::Open, errno);
    }
    Descriptor fd;
    QByteArray temporary;
    FileResult result = createTemporary(target, exists ? &old : nullptr, fd, temporary);
    if (!result.ok())
        return result;
    result = writeSynced(fd.get(), bytes, calls);
    if (result.ok() && fd.close() != 0)
        result = failure(FileStep::Complete, errno);
    if (result.ok() && ::rename(temporary.constData(), target.constData()) != 0)
        result = failure(FileStep::Complete, errno);
    if (!result.ok()) {
        ::unlink(temporary.constData());
        return result;
    }
    syncFolder(folderOf(target));
    return {};
}

FileResult writeInPlaceSynced(const QString& path, std::string_view bytes,
                              const FileSystemCalls& calls)
{
    const QByteArray name = nativePath(path);
    std::string old;
    struct stat info {};
    const bool exists = ::stat(name.constData(), &info) == 0;
    if (!exists && errno != ENOENT)
        return failure(FileStep::Open, errno);
    if (exists) {
        FileResult read = readWholeFile(path, old);
        if (!read.ok())
            return read;
    }
    const std::optional<qint64> free = calls.freeBytes(folderOf(name));
    if (free && *free + qint64(old.size()) < qint64(bytes.size()))
        return failure(FileStep::Write, ENOSPC,
                       systemMessage(ENOSPC) + QStringLiteral(": %1 bytes are needed, %2 are free.")
                                                   .arg(bytes.size())
                                                   .arg(*free + qint64(old.size())));
    Descriptor fd(::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY,
                         0666));
    if (fd.get() < 0)
        return failure(FileStep::Open, errno);
    FileResult result = writeSynced(fd.get(), bytes, calls);
    if (!result.ok()) {
        if (exists)
            restoreOldBytes(fd.get(), old, calls, result);
        else
            ::unlink(name.constData());
        return result;
    }
    if (fd.close() != 0)
        return failure(FileStep::Complete, errno);
    return {};
}

QString systemMessage(int error)
{
    char buffer[256] = {};
    // The GNU strerror_r returns its text, which need not be in the buffer.
    const char* text = ::strerror_r(error, buffer, sizeof buffer);
    const QString message = text ? QString::fromLocal8Bit(text) : QString();
    if (message.isEmpty() || message.startsWith(QLatin1String("Unknown error")))
        return QStringLiteral("System error %1").arg(error);
    return message;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace FileGate
