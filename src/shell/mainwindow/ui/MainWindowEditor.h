// The editor's document table as the main window sees it: it turns the window's document calls
// and events into modEditor's, and gives modEditor the window's drawing, tabs, messages and
// dialogs, the recent-files list, the dialog folders and the colour schemes.
#pragma once

#include "common/QtTextMeasure.h"
#include "editor/EditorHost.h"
#include "editor/modEditor.h"
#include "editor/syntax/EditorColorSchemes.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtFileDialogs.h"
#include "run/RunHost.h"
#include "shell/mainwindow/MainWindowHost.h"
#include "shell/settings/modFileRecents.h"

#include <functional>

class modIniFileQV;
class ScreenEffects;
class ToolsSubsystem;
class UserFolders;
struct SysFolders;

class MainWindowEditor final : public DocumentHost,
                               public EditorInput,
                               public EditorHost,
                               public RunDocument,
                               private EditorColorSchemesHost {
public:
    // folders are the facts of the start-up's data-folder search, read when a dialog first
    // needs a folder. health gets the editor's key events and the reload at its start; null: none.
    // autoComplete is the library the editor looks words up in; null: none.
    MainWindowEditor(modIniFileQV& settings, const SysFolders& folders,
                     const UserFolders& special, HealthEvents* health = nullptr,
                     AutoCompleteHooks* autoComplete = nullptr);

    // The run subsystem: the Run command (button and F5) and its share of the housekeeping tick.
    void attachRun(std::function<void()> run, std::function<void()> evalTick)
    {
        m_run = std::move(run);
        m_evalTick = std::move(evalTick);
    }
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
    // The Color Scheme menu's choice (modEditor.pEditor_ColorSchemeMenu).
    void pEditor_ColorSchemeMenu(int menuIndex, int firstCustomIndex)
    {
        m_editor.pEditor_ColorSchemeMenu(menuIndex, firstCustomIndex);
    }

    // DocumentHost
    void pEditor_Init() override;
    int pEditor_GetDocSlotsFree() const override { return m_editor.pEditor_GetDocSlotsFree(); }
    int pEditor_GetModifiedDocCnt() const override
    {
        return m_editor.pEditor_GetModifiedDocCnt();
    }
    int pEditor_GetEditCnt() const override { return m_editor.pEditor_GetEditCnt(); }
    void pEditor_FileSave(bool saveAs) override { m_editor.pEditor_FileSave(saveAs); }
    void pEditor_DocClose() override { m_editor.pEditor_DocClose(); }
    void pEditor_OpenSample(const std::string& text, const QString& name) override
    {
        m_editor.pEditor_OpenSample(text, name);
    }
    void pEditor_FileOpenDialog() override { m_editor.pEditor_FileOpenDialog(); }
    void pEditor_EvalTick() override
    {
        if (m_evalTick)
            m_evalTick();
    }
    void pEditor_ReleaseAll() override { m_editor.pEditor_ReleaseAll(); }

    // EditorInput
    void attachWindow(EditorWindow* window) override;
    void pEditor_Paint(DrawSurface& surface, const QRect& area) override
    {
        m_editor.pEditor_Paint(surface, area);
    }
    void pEditor_KeyDown(VirtualKey keyCode, bool capsLock, int shift) override
    {
        m_editor.pEditor_KeyDown(keyCode, capsLock, shift);
    }
    void pEditor_MouseDown(int button, int shift, double x, double y) override
    {
        m_editor.pEditor_MouseDown(button, shift, x, y);
    }
    void pEditor_MouseMove(int button, int shift, double x, double y) override
    {
        m_editor.pEditor_MouseMove(button, shift, x, y);
    }
    void pEditor_MouseUp(int button, int shift, double x, double y) override
    {
        m_editor.pEditor_MouseUp(button, shift, x, y);
    }
    void pEditor_MouseDblClick() override { m_editor.pEditor_MouseDblClick(); }
    void pEditor_MouseTripleClick() override { m_editor.pEditor_MouseTripleClick(); }
    void pEditor_FileOpen(const QString& name, int mode) override;
    void pEditor_Undo() override { m_editor.pEditor_Undo(); }
    // The Run button (EditorInput) and F5 (EditorHost).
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
    void pEditor_Zoom(int step) override { m_editor.pEditor_Zoom(step); }
    void pEditor_FormResize(int width, int height, bool init, bool live, bool done) override;
    void pEditor_FileTabClick(int tabIdx) override { m_editor.pEditor_FileTabClick(tabIdx); }
    ViewScrollBarRect pEditor_GetScrollBarRect(bool vertical) const override
    {
        return m_editor.pEditor_GetScrollBarRect(vertical);
    }
    ScrollValues pEditor_GetScrollVertValues() const override
    {
        return m_editor.pEditor_GetScrollVertValues();
    }
    ScrollValues pEditor_GetScrollHorzValues() const override
    {
        return m_editor.pEditor_GetScrollHorzValues();
    }
    void pEditor_ScrollEvent(double value, bool vertical) override
    {
        m_editor.pEditor_ScrollEvent(value, vertical);
    }
    void pEditor_Refresh() override { m_editor.pEditor_Refresh(); }

    // EditorHost
    void updateView(const QRect& area) override
    {
        if (m_window)
            m_window->updateEditorView(area);
    }
    // The editor draws its own caret at every height; the window keeps none to resize.
    void pSetFontHeight(int) override {}
    bool caretShown() const override { return m_window && m_window->caretShown(); }
    void pViewScrollsUpdate(ScrollUpdates what) override
    {
        if (m_window)
            m_window->pViewScrollsUpdate(what);
    }
    void pFileTabTask(TabTask task, int slot, const QString& text) override;
    void pCaptionSet(const QString& text) override;
    void showEditorContextMenu(bool libInfoWanted) override
    {
        if (m_window)
            m_window->showEditorContextMenu(libInfoWanted);
    }
    std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                          const QStringList& filters) override;
    std::optional<QString> saveFileDialog(const QString& title, const QString& folder,
                                          const QString& proposedName,
                                          const QStringList& filters) override;
    void pShowStandardMessage(int messageId, const QString& text) override;
    void pShowErrorMessage(const QString& text) override;
    void showAlert(const QString& title, const QString& text) override;
    void pPromptToSave(SaveTask task) override;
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

    // RunDocument: the active document.
    std::string pSaveText() const override;
    void pTakeFilePath(const QString& path) override;

private:
    void pEditor_SetCustomColorSchemeEditColors(int KeepColors) override
    {
        m_editor.pEditor_SetCustomColorSchemeEditColors(KeepColors);
    }

    const SysFolders& m_folders;
    const UserFolders& m_special;
    QtTextMeasure m_measure;
    QtClipboard m_clipboard;
    QtFileDialogs m_dialogs;
    EditorWindow* m_window = nullptr;
    modFileRecents m_recents;
    EditorColorSchemes m_schemes;
    HealthEvents* m_health = nullptr;
    ScreenEffects* m_effects = nullptr;
    modEditor m_editor;
    std::function<void()> m_run;
    std::function<void()> m_evalTick;
    std::function<void(int)> m_keyTone;
    std::function<void()> m_asterisk;
    ToolsSubsystem* m_tools = nullptr;
};
