// Document bytes from and to local files for the document table, keeping the system's reason of
// the last failure so that the user is told why an open or a save did not happen.
#pragma once

#include "editor/EditorServices.h"

class DocumentFiles final : public EditorFileIO {
public:
    // Files larger than this are refused rather than read into memory whole.
    static constexpr qint64 kReadMax = 512LL * 1024 * 1024;

    // Whether path names a file that can be read: not missing, not a folder, not too large and
    // open for reading (an unreadable or locked file is not). An empty file can be opened.
    bool canOpen(const QString& path);
    int pFileReadBytes(std::string& bytes, const QString& path) override;
    // Replaces the file only once the new one is complete (temporary file, then rename).
    int pFileWriteBytes(const QString& path, std::string_view bytes) override;

    // The system's reason of the last failed call; empty after a success.
    QString lastError() const { return m_lastError; }

private:
    QString m_lastError;
};
