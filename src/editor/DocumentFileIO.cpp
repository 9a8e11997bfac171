// Whole-file reads and replacing writes of documents, with the reason of a failure.
#include "editor/DocumentFileIO.h"

#include "platform/FileGate.h"

#include <limits>

namespace {

// The count handed back must fit 32 bits with the trailing 0 byte.
constexpr qint64 kDocumentReadMax =
    std::min<qint64>(FileGate::kReadMax, std::numeric_limits<int>::max() - 1);

} // namespace

bool DocumentFileIO::canOpen(const QString& path)
{
    const FileGate::FileResult checked = FileGate::checkReadable(path, kDocumentReadMax);
    m_lastError = checked.message;
    return checked.ok();
}

int DocumentFileIO::pFileReadBytes(std::string& bytes, const QString& path)
{
    std::string work;
    const FileGate::FileResult read = FileGate::readWholeFile(path, work, kDocumentReadMax);
    m_lastError = read.message;
    if (!read.ok() || work.empty())
        return -1;
    work.push_back('\0');
    bytes = std::move(work);
    return int(bytes.size());
}

int DocumentFileIO::pFileWriteBytes(const QString& path, std::string_view bytes)
{
    const FileGate::FileResult written = FileGate::writeReplacing(path, bytes);
    m_lastError = written.message;
    return written.ok() ? 0 : -1;
}
