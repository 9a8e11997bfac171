// Whole-file writes that report the failed step and the system error, for callers that must
// say why a save failed.
#pragma once

#include <QByteArray>
#include <QString>

// The failed step of a write: 0 success, 1 the file could not be created or opened, 2 the
// write failed (a short write included), 4 the file could not be completed (flush, sync or the
// final rename).
struct FileWriteStatus {
    int step = 0;
    int systemError = 0; // errno of the failed call, 0 after success

    bool ok() const { return step == 0; }
};

// Writes a temporary file beside path and renames it over path, so a failure at any point leaves
// the old file whole. An existing file that is not writable is refused (step 1, EACCES).
FileWriteStatus writeFileReplacing(const QString& path, const char* data, qint64 count);

// Writes path in place: opened (created or emptied), written, flushed to the device with fsync.
// For a board drive that reloads on every write and where a temporary file would be one more
// program for it to see; everywhere else writeFileReplacing is the safe choice.
FileWriteStatus writeFileInPlaceSynced(const QString& path, const char* data, qint64 count);
