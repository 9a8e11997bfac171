// Writing "run.py" and "code.py" through the file gate.
#include "run/RunFiles.h"

#include "platform/FileGate.h"

// Only success or failure reaches the caller; a null m_calls sends the write through the system's
// calls.
bool DiskRunFiles::pWriteReplacing(const QString& path, std::string_view bytes)
{
    return FileGate::writeReplacing(path, bytes, m_calls ? *m_calls : FileGate::systemCalls())
        .ok();
}

// Passes on the gate's message, which callers treat as success when empty and show to the student
// otherwise.
QString DiskRunFiles::pWriteInPlaceSynced(const QString& path, std::string_view bytes)
{
    return FileGate::writeInPlaceSynced(path, bytes, m_calls ? *m_calls : FileGate::systemCalls())
        .message;
}
