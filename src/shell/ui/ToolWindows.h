// The shell's tool windows that the main window opens but does not own: preferences, help,
// general and editor diagnostics, and the bitmap data store. One instance of each for the whole
// run, made on first use and kept; closing one hides it. The application makes one of these and
// lets it fill the openers of the shell context.
#pragma once

#include "shell/help/HelpTopics.h"
#include "shell/settings/PreferencesCore.h"
#include "shell/settings/ui/frmPreferences.h"

#include <functional>
#include <memory>

class Clock;
class FileDialogs;
class GeneralDiagSources;
class QWidget;
class frmBmpFileStore;
class frmEditorDiag;
class frmGeneralDiag;
class frmHelp;
class modEditor;
class modIniFileQV;
struct WindowOpeners;
namespace art {
class ArtRegistry;
}

struct ToolWindowsParts {
    const art::ArtRegistry& art; // frames and button rows
    const Clock& clock;
    modIniFileQV& settings;
    FileDialogs& dialogs;                   // the bitmap store's file choices
    const GeneralDiagSources& diagSources;  // the general diagnostics report
    modEditor* editor = nullptr;            // the editor whose buffers the diagnostics dump
    PreferencesHooks preferencesHooks;
    PreferencesOpeners preferencesOpeners;
    // Shows a window's help text in the program's help pop-up; empty shows nothing.
    std::function<void(QWidget* owner, HelpPopupText& help)> showWindowHelp;
};

class ToolWindows {
public:
    explicit ToolWindows(ToolWindowsParts parts);
    ~ToolWindows();

    void showPreferences(QWidget* owner, int left, int top);
    // frmPreferences.pSetPath: a path confirmed in the interpreter search is stored and saved,
    // and shown when the preferences window is loaded.
    void setInterpreterPath(const QString& path);
    void showHelp(QWidget* owner);
    void showGeneralDiagnostics(QWidget* owner);
    void showEditorDiagnostics(QWidget* owner);
    void showBmpDataStore(QWidget* owner);
    // The main window's close sequence: every one of these windows that is open goes.
    void unloadAll();
    // Fills this set's openers; unloadAll runs after whatever unloadAll held before.
    void fillOpeners(WindowOpeners& openers);
    // The editor whose buffers the editor diagnostics dump (the main window's, once it exists).
    void setEditor(modEditor* editor);
    // The windows the preferences' buttons open; other subsystems fill theirs in.
    PreferencesOpeners& preferencesOpeners() { return m_parts.preferencesOpeners; }
    // What preference changes tell the rest of the program; taken at the first showing, so
    // fill these in before it (the terminal's run mode, the auto-complete status).
    PreferencesHooks& preferencesHooks() { return m_parts.preferencesHooks; }

    // The windows made so far; null before their first showing.
    frmPreferences* preferences() const { return m_preferences.get(); }
    frmHelp* help() const { return m_help.get(); }
    frmGeneralDiag* generalDiagnostics() const { return m_generalDiag.get(); }
    frmEditorDiag* editorDiagnostics() const { return m_editorDiag.get(); }
    frmBmpFileStore* bmpDataStore() const { return m_bmpStore.get(); }

private:
    void showWindowHelp(QWidget* owner, WindowHelp which);
    PreferencesCore& preferencesCore();

    ToolWindowsParts m_parts;
    // Made with the window: the settings file's path is known once the settings started up.
    std::unique_ptr<PreferencesCore> m_preferencesCore;
    modHelp m_helpTexts;
    std::unique_ptr<frmPreferences> m_preferences;
    std::unique_ptr<frmHelp> m_help;
    std::unique_ptr<frmGeneralDiag> m_generalDiag;
    std::unique_ptr<frmEditorDiag> m_editorDiag;
    std::unique_ptr<frmBmpFileStore> m_bmpStore;
};
