// Whole-file byte reading and writing through the file gate.
#include "shell/modProjFileIO.h"

#include "platform/FileGate.h"

#include <algorithm>
#include <limits>

namespace {

std::string_view bytesOf(const std::vector<std::uint8_t>& bytes, qint64 count)
{
    // A count beyond the array is a caller's slip; it writes the whole array, never past it.
    const auto bounded = std::size_t(std::clamp<qint64>(count, 0, qint64(bytes.size())));
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bounded);
}

// The read bytes and the trailing 0 byte in bytes (left alone on failure); the count plus one.
int withTrailingZero(const FileGate::FileResult& read, std::vector<std::uint8_t>& bytes,
                     std::vector<std::uint8_t>& work)
{
    if (!read.ok() || work.empty())
        return -1;
    work.push_back(0);
    bytes = std::move(work);
    return int(bytes.size());
}

} // namespace

int modProjFileIO::pFileReadBytes(std::vector<std::uint8_t>& bytes, const QString& path)
{
    // The count that callers get back must fit 32 bits with the trailing 0 byte.
    const qint64 most = std::min<qint64>(FileGate::kReadMax, std::numeric_limits<int>::max() - 1);
    std::vector<std::uint8_t> work;
    return withTrailingZero(FileGate::readWholeFile(path, work, most), bytes, work);
}

int modProjFileIO::pFileReadBytesStart(std::vector<std::uint8_t>& bytes, const QString& path,
                                       int limit)
{
    if (limit < 1)
        return -1;
    const int most = std::min(limit, std::numeric_limits<int>::max() - 1);
    std::vector<std::uint8_t> work;
    return withTrailingZero(FileGate::readFileStart(path, work, most), bytes, work);
}

int modProjFileIO::pFileWriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes,
                                   int count)
{
    return pFileWriteBytesApi(path, bytes, count);
}

int modProjFileIO::pFileWriteBytesApi(const QString& path,
                                      const std::vector<std::uint8_t>& bytes, int count)
{
    return keep(FileGate::writeReplacing(path, bytesOf(bytes, count)));
}

int modProjFileIO::pFileWriteBytesInPlace(const QString& path,
                                          const std::vector<std::uint8_t>& bytes, int count)
{
    return keep(FileGate::writeInPlaceSynced(path, bytesOf(bytes, count)));
}

int modProjFileIO::keep(const FileGate::FileResult& result)
{
    m_step = result.stepCode();
    m_lastError = result.systemError;
    m_message = result.message;
    return result.ok() ? 0 : -1;
}

void modProjFileIO::pNewDocumentReset()
{
    m_currentFileName = QStringLiteral("Untitled1.py");
    if (pCaptionSet)
        pCaptionSet(m_currentFileName);
}

int modFileIO::WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    const FileGate::FileResult result =
        FileGate::writeReplacing(path, bytesOf(bytes, qint64(bytes.size())));
    mlngFileIOStatus = result.stepCode();
    mlngFileIOLastError = result.systemError;
    return result.ok() ? 0 : -1;
}
