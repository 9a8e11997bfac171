// What the launcher and the main window share for the whole run: the settings, the shell's own
// state, the clock and the subsystems they reach.
#pragma once

#include "shell/mainwindow/MainWindowCore.h"
#include "shell/ui/ShellChrome.h"

#include <QString>
#include <functional>

class Clock;
class EffectsSubsystem;
class HealthBarLink;
class QWidget;
class MainWindowEditor;
class ToolsSubsystem;
class modIniFileQV;

// The windows the main window opens but does not own. Each is one instance for the whole run,
// made and kept by the code that fills the member; an empty member opens nothing.
struct WindowOpeners {
    std::function<void(QWidget* owner, int left, int top)> showPreferences;
    std::function<void(QWidget* owner)> showHelp;
    std::function<void(QWidget* owner)> showGeneralDiagnostics;
    std::function<void(QWidget* owner)> showEditorDiagnostics;
    std::function<void(QWidget* owner)> showBmpDataStore;
    std::function<void(QWidget* owner, int x, int y, bool alignToRight, int color)>
        showColorPicker;
    // frmFileExplorer.pShow; frmColorSchemeProps.pShow at the owner's corner plus (x, y).
    std::function<void(QWidget* owner)> showFileExplorer;
    std::function<void(QWidget* owner, int x, int y, bool noDock)> showColorSchemeProps;
    // The balloon pop-up at screen position x, y, owned by owner; a new request replaces the
    // balloon shown. displaySecs 0 keeps it until it is clicked.
    std::function<void(QWidget* owner, int x, int y, const QString& msg1, const QString& msg2,
                       int displaySecs, int width, int height, int flashNum)>
        showBalloon;
    // modWoSound.pSoundGenShow: the sound diagnostics view.
    std::function<void(QWidget* owner)> showSoundDiagnostics;
    // frmSoundProps.pShow at the owner's left edge (right edge with alignToRight) plus x, top
    // plus y.
    std::function<void(QWidget* owner, int x, int y, bool alignToRight)> showSoundProps;
    // The close sequence: every window above that is open goes.
    std::function<void()> unloadAll;
};

struct ShellContext {
    modIniFileQV& settings;
    ShellState& shell;
    const Clock& clock;
    // The editor as the main window calls it: its events and its document commands. modEditor
    // is both; window tests hand in recording fakes.
    EditorDocuments& documents;
    EditorInput& editorInput;
    RunServices& run;
    CloseServices close;     // empty members do nothing
    SampleServices samples;  // empty: Open Sample opens nothing
    std::function<void()> dataFolderSetup; // the start-up search for the data folder
    WindowOpeners windows;
    ShellChrome chrome; // the sheets and text measurement every drawn frame and control uses
    // The editor's host: the main window attaches itself to it for the editor's requests, and
    // the menus command its document table; null: no host and no menus.
    MainWindowEditor* editor = nullptr;
    HealthBarLink* healthBar = nullptr;  // the main window shows the health value; null: nowhere
    EffectsSubsystem* effects = nullptr; // the screen effects and their windows; null: none
    ToolsSubsystem* tools = nullptr;     // find, outline, clipboards, auto-complete; null: none
};
