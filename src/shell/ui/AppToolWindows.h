// The tool windows of the running program: ToolWindows with the real dialogs, desktop,
// report sources, preference hooks, the shell's chrome and the program's help pop-up. The application makes one and it
// fills the context's openers.
#pragma once

#include "platform/SystemDesktopLauncher.h"
#include "platform/ui/QtFileDialogs.h"
#include "shell/diagnostics/AppGeneralDiagSources.h"
#include "shell/modFileCommonDialog.h"
#include "shell/ui/ToolWindows.h"

#include <functional>

class ShellPopUps;
class frmWireDiagram;
class modEditor;
struct ShellContext;

class AppToolWindows {
public:
    // mainWindow answers the loaded main window, or null while there is none.
    AppToolWindows(ShellContext& context, const SysFolders& folders, const UserFolders& special,
                   modEditor& editor, ShellPopUps& popUps,
                   std::function<frmWireDiagram*()> mainWindow);

    ToolWindows& windows() { return *m_windows; }
    // The run command's pEditor_GetLastCmdLine for the general diagnostics report; empty gives
    // an empty "Cmd: " line.
    std::function<QString()> lastCmdLine;

private:
    PreferencesHooks preferenceHooks(modEditor& editor);

    std::function<frmWireDiagram*()> m_mainWindow;
    QtFileDialogs m_dialogs;
    modFileCommonDialog m_commonDialog{m_dialogs};
    SystemDesktopLauncher m_desktop;
    std::unique_ptr<AppGeneralDiagSources> m_diagSources;
    std::unique_ptr<ToolWindows> m_windows;
};
