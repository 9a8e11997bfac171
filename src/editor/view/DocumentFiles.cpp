// Whole-file reads with QFile and atomic writes with QSaveFile, with the reason of a failure.
#include "editor/view/DocumentFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool DocumentFiles::canOpen(const QString& path)
{
    // Cleared first, so a successful call leaves no reason behind.
    m_lastError.clear();
    const QFileInfo info(path);
    if (!info.exists()) {
        m_lastError = QStringLiteral("The file does not exist.");
        return false;
    }
    if (info.isDir()) {
        m_lastError = QStringLiteral("This is a folder, not a file.");
        return false;
    }
    // kReadMax is 512 MiB, which also keeps the size within an int for the read below.
    if (info.size() > kReadMax) {
        m_lastError = QStringLiteral("The file is too large to open.");
        return false;
    }
    // Only opening finds a file that exists but cannot be read; this handle closes as it leaves
    // scope.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = file.errorString();
        return false;
    }
    return true;
}

int DocumentFiles::pFileReadBytes(std::string& bytes, const QString& path)
{
    if (!canOpen(path))
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = file.errorString();
        return -1;
    }
    const qint64 size = file.size();
    // An empty file returns -1 here with no reason set, since canOpen left the error empty.
    if (size <= 0)
        return -1;
    // One byte more than the file, left zero: a 10-byte file gives an 11-byte string and a result
    // of 11.
    bytes.assign(std::size_t(size) + 1, '\0');
    if (file.read(bytes.data(), size) != size) {
        m_lastError = file.errorString();
        return -1;
    }
    return int(size) + 1;
}

int DocumentFiles::pFileWriteBytes(const QString& path, std::string_view bytes)
{
    m_lastError.clear();
    // QSaveFile writes to a temporary file, and commit() puts it in place of the target.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = file.errorString();
        return -1;
    }
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        m_lastError = file.errorString();
        // Dropping the temporary file leaves the existing file as it was.
        file.cancelWriting();
        return -1;
    }
    // The target is only replaced here; a failed commit leaves the old file.
    if (!file.commit()) {
        m_lastError = file.errorString();
        return -1;
    }
    return 0;
}
