// What the menu commands reach: the document commands, the main window and the tool services.
#pragma once

#include "shell/MenuCodes.h"

#include <QRect>
#include <QString>

class RunMainWindow;

// The editor engine's document commands as the menus call them; the document table implements
// them for the active document. The owner window of their dialogs is the main window.
class EditorCommands {
public:
    virtual ~EditorCommands() = default;
    virtual void pEditor_FileNew() = 0;
    virtual void pEditor_FileSave(bool saveAs) = 0;
    virtual void pEditor_FileOpenRecent(int index) = 0;
    // Makes the document of tab tabIdx the active one.
    virtual void pEditor_FileTabClick(int tabIdx) = 0;
    // 9 copies the selection to the system clipboard, 10 pastes from it.
    virtual void pEditor_MenuCopyPaste(int command) = 0;
    virtual void pEditor_Undo() = 0;
    // 1 larger, -1 smaller, 0 back to the normal size.
    virtual void pEditor_Zoom(int step) = 0;
    // The active document's path with its name; empty for a document never saved.
    virtual QString pEditor_GetFilePathWName() const = 0;
    // Whether a menu item applies now (a selection, clipboard text...).
    virtual bool pEditor_MenuItemEnabled(PopUpItemId item) const = 0;
    // The Color Scheme menu's choice: built-in entries first, defined custom ones from firstCustom.
    virtual void pEditor_ColorSchemeMenu(int menuIndex, int firstCustomIndex) = 0;
    // The editor context menu's choice.
    virtual void pEditor_PopUpMenuEvent(int context, PopUpItemId command) = 0;
};

// The main window's own parts that commands use. Positions are pixels relative to the main window.
class MainWindowCommands {
public:
    virtual ~MainWindowCommands() = default;
    // The save prompt: asks about unsaved edits when needed, then carries the task out.
    virtual void pPromptToSave(SaveTask task) = 0;
    // Hides the menu-bar window; every menu command ends with it.
    virtual void hideMenuWindow() = 0;
    // pMenuHide: closes the menu-bar window when the main window had opened it.
    virtual void pMenuHide() = 0;
    // The main window's rectangle on the screen; the terminal docks at its right edge and top.
    virtual QRect windowRect() const = 0;
    virtual void showPreferences(int left, int top) = 0;
    // Color -1 opens the picker without a colour to edit.
    virtual void showColorPicker(int posX, int posY, bool alignToRight, int color) = 0;
    virtual void showEditorDiagnostics() = 0;
    virtual void showHelp() = 0;
    virtual void showAbout() = 0;
    virtual void showGeneralDiagnostics() = 0;
    virtual void tabMoveLeft(int tabIdx) = 0;
    virtual void tabMoveRight(int tabIdx) = 0;
};

// Services of program run, terminal and board connection. Each does nothing until its window
// exists.
class RunServices {
public:
    virtual ~RunServices() = default;
    // The main window hands itself over at its load and takes itself back (null) at its unload.
    virtual void attachMainWindow(RunMainWindow* window) {}
    // frmCompilerSearch.pShow, at the owner's top-left plus (left, top).
    virtual void showCompilerSearch(int left, int top) {}
    // frmTerminal.pShow; the terminal places itself by its own docking setting.
    virtual void showTerminal(int left, int top) {}
    // modComm.pSerialTermShow: the serial monitor.
    virtual void showSerialMonitor() {}
    // modShell.pCmdWindowOpen: a terminal emulator window.
    virtual void openCommandWindow() {}
    // frmSystem.pShow: the process list, or the list of top-level windows.
    virtual void showSystemList(bool processes) {}
};

// Services of the editor tools.
class ToolServices {
public:
    virtual ~ToolServices() = default;
    virtual void showFileExplorer() {}
    virtual void showFind(int posX, int posY, bool alignToRight, bool modal) {}
    virtual void showClipboards() {}
    virtual void showOutline() {}
    // frmColorSchemeProps.pShow: the custom colour-scheme editor.
    virtual void showColorSchemeProps(int x, int y, bool noDock) {}
    // The title of built-in sample n, as the Open Sample menu shows it.
    virtual QString sampleTitle(int n) const { return {}; }
};

// Services of sound and screen effects.
class EffectServices {
public:
    virtual ~EffectServices() = default;
    virtual void showAiAssistant(int posX, int posY, bool alignToRight, bool modal) {}
    // modWoSound.pSoundGenShow: the sound diagnostics view.
    virtual void showSoundDiagnostics() {}
    virtual void showSoundProps(int posX, int posY, bool alignToRight, bool modal) {}
    // modEditor.pEditor_EffectMenu: 0 Dance, 1 Mosh Pit, 2 Bouncy House, 3 Digital Rain,
    // 4 Swiss Cheeze, 5 stops every effect.
    virtual void effectMenu(int item) {}
    // modEditor.pEditor_ColorShiftSet.
    virtual void colorShiftSet(bool on) {}
    virtual void showDucky(int posX, int posY) {}
    virtual void showHealthItems(int posX, int posY, bool alignToRight, bool modal) {}
};

// The main window's command entry, as the menu bar calls it.
class MenuEvents {
public:
    virtual ~MenuEvents() = default;
    virtual void pMenuEvents(int menuEnum, int subMenuIdx) = 0;
};

// The answer of a context menu to the window that opened it.
class PopUpMenuReturn {
public:
    virtual ~PopUpMenuReturn() = default;
    virtual void pPopUpMenuReturn(PopUpMenuKind menuType, PopUpItemId menuItem, int objectIdx) = 0;
};

