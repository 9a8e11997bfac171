// Data-folder discovery and folders by purpose.
#include "shell/settings/SysFolders.h"

#include "common/modFileStrFunctions.h"
#include "common/modSysFileFunctions.h"
#include "platform/DesktopLauncher.h"
#include "platform/UserFolders.h"

#include <QDir>

namespace modSysFileFunctions {

namespace {

// The folder name searched for and created inside Desktop, Documents or application data.
const QString kDataFolderName = QStringLiteral("QVCoder");

// pFileExists answers 0 when something is at the path, file or folder.
bool present(const QString& path) { return pFileExists(path) == 0; }

// The special folder of a data-folder kind: 1 Desktop, 2 Documents, 3 application data.
QString specialByKind(const UserFolders& special, int kind)
{
    // Any kind outside 1..3 gives an empty path, which the callers report as -1.
    switch (kind) {
    case 1:
        return special.desktop();
    case 2:
        return special.documents();
    case 3:
        return special.applicationData();
    default:
        return {};
    }
}

QString withoutTrailingSlash(QString path)
{
    // Strips every trailing slash but keeps a lone "/"; "/home/u//" becomes "/home/u".
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

// The projects, backups or logging folder: the program folder's own sub-folder beside a
// sibling server, else the data folder's, else Documents.
QString workFolder(const SysFolders& folders, const UserFolders& special,
                   const QString& subFolder, bool subFolderPresent)
{
    // With a sibling server the program folder is used, its sub-folder only when present, and the
    // data folder is ignored.
    if (folders.SiblingServerPresent)
        return subFolderPresent ? folders.AppPath + '/' + subFolder : folders.AppPath;
    if (folders.DataFolderKind != 0)
        return folders.DataFolder + '/' + subFolder;
    return withoutTrailingSlash(special.documents());
}

} // namespace

void pDataFolderSetup(SysFolders& folders, const QString& appPath, const QString& dataFolderIni,
                      const UserFolders& special)
{
    pAppFolderFacts(folders, appPath);
    // A configured folder that exists wins as kind 4; otherwise a search runs only if no data
    // folder was found before.
    if (!dataFolderIni.isEmpty() && pFolderExists(dataFolderIni) == 1) {
        folders.DataFolder = withoutTrailingSlash(dataFolderIni);
        folders.DataFolderKind = 4;
        folders.DataFolderFound = 1;
        return;
    }
    if (folders.DataFolderFound == 0)
        pDataFolderFind(folders, special);
}

void pAppFolderFacts(SysFolders& folders, const QString& appPath)
{
    folders.AppPath = pAppPath(appPath, 0);
    folders.AppFolderName = modSysFileStrFunctions::pPathFileName(folders.AppPath);
    // A case-insensitive substring test on the whole program path.
    folders.InsideSiblingFolder = folders.AppPath.contains("Quorvane", Qt::CaseInsensitive);
    const QString base = folders.AppPath + '/';
    folders.SiblingServerPresent = present(base + "QVServer.exe") || present(base + "QVServer");
    folders.ProjectsPresent = present(base + "Projects");
    folders.LoggingPresent = present(base + "Logging");
    folders.BackupsPresent = present(base + "Backups");
}

int pDataFolderFind(SysFolders& folders, const UserFolders& special)
{
    // Desktop, Documents and application data are tried in that order and the first hit wins; the
    // search leaves a trailing slash, so "/home/u/Desktop/" plus the name joins correctly.
    for (int kind = 1; kind <= 3; ++kind) {
        QString folder;
        if (pDataFolderSearch(special, kind, kDataFolderName, folder) == 1) {
            folders.DataFolder = folder + kDataFolderName;
            folders.DataFolderKind = kind;
            folders.DataFolderFound = 1;
            return 1;
        }
    }
    // DataFolderFound is left as it was.
    folders.DataFolderKind = 0;
    folders.DataFolder.clear();
    return 0;
}

int pDataFolderSearch(const UserFolders& special, int kind, const QString& name,
                      QString& folder)
{
    // 0 for a bad kind, -1 when the special folder is empty or nothing is at the path, 0 when
    // something other than a folder is there, 1 for a folder.
    if (kind < 1 || kind > 3)
        return 0;
    const QString base = specialByKind(special, kind);
    folder = base.endsWith('/') ? base : base + '/';
    if (base.isEmpty())
        return -1;
    const QString path = folder + name;
    if (pFolderExists(path) == 1)
        return 1;
    return present(path) ? 0 : -1;
}

int pDataFolderCreate(const UserFolders& special, int kind, QString& folder,
                      bool withSubFolders)
{
    if (kind < 1 || kind > 3)
        return 0;
    const QString base = specialByKind(special, kind);
    if (base.isEmpty())
        return -1;
    folder = withoutTrailingSlash(base) + '/' + kDataFolderName;
    QDir dir;
    // QDir::mkdir fails when the folder already exists, so an existing data folder answers -1.
    if (!dir.mkdir(folder))
        return -1;
    if (withSubFolders && (!dir.mkdir(folder + "/Projects") || !dir.mkdir(folder + "/Backups")))
        return -1;
    return 1;
}

QString pAppPath(const QString& programFolder, int withSlash)
{
    // withSlash 1 adds one slash, 0 removes one unless the path is a single character, any other
    // value returns the path unchanged.
    if (withSlash == 1 && !programFolder.endsWith('/'))
        return programFolder + '/';
    if (withSlash == 0 && programFolder.size() >= 2 && programFolder.endsWith('/'))
        return programFolder.left(programFolder.size() - 1);
    return programFolder;
}

int pFolderForPurpose(const SysFolders& folders, const UserFolders& special, int purpose,
                      QString& folder)
{
    // Always returns 0; an unlisted purpose leaves folder empty.
    switch (purpose) {
    case 0: case 5: case 6: case 7: case 13:
        folder = withoutTrailingSlash(special.desktop());
        break;
    case 1:
        folder = folders.AppPath;
        break;
    case 2: case 3: case 10:
        folder = workFolder(folders, special, "Projects", folders.ProjectsPresent);
        break;
    case 4:
        folder = workFolder(folders, special, "Backups", folders.BackupsPresent);
        break;
    case 8:
        folder = workFolder(folders, special, "Logging", folders.LoggingPresent);
        break;
    case 9: case 12:
        // Falls back to Documents only when no data folder was found.
        folder = folders.DataFolderKind != 0 ? folders.DataFolder
                                             : withoutTrailingSlash(special.documents());
        break;
    default:
        folder.clear();
    }
    return 0;
}

int pFolderForPurpose(const SysFolders& folders, const UserFolders& special,
                      FolderPurpose purpose, QString& folder)
{
    return pFolderForPurpose(folders, special, int(purpose), folder);
}

int pSpecialFolderPath(const UserFolders& special, int csidl, QString& folder, bool withSlash)
{
    // csidl 0, 5 and 26 map to Desktop, Documents and application data; any other gives an empty
    // path and -1.
    const int kind = csidl == 0 ? 1 : csidl == 5 ? 2 : csidl == 26 ? 3 : 0;
    QString path = withoutTrailingSlash(specialByKind(special, kind));
    if (path.isEmpty()) {
        folder.clear();
        return -1;
    }
    if (withSlash && !path.endsWith('/'))
        path += '/';
    folder = path;
    // Returns the length, slash included; "/home/u/Desktop/" gives 16.
    return int(folder.size());
}

int pSpecialFolderByKind(const UserFolders& special, int kind, QString& folder)
{
    folder = withoutTrailingSlash(specialByKind(special, kind));
    return folder.isEmpty() ? -1 : int(folder.size());
}

int pFolderOpen(const SysFolders& folders, DesktopLauncher& launcher, int which,
                const QString& path)
{
    QString folder;
    // Which 3 keeps a trailing slash; an unknown which or an empty DataFolder leaves folder empty
    // and answers -1.
    switch (which) {
    case 0: folder = folders.DataFolder; break;
    case 1: folder = folders.AppPath + "/Projects"; break;
    case 2: folder = folders.AppPath + "/Logging"; break;
    case 3: folder = folders.AppPath + '/'; break;
    case 4: folder = path; break;
    default: break;
    }
    if (folder.isEmpty())
        return -1;
    // The launcher opens only an existing folder, never a file that might start a program.
    launcher.openFolder(folder);
    // The launcher's result is not checked; a non-empty folder always answers 0.
    return 0;
}

} // namespace modSysFileFunctions
