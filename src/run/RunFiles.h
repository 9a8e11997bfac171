// The two files a Run writes: "run.py" in the program home, replaced whole or not at all, and
// "code.py" on the board drive, written in place and flushed to the device.
#pragma once

#include <QString>
#include <string_view>

namespace FileGate {
class FileSystemCalls;
}

class RunFiles {
public:
    virtual ~RunFiles() = default;
    // A temporary file renamed over path: a failed write leaves the old file as it was.
    virtual bool pWriteReplacing(const QString& path, std::string_view bytes) = 0;
    // The board reloads on every write and would see a temporary file as one more program, so
    // "code.py" is written in place and synced, so it reaches the board at once. A board without
    // room for it is refused before a byte is written, and a write that fails part way puts the
    // old program back. Empty when written; else the system's reason, for the student.
    virtual QString pWriteInPlaceSynced(const QString& path, std::string_view bytes) = 0;
};

class DiskRunFiles final : public RunFiles {
public:
    // calls is the device the writes go to; tests stand a small one in.
    explicit DiskRunFiles(const FileGate::FileSystemCalls* calls = nullptr) : m_calls(calls) {}
    bool pWriteReplacing(const QString& path, std::string_view bytes) override;
    QString pWriteInPlaceSynced(const QString& path, std::string_view bytes) override;

private:
    const FileGate::FileSystemCalls* m_calls = nullptr; // null: the system's calls
};
