// Whole-file byte reading and writing by their long-standing names, for documents, previews,
// reports and library files: thin calls of the file gate that keep the failed step, the system
// error and its reason of the last write for the caller to report.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace FileGate {
struct FileResult;
}

class modProjFileIO {
public:
    // Fills bytes with the file's bytes followed by one 0 byte and returns the file length plus
    // one; -1 for an empty, missing or unreadable file, or one too large for a 32-bit count.
    static int pFileReadBytes(std::vector<std::uint8_t>& bytes, const QString& path);
    // The same for no more than the first limit bytes of the file: for a preview, which shows
    // only the first lines and must not stall on a large file. Returns the count read plus one.
    static int pFileReadBytesStart(std::vector<std::uint8_t>& bytes, const QString& path,
                                   int limit);

    // Replaces the file at path with the first count bytes (count <= bytes.size()). The new
    // content goes to a temporary file that is renamed over the old one, so a failure leaves the
    // old file whole. Returns 0, or -1 with writeStep() and writeLastError() set.
    int pFileWriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes, int count);
    int pFileWriteBytesApi(const QString& path, const std::vector<std::uint8_t>& bytes, int count);
    // The same, written in place and synced to the device: for "code.py" on a board drive, which
    // restarts the program on every file it sees change and needs no temporary files there.
    int pFileWriteBytesInPlace(const QString& path, const std::vector<std::uint8_t>& bytes,
                               int count);

    // 0 success, 1 the file could not be created or opened, 2 the write failed or was short,
    // 4 the file could not be completed.
    int writeStep() const { return m_step; }
    // errno of the failed call; 0 after success.
    int writeLastError() const { return m_lastError; }
    // The system's reason of the last failed write ("No space left on device"); empty after
    // success.
    QString writeMessage() const { return m_message; }

    // The reset the main window's load makes once: "Untitled1.py" as the current file name,
    // shown in the main window's second caption.
    void pNewDocumentReset();
    QString currentFileName() const { return m_currentFileName; }
    // Set by the main window: frmWireDiagram::pCaptionSet.
    std::function<void(const QString&)> pCaptionSet;

private:
    int keep(const FileGate::FileResult& result);

    int m_step = 0;
    int m_lastError = 0;
    QString m_message;
    QString m_currentFileName;
};

// The second whole-array writer, with its own write status (used by the diagnostics report).
class modFileIO {
public:
    int WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes);
    int mlngFileIOStatus = 0;    // failed step, as modProjFileIO::writeStep
    int mlngFileIOLastError = 0; // errno of the failed call
};
