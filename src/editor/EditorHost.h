// What the editor module asks of the main window and of the other subsystems: tabs, captions,
// messages, repaints, dialogs, recent files, run, sound and tool windows. The main window
// implements all of it; NullEditorHost is the host of no window, and the base of test hosts.
#pragma once

#include "common/MenuCodes.h"

#include <QFlags>
#include <QRect>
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

    // Asks the main window to repaint this part of its client area; its paint handler then asks
    // modEditor to paint it (pEditor_Paint). Requests before a paint are merged by the window.
    virtual void updateView(const QRect& area) = 0;
    // Whether the caret is drawn: only while the main window is the foreground window.
    virtual bool caretShown() const = 0;

    // frmWireDiagram: tabs (text is "y" for a save mark), caption, messages, view.
    virtual void pFileTabTask(TabTask task, int slot, const QString& text) = 0;
    virtual void pCaptionSet(const QString& text) = 0;
    // Standard message 1 is "Alert: Open Document Limit".
    virtual void pShowStandardMessage(int messageId, const QString& text) = 0;
    // The error balloon; an empty text is "This file is open already.".
    virtual void pShowErrorMessage(const QString& text) = 0;
    // A failure or notice in the program's message box.
    virtual void showAlert(const QString& title, const QString& text) = 0;
    // text shortened in its middle so that it and tail after it fit one line of the message
    // box's text; text that fits comes back as it is, and tail is always whole.
    virtual QString fitToMessageLine(const QString& text, const QString& tail) const = 0;
    virtual void pViewScrollsUpdate(ScrollUpdates what) = 0;
    virtual void pSetFontHeight(int fontHeight) = 0;
    virtual void pFindShow() = 0;
    // The result text of a search step for the find window's status line.
    virtual void pFindStatus(const QString& text) = 0;
    // The editor's context menu at the pointer; libInfoWanted adds "Show Library Info".
    virtual void showEditorContextMenu(bool libInfoWanted) = 0;
    virtual void pPromptToSave(SaveTask task) = 0;
    // The keyboard focus back to the main window (after an auto-complete choice).
    virtual void focusMainWindow() = 0;

    // Dialogs of the document commands. filters holds description and pattern pairs.
    virtual std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                                  const QStringList& filters) = 0;
    // The dialog asks before replacing an existing file.
    virtual std::optional<QString> saveFileDialog(const QString& title, const QString& folder,
                                                  const QString& proposedName,
                                                  const QStringList& filters) = 0;
    // modSysFileFunctions.pFolderForPurpose: 2 for saving, 3 for opening.
    virtual QString folderForPurpose(int purpose) = 0;
    virtual QString recentGet(int index) = 0;
    virtual void recentAdd(const QString& path) = 0;

    // Other subsystems.
    virtual void pEditor_Run() = 0;
    virtual void pKeyPressTone(int key) = 0;
    // The system asterisk of an insertion a full line refused.
    virtual void playAsterisk() = 0;
    virtual void closeAutoCompletePopUps() = 0;
    virtual void showLibInfoAtCaret() = 0;
    virtual void effectStop() = 0;
    virtual void effectToggleDance() = 0;
    virtual void effectToggleMoshPit() = 0;
    virtual void showOutline() = 0;
    virtual void clearOutline() = 0;
    virtual void outlineUpdate(const QString& docName) = 0;
    virtual void showClipboards() = 0;
    virtual bool localClipboardSet(int clipboardId, const std::string& text) = 0;
    virtual std::string localClipboardGet(int clipboardId) = 0;
    virtual int localClipboardLen(int clipboardId) = 0;
};

// The host of a document table that no window shows, and the base of test hosts: every request
// is dropped, every dialog cancelled, every question answered with nothing.
class NullEditorHost : public EditorHost {
public:
    void updateView(const QRect&) override {}
    bool caretShown() const override { return true; }
    void pFileTabTask(TabTask, int, const QString&) override {}
    void pCaptionSet(const QString&) override {}
    void pShowStandardMessage(int, const QString&) override {}
    void pShowErrorMessage(const QString&) override {}
    void showAlert(const QString&, const QString&) override {}
    QString fitToMessageLine(const QString& text, const QString& tail) const override
    {
        return text + tail;
    }
    void pViewScrollsUpdate(ScrollUpdates) override {}
    void pSetFontHeight(int) override {}
    void pFindShow() override {}
    void pFindStatus(const QString&) override {}
    void showEditorContextMenu(bool) override {}
    void pPromptToSave(SaveTask) override {}
    void focusMainWindow() override {}
    std::optional<QString> openFileDialog(const QString&, const QString&,
                                          const QStringList&) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFileDialog(const QString&, const QString&, const QString&,
                                          const QStringList&) override
    {
        return std::nullopt;
    }
    QString folderForPurpose(int) override { return {}; }
    QString recentGet(int) override { return {}; }
    void recentAdd(const QString&) override {}
    void pEditor_Run() override {}
    void pKeyPressTone(int) override {}
    void playAsterisk() override {}
    void closeAutoCompletePopUps() override {}
    void showLibInfoAtCaret() override {}
    void effectStop() override {}
    void effectToggleDance() override {}
    void effectToggleMoshPit() override {}
    void showOutline() override {}
    void clearOutline() override {}
    void outlineUpdate(const QString&) override {}
    void showClipboards() override {}
    bool localClipboardSet(int, const std::string&) override { return false; }
    std::string localClipboardGet(int) override { return {}; }
    int localClipboardLen(int) override { return 0; }
};

// "Python File (*.py)", "*.py", "Text File (*.txt)", "*.txt", "All Files (*.*)", "*.*".
QStringList documentDialogFilters();
