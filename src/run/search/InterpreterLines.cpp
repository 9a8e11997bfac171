// Reading, writing and checking the lines the interpreter search lists.
#include "run/search/InterpreterLines.h"

#include "common/modSysFileFunctions.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace InterpreterLines {

namespace {

// Where a path really is: its folder with every link resolved, and its own name. Two paths
// with the same place reach the same directory entry.
QString placeOf(const QString& path)
{
    // Only the folder is made canonical, not the file, so a link named python3 in a virtual
    // environment keeps its own place rather than its target's.
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    // A folder that does not exist has an empty canonical path, and then the path itself is the
    // key.
    return folder.isEmpty() ? path : folder + '/' + info.fileName();
}

bool isInterpreterName(const QString& name)
{
    // Anchored at both ends: "python", "python3" and "python3.11" match; "python3-config" does
    // not.
    static const QRegularExpression pattern(QStringLiteral("^python[0-9.]*$"));
    return pattern.match(name).hasMatch();
}

} // namespace

QString pPathFromLine(const QString& line)
{
    // Text before the first "/" is skipped, so "/usr/bin/python3  | ..." gives "/usr/bin/python3",
    // with the two blanks trimmed off at the end.
    const qsizetype start = line.indexOf('/');
    if (start < 0)
        return QString();
    QString path;
    for (qsizetype i = start; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == '|')
            break;
        // A control character, such as a carriage return, is dropped and the path goes on after
        // it.
        if (c.unicode() < 32 || c.unicode() == 127)
            continue;
        path.append(c);
    }
    return path.trimmed();
}

QString pFormatScanLine(const QString& path, qint64 size, const QDateTime& modified)
{
    return path + QStringLiteral("  | ") + modified.toLocalTime().toString("MM/dd/yyyy") +
           QStringLiteral("  ") + QString::number(size) + 'B';
}

QStringList pScanPath(const QString& pathVariable)
{
    QStringList lines;
    for (const QString& folder : pathVariable.split(':', Qt::SkipEmptyParts)) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (!isInterpreterName(entry.fileName()))
                continue;
            lines.append(
                pFormatScanLine(entry.filePath(), entry.size(), entry.lastModified()));
        }
    }
    // Repeats go before the cap, so a folder listed twice on PATH does not use up the kLineMax
    // places.
    lines = pUniqueLines(lines);
    return lines.mid(0, kLineMax);
}

QStringList pUniqueLines(const QStringList& lines)
{
    QStringList unique;
    QSet<QString> seen;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QString path = pPathFromLine(line);
        // A line with no path is compared by its whole text.
        const QString key = path.isEmpty() ? line : placeOf(path);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        unique.append(line);
    }
    return unique;
}

QString pCheckPathFile(const QString& path, Color& color)
{
    qint64 size = 0;
    // The size is filled in but not used here, and an empty description counts as a missing file.
    const QString description = modSysFileFunctions::pFileDescription(path, size);
    color = description.isEmpty() ? kStatusMissing : kStatusGood;
    return description.isEmpty() ? QStringLiteral("Not Found") : description;
}

} // namespace InterpreterLines
