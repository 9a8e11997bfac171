// The general diagnostics report: the folders, settings file, command line and screen the
// program uses, as one plain text with CR LF line ends.
#pragma once

#include <QSize>
#include <QString>

// Where each fact of the report comes from.
class GeneralDiagSources {
public:
    virtual ~GeneralDiagSources() = default;
    // The local date and time as the report shows them (date format 1, a blank, time format 1).
    virtual QString dateTimeText() const = 0;
    // The folder for a folder purpose: 4 backups, 9 clipboards.
    virtual QString folderForPurpose(int purpose) const = 0;
    // The folders the file dialogs remember: documents, backups and clipboards.
    virtual QString fileFolder() const = 0;
    virtual QString backupsFolder() const = 0;
    virtual QString clipboardFolder() const = 0;
    // "Cmd: ", the last interpreter command line and CR LF.
    virtual QString lastCmdLine() const = 0;
    // The settings-file block: "Ini File:", its path and whether it was found.
    virtual QString iniDiagText() const = 0;
    // 1 Desktop, 2 Documents, 3 the application-data folder, each without a trailing "/".
    virtual QString specialFolder(int kind) const = 0;
    // The data folder "QVCoder"; empty when none was found.
    virtual QString dataFolder() const = 0;
    // The program folder's own name, and whether its path is inside the sibling folder.
    virtual QString appFolderName() const = 0;
    virtual bool insideSiblingFolder() const = 0;
    // The command line the program was started with; empty for none.
    virtual QString startupCommandLine() const = 0;
    virtual QSize screenSize() const = 0;
};

namespace modStartupPrefs {
// The report's command-line block; empty when the program had no command line to report.
QString pCmdLineText(const QString& commandLine);
} // namespace modStartupPrefs

// frmGeneralDiag.pReportBuild as a function of its sources.
QString pReportBuild(const GeneralDiagSources& sources);
