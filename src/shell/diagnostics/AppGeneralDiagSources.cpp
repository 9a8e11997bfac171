// Each fact of the general diagnostics report from the module that keeps it.
#include "shell/diagnostics/AppGeneralDiagSources.h"

#include "common/modTime.h"
#include "platform/Clock.h"
#include "shell/modFileCommonDialog.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"

// Supplies the general diagnostics report, one fact per override, each read from GeneralDiagParts.
// The folder facts come from the system folders, the user folders or the folders the file dialogs
// remember. Function members that are empty fall back to a default: documentsFolder to the
// dialogs' file folder, lastCmdLine to a bare "Cmd: " line, and screenSize to an empty size.
QString AppGeneralDiagSources::dateTimeText() const
{
    const QDateTime now = m_parts.clock.localNow();
    const QDate date = now.date();
    const QTime time = now.time();
    // Date, then a space, then time, both written in format 1.
    return modTime::pDateText(date.day(), date.month(), date.year(), 1) + ' ' +
           modTime::pTimeText(time.hour(), time.minute(), time.second(), 1);
}

QString AppGeneralDiagSources::folderForPurpose(int purpose) const
{
    QString folder;
    // The helper's result is not checked; if it fills nothing, the folder stays empty.
    modSysFileFunctions::pFolderForPurpose(m_parts.folders, m_parts.special, purpose, folder);
    return folder;
}

QString AppGeneralDiagSources::fileFolder() const
{
    return m_parts.documentsFolder ? m_parts.documentsFolder() : m_parts.dialogs.mstrFileFolder;
}

QString AppGeneralDiagSources::backupsFolder() const { return m_parts.dialogs.mstrBackupsFolder; }

QString AppGeneralDiagSources::clipboardFolder() const
{
    return m_parts.dialogs.mstrClipboardFolder;
}

QString AppGeneralDiagSources::lastCmdLine() const
{
    return m_parts.lastCmdLine ? m_parts.lastCmdLine() : QStringLiteral("Cmd: \r\n");
}

QString AppGeneralDiagSources::iniDiagText() const { return m_parts.ini.pIniFile_DiagText(); }

QString AppGeneralDiagSources::specialFolder(int kind) const
{
    QString folder;
    modSysFileFunctions::pSpecialFolderByKind(m_parts.special, kind, folder);
    return folder;
}

QString AppGeneralDiagSources::dataFolder() const
{
    // A DataFolderKind of 0 reports no data folder, even when DataFolder holds a path.
    return m_parts.folders.DataFolderKind != 0 ? m_parts.folders.DataFolder : QString();
}

QString AppGeneralDiagSources::appFolderName() const { return m_parts.folders.AppFolderName; }

bool AppGeneralDiagSources::insideSiblingFolder() const
{
    return m_parts.folders.InsideSiblingFolder;
}

QSize AppGeneralDiagSources::screenSize() const
{
    // QSize() is the invalid size, -1 by -1.
    return m_parts.screenSize ? m_parts.screenSize() : QSize();
}
