// What the menu commands reach: the document commands and the main window, declared here, and
// the services of run, tools and effects, each declared by the subsystem that offers them.
#pragma once

#include "common/MenuCodes.h"
#include "common/PopUpMenuReturn.h"
#include "effects/EffectServices.h"
#include "run/RunServices.h"
#include "tools/ToolServices.h"

#include <QRect>
#include <QString>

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

// The main window's command entry, as the menu bar calls it.
class MenuEvents {
public:
    virtual ~MenuEvents() = default;
    virtual void pMenuEvents(int menuEnum, int subMenuIdx) = 0;
};
