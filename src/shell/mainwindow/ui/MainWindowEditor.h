// The editor's host in the main window: it owns modEditor and answers what the editor asks of
// the window and of the other subsystems (tabs, caption, messages, repaints, dialogs and their
// folders, the recent-files list, the colour schemes, run, sound, effects and tools). The window
// calls modEditor itself, through EditorInput and EditorDocuments.
#pragma once

#include "common/QtTextMeasure.h"
#include "editor/EditorHost.h"
#include "editor/modEditor.h"
#include "editor/syntax/EditorColorSchemes.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtFileDialogs.h"
#include "run/RunHost.h"
#include "shell/mainwindow/DocumentKeys.h"
#include "shell/mainwindow/MainWindowHost.h"
#include "shell/settings/modFileRecents.h"

#include <functional>

class modIniFileQV;
class ScreenEffects;
class ToolsSubsystem;
class UserFolders;
struct SysFolders;

class MainWindowEditor final : public EditorHost,
                               public RunDocument,
                               public DocumentTargets,
                               private EditorColorSchemesHost {
public:
    // folders are the facts of the start-up's data-folder search, read when a dialog first
    // needs a folder. health gets the editor's key events and the reload at its start; null: none.
    // autoComplete is the library the editor looks words up in; null: none.
    MainWindowEditor(modIniFileQV& settings, const SysFolders& folders,
                     const UserFolders& special, HealthEvents* health = nullptr,
                     AutoCompleteHooks* autoComplete = nullptr);

    // The run subsystem's Run command, of the Run button and of F5.
    void attachRun(std::function<void()> run) { m_run = std::move(run); }
    // The sound subsystem: the key tone of a typed key and the sound of a full line.
    void attachSound(std::function<void(int)> keyTone, std::function<void()> asterisk)
    {
        m_keyTone = std::move(keyTone);
        m_asterisk = std::move(asterisk);
    }

    // The screen effects that the editor's stops and Ctrl+D and Ctrl+M reach; null: none.
    void attachEffects(ScreenEffects* effects);
    // The editor tools: find, outline, local clipboards and the auto-complete pop-ups.
    void attachTools(ToolsSubsystem* tools) { m_tools = tools; }

    modEditor& editor() { return m_editor; }
    // The one recent-files list and the colour schemes, for the menu bar.
    modFileRecents& recents() { return m_recents; }
    EditorColorSchemes& colorSchemes() { return m_schemes; }

    // The main window hands itself over before its load and takes itself back (null) at its
    // unload, so nothing calls a window that is gone.
    void attachWindow(EditorWindow* window) { m_window = window ? window : &m_noWindow; }

    // EditorHost
    // The Run button and F5.
    void pEditor_Run() override
    {
        if (m_run)
            m_run();
    }
    void pKeyPressTone(int key) override
    {
        if (m_keyTone)
            m_keyTone(key);
    }
    void playAsterisk() override
    {
        if (m_asterisk)
            m_asterisk();
    }
    void updateView(const QRect& area) override { m_window->updateEditorView(area); }
    // The editor draws its own caret at every height; the window keeps none to resize.
    void pSetFontHeight(int) override {}
    bool caretShown() const override { return m_window->caretShown(); }
    void pViewScrollsUpdate(ScrollUpdates what) override { m_window->pViewScrollsUpdate(what); }
    // The tab tasks also tell which document each slot holds, for the keys of the documents.
    void pFileTabTask(TabTask task, int slot, const QString& text) override;
    void pCaptionSet(const QString& text) override { m_window->pCaptionSet(text); }
    void showEditorContextMenu(bool libInfoWanted) override
    {
        m_window->showEditorContextMenu(libInfoWanted);
    }
    std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                          const QStringList& filters) override;
    std::optional<QString> saveFileDialog(const QString& title, const QString& folder,
                                          const QString& proposedName,
                                          const QStringList& filters) override;
    void pShowStandardMessage(int messageId, const QString& text) override
    {
        m_window->pShowStandardMessage(messageId, text);
    }
    void pShowErrorMessage(const QString& text) override { m_window->pShowErrorMessage(text); }
    void showAlert(const QString& title, const QString& text) override
    {
        m_window->showAlert(title, text);
    }
    QString fitToMessageLine(const QString& text, const QString& tail) const override
    {
        return m_window->fitToMessageLine(text, tail);
    }
    void pPromptToSave(SaveTask task) override { m_window->pPromptToSave(int(task)); }
    QString folderForPurpose(int purpose) override;
    QString recentGet(int index) override;
    void recentAdd(const QString& path) override { m_recents.pRecentAdd(path); }
    void effectStop() override;
    void effectToggleDance() override;
    void effectToggleMoshPit() override;
    void focusMainWindow() override;
    // The editor tools, when attached.
    void pFindShow() override;
    void pFindStatus(const QString& text) override;
    void showOutline() override;
    void clearOutline() override;
    void outlineUpdate(const QString& docName) override;
    void showClipboards() override;
    bool localClipboardSet(int clipboardId, const std::string& text) override;
    std::string localClipboardGet(int clipboardId) override;
    int localClipboardLen(int clipboardId) override;
    void closeAutoCompletePopUps() override;
    void showLibInfoAtCaret() override;

    // DocumentTargets: a document is made active as a click on its tab would.
    DocumentKey activeDocumentKey() const override;
    int slotOf(const DocumentKey& key) const override { return holds(key) ? key.slot : -1; }
    bool withDocument(const DocumentKey& key, const std::function<void()>& action) override;

    // RunDocument: the active document, and the others of a file the run wrote.
    std::string pSaveText() const override;
    void pTakeFilePath(const QString& path) override;
    QString ownFilePath() const override { return m_editor.ownFilePath(m_editor.activeSlot()); }
    bool hasUnsavedEdits() const override { return m_editor.pEditor_GetEditCnt() > 0; }
    QString saveInPlace() override { return m_editor.saveInPlace(m_editor.activeSlot()); }
    void othersOfFileUnsaved(const QString& path) override
    {
        m_editor.othersOfFileUnsaved(m_editor.activeSlot(), path);
    }

private:
    void pEditor_SetCustomColorSchemeEditColors(int KeepColors) override
    {
        m_editor.pEditor_SetCustomColorSchemeEditColors(KeepColors);
    }
    bool holds(const DocumentKey& key) const;
    void activate(int slot);

    const SysFolders& m_folders;
    const UserFolders& m_special;
    QtTextMeasure m_measure;
    QtClipboard m_clipboard;
    QtFileDialogs m_dialogs;
    NullEditorWindow m_noWindow;
    EditorWindow* m_window = &m_noWindow; // never null
    modFileRecents m_recents;
    EditorColorSchemes m_schemes;
    ScreenEffects* m_effects = nullptr;
    modEditor m_editor;
    std::function<void()> m_run;
    std::function<void(int)> m_keyTone;
    std::function<void()> m_asterisk;
    ToolsSubsystem* m_tools = nullptr;
    DocumentKeys m_keys;
};
