// What the editor module asks of the main window and of the other subsystems: tabs, captions,
// messages, the drawing surface, dialogs, recent files, run, sound and tool windows. Everything
// but the surface has a do-nothing default, so a missing subsystem is simply silent.
#pragma once

#include "common/MenuCodes.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class DrawSurface;

class EditorHost {
public:
    // The tab tasks of pFileTabTask.
    enum TabTask { TabAdd = 1, TabRemove = 2, TabText = 3, TabRaise = 4, TabSaveMark = 7 };

    virtual ~EditorHost() = default;

    // The main window's drawing surface for one repaint, or null while there is none; refresh()
    // shows what the repaint composed on it.
    virtual DrawSurface* surface() = 0;
    virtual void refresh() {}
    // Whether the caret is drawn: only while the main window is the foreground window.
    virtual bool caretShown() const { return true; }

    // frmWireDiagram: tabs (text is "y" for a save mark), caption, messages, view.
    virtual void pFileTabTask(int task, int slot, const QString& text) {}
    virtual void pCaptionSet(const QString& text) {}
    // Standard message 1 is "Alert: Open Document Limit".
    virtual void pShowStandardMessage(int messageId, const QString& text) {}
    // The error balloon; an empty text is "This file is open already.".
    virtual void pShowErrorMessage(const QString& text) {}
    // A failure or notice in the program's message box.
    virtual void showAlert(const QString& title, const QString& text) {}
    virtual void pViewScrollsUpdate(int what) {}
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
