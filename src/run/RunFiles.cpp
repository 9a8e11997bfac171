// Writing "run.py" and "code.py" through the program's file writers.
#include "run/RunFiles.h"

#include "platform/FileWrite.h"

bool DiskRunFiles::pWriteReplacing(const QString& path, std::string_view bytes)
{
    return writeFileReplacing(path, bytes.data(), qint64(bytes.size())).ok();
}

bool DiskRunFiles::pWriteInPlaceSynced(const QString& path, std::string_view bytes)
{
    return writeFileInPlaceSynced(path, bytes.data(), qint64(bytes.size())).ok();
}
