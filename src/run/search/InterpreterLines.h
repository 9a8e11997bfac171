// The lines of the interpreter search: the two ways of finding Python on this machine (the
// output of "which -a python3 python", and our own scan of the folders on PATH), the path taken
// back out of a listed line, and the check of the file it names.
#pragma once

#include "platform/Color.h"

#include <QString>
#include <QStringList>

class QDateTime;

namespace InterpreterLines {

// The search lists at most this many lines.
constexpr int kLineMax = 10;

// The status colours: green for a file that is there, red for one that is not.
constexpr Color kStatusGood = Color(0x00A000);
constexpr Color kStatusMissing = Color(0x0000FF);

// The path in a listed line: from its first "/" up to a "|" or the end of the line, control
// characters left out, blanks trimmed at both ends. Empty when the line holds no "/".
QString pPathFromLine(const QString& line);

// A line of the PATH scan: the path, "  | ", the file's date as MM/dd/yyyy, two blanks, the size
// and "B".
QString pFormatScanLine(const QString& path, qint64 size, const QDateTime& modified);

// The Python interpreters in the folders of pathVariable (a PATH value, folders separated by
// ":"), in PATH order and by name within a folder, one formatted line each: executable files
// named "python" followed by nothing but digits and dots ("python3", "python3.11"). Empty
// entries, which would mean the current folder, are not searched. At most kLineMax lines, each
// file once.
QStringList pScanPath(const QString& pathVariable);

// The lines with every line left out whose path names a file listed before it through a linked
// folder (/bin/python3 after /usr/bin/python3 when /bin links to /usr/bin), and every repeated
// line. A link to an interpreter from another folder stays: a virtual environment's python3 is
// such a link and runs with that environment's libraries. Empty lines go too.
QStringList pUniqueLines(const QStringList& lines);

// The file check of a chosen path: its description (name, date, size) in green, or "Not Found"
// in red.
QString pCheckPathFile(const QString& path, Color& color);

} // namespace InterpreterLines
