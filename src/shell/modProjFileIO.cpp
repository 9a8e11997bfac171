// Whole-file byte reading and writing.
#include "shell/modProjFileIO.h"

#include "platform/FileWrite.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {

const char* data(const std::vector<std::uint8_t>& bytes)
{
    return reinterpret_cast<const char*>(bytes.data());
}

// A count beyond the array is a caller's slip; it writes the whole array, never past it.
qint64 boundedCount(const std::vector<std::uint8_t>& bytes, int count)
{
    return std::clamp<qint64>(count, 0, qint64(bytes.size()));
}

// Reads the first count bytes of an open file into bytes, followed by one 0 byte.
int readStart(QFile& file, std::vector<std::uint8_t>& bytes, qint64 count)
{
    bytes.assign(std::size_t(count) + 1, 0);
    qint64 done = 0;
    while (done < count) {
        const qint64 n = file.read(reinterpret_cast<char*>(bytes.data()) + done, count - done);
        if (n <= 0)
            return -1;
        done += n;
    }
    return int(count) + 1;
}

} // namespace

int modProjFileIO::pFileReadBytes(std::vector<std::uint8_t>& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    if (size < 1 || size >= std::numeric_limits<int>::max())
        return -1;
    return readStart(file, bytes, size);
}

int modProjFileIO::pFileReadBytesStart(std::vector<std::uint8_t>& bytes, const QString& path,
                                       int limit)
{
    QFile file(path);
    if (limit < 1 || !file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    if (size < 1)
        return -1;
    const int most = std::min(limit, std::numeric_limits<int>::max() - 1);
    return readStart(file, bytes, std::min<qint64>(size, most));
}

int modProjFileIO::pFileWriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes,
                                   int count)
{
    return pFileWriteBytesApi(path, bytes, count);
}

int modProjFileIO::pFileWriteBytesApi(const QString& path,
                                      const std::vector<std::uint8_t>& bytes, int count)
{
    return keep(writeFileReplacing(path, data(bytes), boundedCount(bytes, count)));
}

int modProjFileIO::pFileWriteBytesInPlace(const QString& path,
                                          const std::vector<std::uint8_t>& bytes, int count)
{
    return keep(writeFileInPlaceSynced(path, data(bytes), boundedCount(bytes, count)));
}

int modProjFileIO::keep(const FileWriteStatus& status)
{
    m_step = status.step;
    m_lastError = status.systemError;
    return status.ok() ? 0 : -1;
}

void modProjFileIO::pNewDocumentReset()
{
    m_currentFileName = QStringLiteral("Untitled1.py");
    if (pCaptionSet)
        pCaptionSet(m_currentFileName);
}

int modFileIO::WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    const FileWriteStatus status = writeFileReplacing(path, data(bytes), qint64(bytes.size()));
    mlngFileIOStatus = status.step;
    mlngFileIOLastError = status.systemError;
    return status.ok() ? 0 : -1;
}
