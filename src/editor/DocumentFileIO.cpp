// Whole-file reads with QFile and atomic writes with QSaveFile.
#include "editor/DocumentFileIO.h"

#include <QFile>
#include <QSaveFile>

int DocumentFileIO::pFileReadBytes(std::string& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    if (size <= 0 || size > kReadMax)
        return -1;
    bytes.assign(std::size_t(size) + 1, '\0');
    if (file.read(bytes.data(), size) != size)
        return -1;
    return int(size) + 1;
}

int DocumentFileIO::pFileWriteBytes(const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        file.cancelWriting();
        return -1;
    }
    return file.commit() ? 0 : -1;
}
