// What the main window's engine needs from around it: the document table, the window itself,
// the start-up services and the close-down services. Each side implements its interface; tests
// use recording fakes.
#pragma once

#include "editor/EditorHost.h"
#include "editor/view/EditorViewLayout.h"
#include "platform/KeyCodes.h"

#include <QString>

class DrawSurface;
class QRect;
class QObject;

#include <functional>
#include <string>

// The document table and editor engine as the main window uses them; modEditor implements it.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // Sets up the table with its first document, "Untitled1.py".
    virtual void pEditor_Init() = 0;
    virtual int pEditor_GetDocSlotsFree() const = 0;
    virtual int pEditor_GetModifiedDocCnt() const = 0;
    // The edit count of the active document.
    virtual int pEditor_GetEditCnt() const = 0;
    virtual void pEditor_FileSave(bool saveAs) = 0;
    virtual void pEditor_DocClose() = 0;
    virtual void pEditor_OpenSample(const std::string& text, const QString& name) = 0;
    virtual void pEditor_FileOpenDialog() = 0;
    // The editor side of the housekeeping tick: run request, idle count, health second.
    virtual void pEditor_EvalTick() = 0;
    virtual void pEditor_ReleaseAll() = 0;
};

// The main window as its engine drives it.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    // Whether the main window is the window the user works in now.
    virtual bool isForegroundWindow() const = 0;
    virtual void pCaretUpdate(bool show, bool recreate) = 0;
    // frmAboutQV, modeless and owned by the main window.
    virtual void showAboutBox() = 0;
    // The about box brought to the front when it is still open; one the student has closed
    // stays closed.
    virtual void raiseAboutBox() = 0;
    virtual void pShowUploadBalloon(int kind) = 0;
    // frmMessage.pUpdate(the main window, 100, 80) for the request just filled.
    virtual void showMessageBox() = 0;
    // Unloads the main window: its close sequence runs once the current event has returned.
    virtual void unloadMainWindow() = 0;
    // Unloads one window of the close list by its name; a window not loaded is not affected.
    virtual void unloadWindow(const char* name) = 0;
    virtual void showHealthBar(int shieldPercent, int healthPercent) = 0;
    virtual void updateHealthBar(int shieldPercent, int healthPercent) = 0;
    virtual void unloadHealthBar() = 0;
};

// The start-up steps' calls into the settings, folders and auto-complete. Empty members do
// nothing, so a window works before the subsystem behind a member exists.
struct StartupServices {
    std::function<void()> appStartup;               // modIniFileQV.AppStartup
    std::function<void()> dataFolderSetup;          // modSysFileFunctions.pDataFolderSetup
    std::function<void()> createSettingsIfMissing;  // modIniFileQV.pIniFile_CreateIfMissing
    std::function<void()> loadAutoComplete;         // modAutoComplete.pLoadAtStartup
    std::function<void()> settingsCountdownTick;    // one 100 ms step of the settings countdown
    std::function<bool()> startupFast;              // [Startup] Fast: no about box at start
};

// The close sequence's calls into the run, sound and effects subsystems; empty ones do nothing.
struct CloseServices {
    std::function<void()> commClose;        // closes the serial port
    std::function<void()> soundGenClose;    // closes the MIDI output device
    std::function<void()> shellStopFlagSet; // tells a running program's poll to stop
    std::function<void()> regionCleanUp;    // frees the screen-effect regions
};

// The code samples the Open Sample command opens.
struct SampleServices {
    std::function<std::string(int)> pGetSample; // lines ended by CR; empty for an unknown n
    std::function<QString()> pGetSampleTitle;    // title of the sample built last
};

// The code sample chosen last in the File menu.
using ChosenSample = std::function<int()>;

// What the document table asks of the main window it draws in: tabs, the caption, its
// messages, a repaint and the owner of its dialogs.
class EditorWindow {
public:
    virtual ~EditorWindow() = default;
    virtual void pFileTabTask(TabTask task, int tabIdx, const QString& tabText) = 0;
    virtual void pCaptionSet(const QString& text) = 0;
    // The error balloon "This file is open already."; text is not used.
    virtual void pShowErrorMessage(const QString& text) = 0;
    // A failure or notice of the document commands in the program's message box, with "OK".
    virtual void showAlert(const QString& title, const QString& text) = 0;
    virtual void pShowStandardMessage(int msgType, const QString& text) = 0;
    // The save prompt for a SaveTask (4: open a file through the Open dialog).
    virtual void pPromptToSave(int action) = 0;
    // Repaints this part of the editor view: the window's paint handler asks the editor.
    virtual void updateEditorView(const QRect& area) = 0;
    virtual QObject* dialogOwner() = 0;
    // Places, fills and draws both view scroll bars from the editor's values; bit 8 of
    // updateBits places the thumbs from the values, else the values follow the thumbs.
    virtual void pViewScrollsUpdate(ScrollUpdates updateBits) {}
    // Whether the editor draws its caret: only while the main window is the foreground window.
    virtual bool caretShown() const { return true; }
    // The editor's context menu, asked for by a right-button release in the editor.
    virtual void showEditorContextMenu(bool libInfoWanted) {}
};

// The editor's share of the main window's events: keys, mouse, dropped files, the two button
// rows and the window's size. The editor adapter implements it; each does nothing by default.
class EditorInput {
public:
    virtual ~EditorInput() = default;
    // The main window hands itself over before its load and takes itself back (null) at its
    // unload, so nothing calls a window that is gone.
    virtual void attachWindow(EditorWindow* window) {}
    // The window's paint handler: the editor paints this part of the view onto its surface.
    virtual void pEditor_Paint(DrawSurface& surface, const QRect& area) {}
    // Buttons 1 left, 2 right, 4 middle; shift is ShiftBits.
    virtual void pEditor_MouseDown(int button, int shift, double x, double y) {}
    virtual void pEditor_MouseMove(int button, int shift, double x, double y) {}
    virtual void pEditor_MouseUp(int button, int shift, double x, double y) {}
    virtual void pEditor_MouseDblClick() {}
    // A press within 250 ms of a double click: the line is selected.
    virtual void pEditor_MouseTripleClick() {}
    virtual void pEditor_KeyDown(VirtualKey keyCode, bool capsLock, int shift) {}
    // mode 0 opens a file by its name, as a dropped file is opened.
    virtual void pEditor_FileOpen(const QString& name, int mode) {}
    virtual void pEditor_Run() {}
    virtual void pEditor_Undo() {}
    virtual void pEditor_Zoom(int step) {}
    virtual void pEditor_FormResize(int width, int height, bool init, bool live, bool done) {}
    // A document tab was clicked: its document becomes the active one.
    virtual void pEditor_FileTabClick(int tabIdx) {}
    // The view scroll bars: where they go and what they show, and a new value from one of them.
    virtual ViewScrollBarRect pEditor_GetScrollBarRect(bool vertical) const { return {}; }
    virtual ScrollValues pEditor_GetScrollVertValues() const { return {}; }
    virtual ScrollValues pEditor_GetScrollHorzValues() const { return {}; }
    virtual void pEditor_ScrollEvent(double value, bool vertical) {}
    // The central repaint, for a change the editor cannot see (the caret's visibility).
    virtual void pEditor_Refresh() {}
};
