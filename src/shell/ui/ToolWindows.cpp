// The shell's tool windows, made on first use and kept for the whole run.
#include "shell/ui/ToolWindows.h"

#include "editor/modEditor.h"
#include "shell/diagnostics/ui/frmBmpFileStore.h"
#include "shell/diagnostics/ui/frmEditorDiag.h"
#include "shell/diagnostics/ui/frmGeneralDiag.h"
#include "shell/help/ui/frmHelp.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/ShellContext.h"

ToolWindows::ToolWindows(ToolWindowsParts parts) : m_parts(std::move(parts)) {}

ToolWindows::~ToolWindows()
{
    // This removes the editor diagnostics window as the editor's diagnostic sink before that
    // window is destroyed, so the editor keeps no pointer to it.
    if (m_parts.editor)
        m_parts.editor->pEditor_SetDiagSink(nullptr);
}

PreferencesCore& ToolWindows::preferencesCore()
{
    // The core is made on first use because the settings file's path is known only after the
    // settings start-up. Later calls reuse it, so the preference hooks are taken only once.
    if (!m_preferencesCore)
        m_preferencesCore = std::make_unique<PreferencesCore>(
            m_parts.settings.appSettings(), m_parts.settings, m_parts.settings.iniPath(),
            m_parts.preferencesHooks);
    return *m_preferencesCore;
}

void ToolWindows::showPreferences(QWidget* owner, int left, int top)
{
    if (!m_preferences)
        m_preferences = std::make_unique<frmPreferences>(preferencesCore(), m_parts.art,
                                                         m_parts.clock,
                                                         m_parts.preferencesOpeners);
    m_preferences->pShow(owner, left, top);
}

void ToolWindows::setInterpreterPath(const QString& path)
{
    // Once the window exists it takes the path itself. Before that the path goes to the core, and
    // the window is later built on that same core.
    if (m_preferences)
        m_preferences->pSetPath(path);
    else
        preferencesCore().pSetPath(path);
}

void ToolWindows::showHelp(QWidget* owner)
{
    if (!m_help)
        m_help = std::make_unique<frmHelp>(m_helpTexts, m_parts.art, m_parts.clock);
    m_help->pShow(owner);
}

void ToolWindows::showGeneralDiagnostics(QWidget* owner)
{
    // The window's Help button goes through showWindowHelp with the general diagnostics topic.
    if (!m_generalDiag)
        m_generalDiag = std::make_unique<frmGeneralDiag>(
            m_parts.diagSources, m_parts.art, m_parts.clock,
            [this](QWidget* w) { showWindowHelp(w, WindowHelp::GeneralDiagnostics); });
    m_generalDiag->pShow(owner);
}

void ToolWindows::showEditorDiagnostics(QWidget* owner)
{
    if (!m_editorDiag) {
        m_editorDiag = std::make_unique<frmEditorDiag>(
            m_parts.art, [this](int mode) {
                if (m_parts.editor)
                    m_parts.editor->pEditor_SetDiagMode(mode);
            },
            [this](QWidget* w) { showWindowHelp(w, WindowHelp::EditorDiagnostics); });
        // This is called after the window exists, so setEditor can register it as the editor's
        // diagnostic sink. Before the first showing, no sink is set from here.
        setEditor(m_parts.editor);
    }
    // Each showing sets the window to the editor's current diagnostic mode before showing it.
    if (m_parts.editor)
        m_editorDiag->showMode(m_parts.editor->editorDiagMode());
    m_editorDiag->pShow(owner);
}

void ToolWindows::setEditor(modEditor* editor)
{
    m_parts.editor = editor;
    // With no diagnostics window yet, only the pointer is stored; the first showing registers the
    // sink.
    if (editor && m_editorDiag)
        editor->pEditor_SetDiagSink(m_editorDiag.get());
}

void ToolWindows::showBmpDataStore(QWidget* owner)
{
    if (!m_bmpStore)
        m_bmpStore = std::make_unique<frmBmpFileStore>(m_parts.dialogs, m_parts.art,
                                                       m_parts.clock);
    m_bmpStore->pShow(owner);
}

void ToolWindows::showWindowHelp(QWidget* owner, WindowHelp which)
{
    // The help text is fetched again for each request, since the receiver takes it by non-const
    // reference and may use it up.
    HelpPopupText help = modHelp::windowHelp(which);
    if (m_parts.showWindowHelp)
        m_parts.showWindowHelp(owner, help);
}

void ToolWindows::unloadAll()
{
    // Preferences and the bitmap store are only hidden, while the others are unloaded. None of
    // them is destroyed, so a later showing reuses the same object.
    if (m_preferences)
        m_preferences->hide();
    if (m_help)
        m_help->unload();
    if (m_generalDiag)
        m_generalDiag->unload();
    if (m_editorDiag)
        m_editorDiag->unload();
    if (m_bmpStore)
        m_bmpStore->hide();
}

void ToolWindows::fillOpeners(WindowOpeners& openers)
{
    openers.showPreferences = [this](QWidget* owner, int left, int top) {
        showPreferences(owner, left, top);
    };
    openers.showHelp = [this](QWidget* owner) { showHelp(owner); };
    openers.showGeneralDiagnostics = [this](QWidget* owner) { showGeneralDiagnostics(owner); };
    openers.showEditorDiagnostics = [this](QWidget* owner) { showEditorDiagnostics(owner); };
    openers.showBmpDataStore = [this](QWidget* owner) { showBmpDataStore(owner); };
    // The earlier close sequence is copied into this one and runs first, then these tool windows
    // unload.
    openers.unloadAll = [this, before = openers.unloadAll] {
        if (before)
            before();
        unloadAll();
    };
}
