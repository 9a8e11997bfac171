// The general diagnostics report's facts taken from the running program.
#pragma once

#include "shell/diagnostics/GeneralDiagReport.h"

#include <functional>

class Clock;
class UserFolders;
class modFileCommonDialog;
class modIniFileQV;
struct SysFolders;

struct GeneralDiagParts {
    const Clock& clock;
    const SysFolders& folders;
    const UserFolders& special;
    const modFileCommonDialog& dialogs; // the folders the file dialogs remember
    const modIniFileQV& ini;
    std::function<QString()> lastCmdLine; // the run command's pEditor_GetLastCmdLine
    std::function<QSize()> screenSize;    // the desktop's size in pixels
    QString startupCommandLine;           // the program's arguments; empty for none
    // The folder of the last opened or saved document where the editor keeps it; empty takes
    // the dialogs' remembered folder.
    std::function<QString()> documentsFolder;
};

class AppGeneralDiagSources final : public GeneralDiagSources {
public:
    explicit AppGeneralDiagSources(GeneralDiagParts parts) : m_parts(std::move(parts)) {}

    QString dateTimeText() const override;
    QString folderForPurpose(int purpose) const override;
    QString fileFolder() const override;
    QString backupsFolder() const override;
    QString clipboardFolder() const override;
    QString lastCmdLine() const override;
    QString iniDiagText() const override;
    QString specialFolder(int kind) const override;
    QString dataFolder() const override;
    QString appFolderName() const override;
    bool insideSiblingFolder() const override;
    QString startupCommandLine() const override { return m_parts.startupCommandLine; }
    QSize screenSize() const override;

private:
    GeneralDiagParts m_parts;
};
