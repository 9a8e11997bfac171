// The running program's tool windows and what they reach.
#include "shell/ui/AppToolWindows.h"

#include "editor/modEditor.h"
#include "shell/mainwindow/ui/frmWireDiagram.h"
#include "shell/settings/SettingsFileView.h"
#include "shell/ui/ShellContext.h"
#include "shell/ui/ShellPopUps.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

// mainWindow is stored and asked at each use, because the main window may not exist yet when a
// hook runs.
AppToolWindows::AppToolWindows(ShellContext& context, const SysFolders& folders,
                               const UserFolders& special, modEditor& editor,
                               ShellPopUps& popUps, std::function<frmWireDiagram*()> mainWindow)
    : m_mainWindow(std::move(mainWindow))
{
    // The command-line lambda reads lastCmdLine when called, so it can be set after construction.
    // With no primary screen the size is an empty QSize. The arguments leave out the program name
    // and are joined by single spaces.
    m_diagSources = std::make_unique<AppGeneralDiagSources>(GeneralDiagParts{
        context.clock, folders, special, m_commonDialog, context.settings,
        [this] { return lastCmdLine ? lastCmdLine() : QStringLiteral("Cmd: \r\n"); },
        [] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            return screen ? screen->size() : QSize();
        },
        QCoreApplication::arguments().mid(1).join(' '), [&editor] { return editor.fileFolder(); }});
    // Built after m_diagSources because it takes a reference to it; the member order also destroys
    // m_windows first.
    m_windows = std::make_unique<ToolWindows>(ToolWindowsParts{
        context.chrome.art(), context.clock, context.settings, m_dialogs, *m_diagSources, &editor,
        preferenceHooks(editor), {}, [&popUps](QWidget* owner, HelpPopupText& help) {
            popUps.showHelp(owner, help);
        }});
    m_windows->fillOpeners(context.windows);
}

// The hooks hold editor by reference, so it must outlive them. updateMode and showAlert do nothing
// while no main window exists.
PreferencesHooks AppToolWindows::preferenceHooks(modEditor& editor)
{
    PreferencesHooks hooks;
    hooks.editorSettingsCopy = [&editor] { editor.pEditor_SettingsCopy(); };
    hooks.editorRedraw = [&editor] { editor.pEditor_Refresh(); };
    hooks.updateMode = [this](BoardMode mode) {
        if (frmWireDiagram* main = m_mainWindow ? m_mainWindow() : nullptr)
            main->pUpdateMode(int(mode));
    };
    hooks.openTextFile = settingsFileViewer(m_desktop);
    hooks.showAlert = [this](const QString& title, const QString& text) {
        if (frmWireDiagram* main = m_mainWindow ? m_mainWindow() : nullptr)
            main->showAlert(title, text);
    };
    return hooks;
}
