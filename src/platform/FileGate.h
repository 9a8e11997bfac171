// The one gate through which the program reads and writes files: whole-file reads that open only
// regular files and never block, writes that replace a file only once the new one is complete,
// and the synced in-place write of the board drive. Every failure says which step failed, the
// system's error code and a reason a student can read.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace FileGate {

// The step that failed, numbered as the byte-file writers have always reported it.
enum class FileStep : int {
    None = 0,     // success
    Open = 1,     // the file could not be created or opened, or it is not a file at all
    Write = 2,    // a read or write failed, came up short, or the device has no room for it
    Complete = 4, // the file could not be completed: sync, close or the final rename
};

struct FileResult {
    FileStep step = FileStep::None;
    int systemError = 0; // errno of the failed call (or the refusal's code); 0 after success
    QString message;     // the reason: "No space left on device"; empty after success

    bool ok() const { return step == FileStep::None; }
    int stepCode() const { return int(step); }
};

// The bytes of a QByteArray as the writers take them.
inline std::string_view bytesOf(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

// Whole files larger than this are refused rather than read into memory.
inline constexpr qint64 kReadMax = 512LL * 1024 * 1024;

// Reads the whole file into bytes (replaced only on success). Anything that is not a regular
// file (a folder, a FIFO, a device, a socket) is refused before it is opened, so a read can
// never wait; so is a file larger than maxBytes. An empty file is a success with no bytes.
FileResult readWholeFile(const QString& path, std::string& bytes, qint64 maxBytes = kReadMax);
FileResult readWholeFile(const QString& path, QByteArray& bytes, qint64 maxBytes = kReadMax);
FileResult readWholeFile(const QString& path, std::vector<std::uint8_t>& bytes,
                         qint64 maxBytes = kReadMax);
// The same for no more than the first maxBytes of a file of any size: for a preview, or a file in
// /proc, which says it is empty and is made as it is read.
FileResult readFileStart(const QString& path, std::vector<std::uint8_t>& bytes, qint64 maxBytes);
FileResult readFileStart(const QString& path, QByteArray& bytes, qint64 maxBytes);
// Whether readWholeFile would read path: a regular file within maxBytes that opens for reading.
FileResult checkReadable(const QString& path, qint64 maxBytes = kReadMax);

// Whether a and b lead to one file on disk (the same device and inode), by whatever names, links
// or hard links; none when either cannot be looked at (missing, no access).
std::optional<bool> sameFile(const QString& a, const QString& b);

// The calls through which the writers reach the device, so that a test can stand a small or
// failing device in for the disk. The default answers with the system's calls.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    virtual ssize_t pwrite(int fd, const char* data, std::size_t count, off_t offset) const;
    virtual int ftruncate(int fd, off_t length) const;
    virtual int fsync(int fd) const;
    // Bytes an unprivileged writer may still use on the device holding folder (statvfs); none
    // when the system cannot tell.
    virtual std::optional<qint64> freeBytes(const QByteArray& folder) const;
};
const FileSystemCalls& systemCalls();

// Replaces the file at path with bytes: a temporary file beside it, written without a buffer
// with every byte counted, synced, then renamed over the old one. On any failure the old file is
// left whole and the temporary file removed. A file that is not writable, or not a regular file,
// is refused before anything is written.
FileResult writeReplacing(const QString& path, std::string_view bytes,
                          const FileSystemCalls& calls = systemCalls());

// Writes path in place and syncs it to the device: for "code.py" on a board drive, where a
// temporary file would be one more program for the board to see. The free space is checked first
// (the old file's bytes count as free), and a write that fails part way puts the old bytes back.
FileResult writeInPlaceSynced(const QString& path, std::string_view bytes,
                              const FileSystemCalls& calls = systemCalls());

// The system's text for an error code, never empty and never "Unknown error".
QString systemMessage(int error);

// A file-size limit (ulimit -f) must make a write fail with EFBIG, not kill the program with
// SIGXFSZ: the program calls this once at start.
void ignoreFileSizeSignal();

} // namespace FileGate
