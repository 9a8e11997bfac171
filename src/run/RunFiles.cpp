// Writing "run.py" and "code.py" on the local disk and the board drive.
#include "run/RunFiles.h"

#include <QFile>
#include <QSaveFile>
#include <unistd.h>

bool DiskRunFiles::pWriteReplacing(const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool DiskRunFiles::pWriteInPlaceSynced(const QString& path, std::string_view bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    const bool flushed = file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    return written && flushed && file.error() == QFileDevice::NoError;
}
