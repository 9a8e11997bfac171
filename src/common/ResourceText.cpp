// Reading the program's text resources.
#include "common/ResourceText.h"

#include <QFile>

QList<QByteArray> resourceLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return {};
    // Dropping the final LF keeps split from yielding an empty last element; inner blank lines
    // stay as empty entries.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes.split('\n');
}
