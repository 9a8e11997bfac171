// Path and command-text helpers.
#include "common/modFileStrFunctions.h"

namespace modSysFileStrFunctions {

// A path without "/" sets only fileName, leaves folder as it was and returns 0. Otherwise "a/b.py"
// gives folder "a", name "b.py" and returns 4.
int pPathSplit(const QString& path, QString& folder, QString& fileName)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        fileName = path;
        return 0;
    }
    folder = path.left(slash);
    fileName = path.mid(slash + 1);
    return int(fileName.size());
}

QString pPathRelative(const QString& path, const QString& baseFolder)
{
    // The length of the base, with its slash added, is cut from the front: "/x/y/f.py" with "/x/y"
    // gives "f.py".
    if (path.isEmpty() || baseFolder.isEmpty() || path.size() <= baseFolder.size())
        return {};
    const QString base = baseFolder.endsWith('/') ? baseFolder : baseFolder + '/';
    return path.mid(base.size());
}

QString pPathFileName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // Paths shorter than three characters, or without any slash, give the empty text.
    if (path.size() < 3 || slash < 0)
        return {};
    return path.mid(slash + 1);
}

int pSplitAtSlash(QString& text, QString& rest)
{
    // Windows paths had no "/", so any slash began the switches; here paths are full of them.
    const qsizetype blank = text.indexOf(QStringLiteral(" /"));
    if (blank < 0) {
        rest.clear();
        return 0;
    }
    // The split falls after the blank: "run /v" leaves "run " in text and "/v" in rest, and
    // returns 2.
    const qsizetype at = blank + 1;
    rest = text.mid(at);
    text = text.left(at);
    return int(rest.size());
}

int pExecutableType(const QString& path)
{
    const qsizetype n = path.size();
    // The dot must be fourth from the end, and the extension is compared in any case: "A.EXE"
    // gives 1.
    if (n < 4 || path[n - 4] != '.')
        return 0;
    const QString extension = path.right(3).toLower();
    if (extension == QLatin1String("exe"))
        return 1;
    if (extension == QLatin1String("bat"))
        return 2;
    if (extension == QLatin1String("com"))
        return 3;
    return 0;
}

} // namespace modSysFileStrFunctions

namespace modFileStrFunctions {

QString pPathFileName(const QString& path)
{
    // Without a slash, lastIndexOf gives -1, so the whole path is returned.
    return path.mid(path.lastIndexOf('/') + 1);
}

} // namespace modFileStrFunctions
