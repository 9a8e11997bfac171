// Whole-file byte reading and writing.
#include "shell/modProjFileIO.h"

#include "platform/FileRead.h"
#include "platform/FileWrite.h"

#include <algorithm>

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

} // namespace

int modProjFileIO::pFileReadBytes(std::vector<std::uint8_t>& bytes, const QString& path)
{
    return readFileBytes(bytes, path);
}

int modProjFileIO::pFileReadBytesStart(std::vector<std::uint8_t>& bytes, const QString& path,
                                       int limit)
{
    return readFileBytesStart(bytes, path, limit);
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
