// A device with only a few bytes free, standing in for a full disk or a small board drive that
// every test can use: a write that would grow a file past the free bytes writes the part that
// fits and then fails with ENOSPC, as a full file system does; cutting a file gives its bytes
// back. A device may also claim more room than it has, as a board that is pulled out might.
#pragma once

#include "platform/FileGate.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

class FakeSmallDevice final : public FileGate::FileSystemCalls {
public:
    explicit FakeSmallDevice(qint64 freeBytes) : m_free(freeBytes) {}

    // What freeBytes answers from now on, whatever is really left.
    void claimFree(qint64 bytes) { m_claimed = bytes; }
    qint64 bytesLeft() const { return m_free; }

    ssize_t pwrite(int fd, const char* data, std::size_t count, off_t offset) const override
    {
        const qint64 size = sizeOf(fd);
        const qint64 room = size + m_free - qint64(offset); // the bytes this write may still use
        if (room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t n = FileSystemCalls::pwrite(fd, data, std::min<qint64>(count, room), offset);
        if (n > 0)
            m_free -= std::max<qint64>(0, qint64(offset) + n - size);
        return n;
    }
    int ftruncate(int fd, off_t length) const override
    {
        const qint64 size = sizeOf(fd);
        if (qint64(length) - size > m_free) {
            errno = ENOSPC;
            return -1;
        }
        const int result = FileSystemCalls::ftruncate(fd, length);
        if (result == 0)
            m_free -= qint64(length) - size;
        return result;
    }
    std::optional<qint64> freeBytes(const QByteArray&) const override
    {
        return m_claimed >= 0 ? m_claimed : m_free;
    }

private:
    static qint64 sizeOf(int fd)
    {
        struct stat info {};
        return ::fstat(fd, &info) == 0 ? qint64(info.st_size) : 0;
    }

    mutable qint64 m_free;
    qint64 m_claimed = -1; // below 0: the true free bytes
};
