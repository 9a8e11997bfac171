// What the editor module asks of the main window and of the other subsystems: tabs, captions,
// messages, the drawing surface, dialogs, recent files, run, sound and tool windows. Everything
// but the surface has a do-nothing default, so a missing subsystem is simply silent.
#pragma once

#include "common/MenuCodes.h"

#include <QFlags>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class DrawSurface;

// The tab tasks of pFileTabTask, with their numbers. The tab is named by its place in the strip.
enum class TabTask : int {
    AddBehind = 0, // a tab added behind the raised one
    Add = 1,       // a tab added and raised
    Remove = 2,
    Text = 3,      // the tab's text set, and the tab raised
    Raise = 4,
    MoveLeft = 5,
    MoveRight = 6,
    SaveMark = 7,  // text "y" shows the unsaved mark, anything else hides it
};

// The bits of pViewScrollsUpdate. The window reads only FromValues: with it the thumbs are placed
// from the editor's values (the view moved); without it they stay where they are and the values
// follow them (the layout changed).
enum class ScrollUpdate : int {
    Vertical = 1,
    Horizontal = 2,
    FromValues = 8,
};
Q_DECLARE_FLAGS(ScrollUpdates, ScrollUpdate)
Q_DECLARE_OPERATORS_FOR_FLAGS(ScrollUpdates)

// The two updates the editor sends: 3 after a new layout, 11 after the view moved.
constexpr ScrollUpdates kScrollsRelaidOut = ScrollUpdate::Vertical | ScrollUpdate::Horizontal;
constexpr ScrollUpdates kScrollsViewMoved = kScrollsRelaidOut | ScrollUpdate::FromValues;

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // The main window's drawing surface for one repaint, or null while there is none; refresh()
    // shows what the repaint composed on it.
    virtual DrawSurface* surface() = 0;
    virtual void refresh() {}
    // Whether the caret is drawn: only while the main window is the foreground window.
    virtual bool caretShown() const { return true; }

    // frmWireDiagram: tabs (text is "y" for a save mark), caption, messages, view.
    virtual void pFileTabTask(TabTask task, int slot, const QString& text) {}
    virtual void pCaptionSet(const QString& text) {}
    // Standard message 1 is "Alert: Open Document Limit".
    virtual void pShowStandardMessage(int messageId, const QString& text) {}
    // The error balloon; an empty text is "This file is open already.".
    virtual void pShowErrorMessage(const QString& text) {}
    // A failure or notice in the program's message box.
    virtual void showAlert(const QString& title, const QString& text) {}
    virtual void pViewScrollsUpdate(ScrollUpdates what) {}
    virtual void pSetFontHeight(int fontHeight) {}
    virtual void pFindShow() {}
    // The result text of a search step for the find window's status line.
    virtual void pFindStatus(const QString& text) {}
    // The editor's context menu at the pointer; libInfoWanted adds "Show Library Info".
    virtual void showEditorContextMenu(bool libInfoWanted) {}
    virtual void pPromptToSave(SaveTask task) {}
    // The keyboard focus back to the main window (after an auto-complete choice).
    virtual void focusMainWindow() {}

    // Dialogs of the document commands. filters holds description and pattern pairs.
    virtual std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                                  const QStringList& filters)
    {
        return std::nullopt;
    }
    // The dialog asks before replacing an existing file.
    virtual std::optional<QString> saveFileDialog(const QString& title, const QString& folder,
                                                  const QString& proposedName,
                                                  const QStringList& filters)
    {
        return std::nullopt;
    }
    // modSysFileFunctions.pFolderForPurpose: 2 for saving, 3 for opening.
    virtual QString folderForPurpose(int purpose) { return {}; }
    virtual QString recentGet(int index) { return {}; }
    virtual void recentAdd(const QString& path) {}

    // Other subsystems.
    virtual void pEditor_Run() {}
    virtual void pKeyPressTone(int key) {}
    // The system asterisk of an insertion a full line refused.
    virtual void playAsterisk() {}
    virtual void closeAutoCompletePopUps() {}
    virtual void showLibInfoAtCaret() {}
    virtual void effectStop() {}
    virtual void effectToggleDance() {}
    virtual void effectToggleMoshPit() {}
    virtual void showOutline() {}
    virtual void clearOutline() {}
    virtual void outlineUpdate(const QString& docName) {}
    virtual void showClipboards() {}
    virtual bool localClipboardSet(int clipboardId, const std::string& text) { return false; }
    virtual std::string localClipboardGet(int clipboardId) { return {}; }
    virtual int localClipboardLen(int clipboardId) { return 0; }
};

// "Python File (*.py)", "*.py", "Text File (*.txt)", "*.txt", "All Files (*.*)", "*.*".
QStringList documentDialogFilters();
