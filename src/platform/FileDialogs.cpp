// Conversion of the program's dialog filters to Qt's, and the folder a dialog opens in.
#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileInfo>

QString qtNameFilter(const FileDialogFilter& filter)
{
    QStringList patterns;
    for (const QString& part : filter.pattern.split(';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    if (patterns.isEmpty())
        patterns << QStringLiteral("*");
    // The description names its patterns in parentheses; they are replaced by the ones used here.
    QString description = filter.description.trimmed();
    const qsizetype open = description.lastIndexOf('(');
    if (open > 0 && description.endsWith(')'))
        description = description.left(open).trimmed();
    return description + " (" + patterns.join(' ') + ')';
}

QString existingFolderFor(const QString& folder)
{
    if (folder.isEmpty())
        return folder;
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(path).isDir() && path != QLatin1String("/"))
        path = QFileInfo(path).path();
    return path;
}
