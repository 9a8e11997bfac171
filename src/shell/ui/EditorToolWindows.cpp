// Making, showing and unloading the file explorer and the custom colour-scheme editor.
#include "shell/ui/EditorToolWindows.h"

#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/mainwindow/ui/frmWireDiagram.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/ShellContext.h"
#include "shell/ui/ShellPopUps.h"
#include "shell/settings/ui/frmPreferences.h"
#include "tools/colorscheme/ui/frmColorSchemeProps.h"

// The explorer's open callback checks m_context.editor at call time and does nothing without an
// editor. Its program-folder callback reads folders.AppPath, so folders must outlive this object.
EditorToolWindows::EditorToolWindows(ShellContext& context, const SysFolders& folders,
                                     ShellPopUps& popUps, PreferencesOpeners& preferences,
                                     std::function<frmWireDiagram*()> mainWindow)
    : m_context(context), m_popUps(popUps)
{
    m_explorer = std::make_unique<FileExplorerWindows>(FileExplorerWindows::Parts{
        context.settings.appSettings().FileExplorer, context.settings, context.clock,
        context.chrome.art(), m_windowUtilities, context.chrome.textSize(),
        [&folders] { return folders.AppPath; },
        [this](const QString& path) {
            if (m_context.editor)
                m_context.editor->editor().pEditor_FileOpen(path, false);
        }});

    WindowOpeners& openers = context.windows;
    openers.showFileExplorer = [this](QWidget* owner) { m_explorer->showExplorer(owner); };
    openers.showColorSchemeProps = [this](QWidget* owner, int x, int y, bool noDock) {
        showColorSchemeProps(owner, x, y, noDock);
    };
    // The earlier unloadAll is moved into the new one and runs first, so handlers added before
    // this one still run.
    openers.unloadAll = [this, before = std::move(openers.unloadAll)] {
        if (before)
            before();
        unloadAll();
    };
    // The preferences' "Set Custom Scheme" goes through the main window, which owns the editor.
    preferences.customScheme = [mainWindow](int right, int top) {
        if (frmWireDiagram* main = mainWindow ? mainWindow() : nullptr)
            main->pShowColorSchemeProps(right, top);
    };
}

EditorToolWindows::~EditorToolWindows() = default;

// Does nothing without an editor. The window is made on first use and kept, so later calls only
// show it again.
void EditorToolWindows::showColorSchemeProps(QWidget* owner, int x, int y, bool noDock)
{
    if (!m_context.editor)
        return;
    if (!m_schemeProps) {
        m_schemeProps = std::make_unique<frmColorSchemeProps>(
            m_context.editor->colorSchemes(), m_popUps.colorPicker(), m_context.chrome.art());
        QObject::connect(m_schemeProps.get(), &frmColorSchemeProps::unloadRequest,
                         [this] { unloadColorSchemeProps(); });
    }
    m_schemeProps->pShow(owner, x, y, noDock);
}

// release() gives up ownership before deleteLater, so the unique_ptr cannot delete the window a
// second time. m_schemeProps is then null, and the next show makes a new window.
void EditorToolWindows::unloadColorSchemeProps()
{
    // Asked from the window's own handler: it goes once that handler is done.
    if (m_schemeProps)
        m_schemeProps.release()->deleteLater();
}

// The scheme window's unload leads to its unloadRequest, which reaches unloadColorSchemeProps, so
// the window is deleted later and not here.
void EditorToolWindows::unloadAll()
{
    m_explorer->unloadAll();
    if (m_schemeProps)
        m_schemeProps->unload(); // brings the settings' scheme back, then asks to go
}
