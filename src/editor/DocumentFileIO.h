// Document bytes from and to local files through the file gate, keeping the system's reason of
// the last failure so that the user is told why an open or a save did not happen.
#pragma once

#include "editor/EditorServices.h"

class DocumentFileIO final : public EditorFileIO {
public:
    // Whether path names a file that can be opened as a document: a regular file (never a
    // folder, FIFO or device) within the gate's size bound that opens for reading. An empty file
    // can be opened.
    bool canOpen(const QString& path);
    // The file's bytes and one 0 byte; -1 for an empty, missing or unreadable file.
    int pFileReadBytes(std::string& bytes, const QString& path) override;
    // Replaces the file only once the new one is complete (temporary file, then rename).
    int pFileWriteBytes(const QString& path, std::string_view bytes) override;

    // The system's reason of the last failed call ("No space left on device"); empty after a
    // success.
    QString lastError() const { return m_lastError; }

private:
    QString m_lastError;
};
