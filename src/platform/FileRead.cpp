// Whole-file and first-bytes reads.
#include "platform/FileRead.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {

// Reads the first count bytes of an open file into bytes, followed by one 0 byte.
int readStart(QFile& file, std::vector<std::uint8_t>& bytes, qint64 count)
{
    // The vector is sized one past count and zeroed, so the trailing 0 byte is already in place
    // once the reads fill the first count bytes.
    bytes.assign(std::size_t(count) + 1, 0);
    qint64 done = 0;
    while (done < count) {
        const qint64 n = file.read(reinterpret_cast<char*>(bytes.data()) + done, count - done);
        // A read of 0 means the file ended before count, for example if it shrank after its size
        // was taken; that fails the whole read instead of returning part of it.
        if (n <= 0)
            return -1;
        done += n;
    }
    return int(count) + 1;
}

} // namespace

int readFileBytes(std::vector<std::uint8_t>& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    // The upper bound keeps the returned size + 1 within int.
    if (size < 1 || size >= std::numeric_limits<int>::max())
        return -1;
    return readStart(file, bytes, size);
}

int readFileBytesStart(std::vector<std::uint8_t>& bytes, const QString& path, int limit)
{
    QFile file(path);
    if (limit < 1 || !file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    if (size < 1)
        return -1;
    // One below the int maximum, so the returned count + 1 cannot overflow.
    const int most = std::min(limit, std::numeric_limits<int>::max() - 1);
    // For example, a limit of 4096 on a 100-byte file reads 100 bytes and returns 101.
    return readStart(file, bytes, std::min<qint64>(size, most));
}
