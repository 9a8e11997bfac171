// The data folder and the program folder's facts, found once at start-up, and the folder each
// dialog, report and command uses for its purpose.
#pragma once

#include <QString>

class DesktopLauncher;
class UserFolders;

// Filled by modSysFileFunctions::pDataFolderSetup and read by everyone.
struct SysFolders {
    QString DataFolder;              // the "QVCoder" folder found, without a trailing "/"; or ""
    int DataFolderFound = 0;         // 1 once a data folder was found
    int DataFolderKind = 0;          // 0 none, 1 Desktop, 2 Documents, 3 application data, 4 chosen
    QString AppPath;                 // the program folder, without a trailing "/"
    QString AppFolderName;           // its last component
    bool InsideSiblingFolder = false;  // AppPath contains "Quorvane" in any letter case
    bool SiblingServerPresent = false; // "QVServer.exe" (or "QVServer") in the program folder
    bool ProjectsPresent = false;      // "Projects" in the program folder
    bool LoggingPresent = false;       // "Logging" in the program folder
    bool BackupsPresent = false;       // "Backups" in the program folder
};

// The purposes the callers ask a folder for. pFolderForPurpose takes every code of the table:
// 0, 5, 6, 7, 13 the Desktop; 1 the program folder; 2, 3, 10 the projects folder; 4 the backups
// folder; 8 the logging folder; 9, 12 the data folder or Documents; 11 and above 13 none.
enum class FolderPurpose : int {
    Desktop = 0,
    ProgramFolder = 1,  // the auto-complete file dialog
    SaveAs = 2,         // Save As and the clipboards' Save All
    Open = 3,           // the Open dialog
    Backups = 4,
    Logging = 8,
    DataFolder = 9,     // the diagnostics report
};

namespace modSysFileFunctions {

// Start-up: the program-folder facts, then the data folder (dataFolderIni first when it names an
// existing folder, else the search while none was found yet).
void pDataFolderSetup(SysFolders& folders, const QString& appPath, const QString& dataFolderIni,
                      const UserFolders& special);
void pAppFolderFacts(SysFolders& folders, const QString& appPath);
// Looks for a folder "QVCoder" on the Desktop, in Documents, then in the application data;
// 1 when found, 0 when not. Nothing is created.
int pDataFolderFind(SysFolders& folders, const UserFolders& special);
// 1 when name is a folder inside the special folder of kind (1, 2, 3), 0 when it is a file,
// -1 when missing; folder receives the special folder with a trailing "/". Other kinds: 0.
int pDataFolderSearch(const UserFolders& special, int kind, const QString& name,
                      QString& folder);
// Creates "QVCoder" (and with withSubFolders its "Projects" and "Backups") in the special
// folder of kind: 1 on success, -1 when a creation fails or the folder exists, 0 for another kind.
int pDataFolderCreate(const UserFolders& special, int kind, QString& folder,
                      bool withSubFolders);
// The program folder: withSlash 1 adds a trailing "/", 0 removes one, other values leave it.
QString pAppPath(const QString& programFolder, int withSlash);
// The folder for a purpose code; the result is always 0.
int pFolderForPurpose(const SysFolders& folders, const UserFolders& special, int purpose,
                      QString& folder);
int pFolderForPurpose(const SysFolders& folders, const UserFolders& special,
                      FolderPurpose purpose, QString& folder);
// Csidl 0 Desktop, 5 Documents, 26 application data: the length, or -1 with folder empty.
int pSpecialFolderPath(const UserFolders& special, int csidl, QString& folder,
                       bool withSlash);
// Kinds 1, 2, 3 as above without a trailing "/": the length, or -1 with folder empty.
int pSpecialFolderByKind(const UserFolders& special, int kind, QString& folder);
// Opens in the file manager: 0 the data folder, 1 the program's "Projects", 2 its "Logging",
// 3 the program folder, 4 path. 0 after asking, -1 when there is no folder to open.
int pFolderOpen(const SysFolders& folders, DesktopLauncher& launcher, int which,
                const QString& path);

} // namespace modSysFileFunctions
