// The general diagnostics report, label by label.
#include "shell/diagnostics/GeneralDiagReport.h"

namespace {
const QString crlf = QStringLiteral("\r\n");
}

// An empty command line gives an empty text, so the report gets no block at all. Otherwise the
// block opens with CR LF and ends with a blank line. For example, "-x" gives CR LF, "CmdLineArgs:
// -x", CR LF, CR LF.
QString modStartupPrefs::pCmdLineText(const QString& commandLine)
{
    if (commandLine.isEmpty())
        return {};
    return crlf + "CmdLineArgs: " + commandLine + crlf + crlf;
}

// Builds the report top to bottom in a fixed section order. It only formats what the sources
// return and reads nothing itself.
QString pReportBuild(const GeneralDiagSources& s)
{
    QString r = "---------------------QV Coder General Diagnostics---------------------" + crlf;
    r += s.dateTimeText() + crlf + crlf;

    r += "Folders found:" + crlf;
    r += " Backups: " + s.folderForPurpose(4) + crlf;
    r += " Clipboard: " + s.folderForPurpose(9) + crlf;

    r += crlf + "Default Folders:" + crlf;
    r += " Code Docs: " + s.fileFolder() + crlf;
    r += " Backups:   " + s.backupsFolder() + crlf;
    r += " Clipboard: " + s.clipboardFolder() + crlf + crlf;

    // The last command line and the settings-file block are each placed between CR LFs, whatever
    // their own line ends are.
    r += crlf + s.lastCmdLine() + crlf;
    r += crlf + s.iniDiagText() + crlf;

    // From here on each line starts with CR LF instead of ending with one, so each later section
    // opens with two CR LFs to leave a blank line.
    r += crlf + "Paths reported by OS:";
    r += crlf + " Desktop:   " + s.specialFolder(1);
    r += crlf + " Documents: " + s.specialFolder(2);
    r += crlf + " App Data:  " + s.specialFolder(3);

    r += crlf + crlf + "'QVCoder' folder:" + crlf;
    const QString data = s.dataFolder();
    // An empty data folder is reported as not created yet, not as an empty path.
    r += data.isEmpty() ? QStringLiteral(" Path: Not created yet") : " Path: " + data;

    r += crlf + crlf + "App Path (folder this instance of QVCoder is running in):";
    r += crlf + " App Path:  " + s.appFolderName();
    r += crlf + " App Path = 'QVCoder' folder:   " +
         (s.insideSiblingFolder() ? QStringLiteral("True") : QStringLiteral("False"));

    // Adds nothing when the program was started without a command line.
    r += modStartupPrefs::pCmdLineText(s.startupCommandLine());

    const QSize screen = s.screenSize();
    r += crlf + crlf + "Screen:  W=" + QString::number(screen.width()) +
         " H=" + QString::number(screen.height()) + crlf;
    return r;
}
