// modEditor: the document table and its commands, the editor view (layout, central repaint,
// gutter, ruler, status strip, zoom) and the routing of keys, mouse and commands to the active
// document. One object, owned by the main window's editor host (MainWindowEditor, which
// implements EditorHost); the main window calls it straight through EditorInput and
// EditorDocuments.
//
// The main window wires it so: its load calls pEditor_Init, which creates "Untitled1.py", and
// pEditor_FormResize(client width, height); resizes call it again. A change asks the window to
// repaint the part of the view it touched (EditorHost::updateView); the window's paint handler
// hands its surface and the area to pEditor_Paint. Key presses go to pEditor_KeyDown with the
// codes of translateKeyPress (platform/KeyCodes.h); mouse events to pEditor_Mouse*; the menus reach
// it through EditorCommands; the Color Scheme menu calls pEditor_ColorSchemeMenu, and the
// colour-scheme editor's host call is pEditor_SetCustomColorSchemeEditColors.
// The unload calls pEditor_ReleaseAll.
#pragma once

#include "editor/DocumentFileIO.h"
#include "editor/EditorBox.h"
#include "editor/EditorDiagSink.h"
#include "editor/EditorHost.h"
#include "editor/EditorInput.h"
#include "editor/TimedSaveSchedule.h"
#include "editor/view/EditorPainter.h"
#include "editor/view/EditorViewLayout.h"
#include "platform/KeyCodes.h"

#include <QRect>
#include <array>
#include <memory>
#include <vector>

struct AppSettings;
class Clipboard;
class EditorColorSchemes;
class TextMeasure;

class modEditor final : public EditorNotices,
                        public EditorInput,
                        public EditorDocuments,
                        private EditorSound {
public:
    static constexpr int kSlotMax = 15;    // slots 0..14
    static constexpr int kTabPlaces = 10;  // documents the tab strip can show
    static constexpr int kCaptionMax = 50; // characters of a shortened caption

    // Actions of DocAddDelete.
    enum DocAction { NewDoc = 0, FileNewCmd = 1, OpenFile = 2, OpenSample = 3, CloseDoc = 5 };

    // health and autoComplete may be null (no health value, no auto-complete); without colour
    // schemes the documents are drawn in "Dark Mode".
    modEditor(AppSettings& settings, const TextMeasure& measure, Clipboard& clipboard,
              EditorHost& host, HealthEvents* health = nullptr,
              AutoCompleteHooks* autoComplete = nullptr, EditorColorSchemes* schemes = nullptr);
    ~modEditor() override;

    // The screen effects the drawing asks in each pass; null: the text stands still.
    void attachEffects(EditorEffects* effects) { m_effects = effects; }

    // Initialisation and release (modEditorDocs.cpp).
    void pEditor_Init() override;
    // Releases every document and clears the table, so a main window loaded again starts with a
    // fresh "Untitled1.py".
    void pEditor_ReleaseAll() override;

    // The slot manager and the Untitled names.
    int DocAddDelete(int Slot, const QString& Path, int Action);
    QString pEditor_NewDocName(const QString& Name, bool Reset);

    // File commands.
    void pEditor_FileNew();
    void pEditor_FileOpenDialog() override;
    void pEditor_FileOpenRecent(int Index);
    void pEditor_FileOpen(const QString& Path, bool UpdateFolder) override;
    void pEditor_OpenSample(std::string_view Code, const QString& Name) override;
    void pEditor_FileSave(bool SaveAs) override;
    void pEditor_DocClose() override;
    // Once every period of [Auto Save] TimedSave, each document that has a file and unsaved
    // edits is saved in place, but for the one hold asks about; a failure is told once the
    // message box is free (modEditorTimedSave.cpp).
    void pEditor_TimedSaveTick(std::int64_t nowMs, const TimedSaveHold& hold) override;
    TimedSaveSchedule& timedSaveSchedule() { return m_timedSave; }
    void pEditor_FileTabClick(int TabIdx) override;
    void pEditor_CaptionSet(const QString& Text, bool NoShorten);

    // Accessors.
    QString pEditor_GetFileName() const override;
    QString pEditor_GetFilePathWName() const;
    int pEditor_GetEditCnt() const override;
    int pEditor_GetDocSlotsFree() const override;
    int pEditor_GetModifiedDocCnt() const override;
    int pEditor_GetOpenCntOfPath(const QString& Path) const;
    // The slots of the open documents whose file is the one at path, by whatever name.
    std::vector<int> documentsOfFile(const QString& path) const;
    // The file a document was opened from or saved to; empty for an untitled document or a
    // sample, which have none of their own.
    QString ownFilePath(int slot) const;
    // Saves a document over its own file as Save does, but without a dialog or a message box.
    // Empty when written; else why not, for the user.
    QString saveInPlace(int slot);
    // path has just been written with the text of the document in slot writer: every other open
    // document of that file, by whatever name, no longer matches it and turns unsaved. Every
    // write of the program to a file ends here, its saves as well as a Run's copy.
    void othersOfFileUnsaved(int writer, const QString& path);
    bool pEditor_MenuItemEnabled(PopUpItemId ItemId) const;
    // The most documents open at once: [General] DocNumMax within 3..15, and never more than the
    // tab strip can show.
    int docNumMax() const;
    int docCount() const { return mlngEditDocCnt; }
    int activeSlot() const { return mlngEditDocActive; }
    QString fileFolder() const { return mstrFileFolder; }
    // The document in a slot; null for a slot that holds none.
    clsEditorBox* document(int slot);
    const clsEditorBox* document(int slot) const
    {
        return const_cast<modEditor*>(this)->document(slot);
    }
    const clsEditorBox* activeDocument() const;

    // The main window puts its system caret here; the editor draws its own, so both are 0.
    void pEditor_GetViewOffset(int& X, int& Y) const { X = Y = 0; }
    // Settings are read in place from AppSettings, so there is no working copy to take.
    void pEditor_SettingsCopy() {}
    void pEditor_TimerSec() {}
    void pEditor_SetDiagMode(int Mode) { EditorDiagMode = Mode; }
    int editorDiagMode() const { return EditorDiagMode; }
    // The Editor Diagnostics window the documents send their dumps to; null sends nothing.
    void pEditor_SetDiagSink(EditorDiagSink* sink) { m_diagSink = sink; }
    int pEditor_DiagMode() const override
    {
        return m_diagSink && m_diagSink->diagShown() ? EditorDiagMode : -1;
    }
    void pEditor_DiagUpdate(const std::string& text) override
    {
        if (m_diagSink)
            m_diagSink->pUpdate(text);
    }
    // The byte count of local clipboard 1..3 as decimal text.
    QString pEditor_LocalClipboardLen(int ClipboardId) const
    {
        return QString::number(m_host.localClipboardLen(ClipboardId));
    }

    // The view (modEditorView.cpp).
    void pEditor_FormResize(int Width, int Height) override;
    void pEditor_Layout();
    // A document changed: the window is asked to repaint what differs from what it was last asked
    // to show (the edited lines, the caret's rows and the status strip; the whole view when it
    // scrolled, another document became active or a selection is involved).
    void pEditor_Redraw() override;
    // The whole view, for a change the documents do not see (zoom, size, colours, the caret's
    // visibility, an effect's step).
    void pEditor_Refresh() override;
    // The window's paint handler: paints the part area of the view onto surface. Nothing else
    // draws the view.
    void pEditor_Paint(DrawSurface& surface, const QRect& area) override;
    void pEditor_ZoomSet(int Step, bool Init);
    void pEditor_Zoom(int Step) override { pEditor_ZoomSet(Step, false); }
    void pEditor_ViewChanged(bool Relayout) override;
    void pEditor_StatusValuesSet(int Slot, int CaretColumn, int CaretLine, int TopLine,
                                 int LineCnt, int RowsPerPage, int CharCnt) override;
    // The active document's scroll bar numbers; all 0 without one.
    ScrollValues pEditor_GetScrollVertValues() const override;
    ScrollValues pEditor_GetScrollHorzValues() const override;
    ViewScrollBarRect pEditor_GetScrollBarRect(bool Vertical) const override;
    // Left 0, top 0, right the longest line, bottom the line count.
    QRect pEditor_GetContentRect() const;
    // The live colours of the colour scheme, for every document; then a repaint.
    void pEditor_SetColors(const EditorColors& colors);
    // A Scheme of 0 or more becomes [Editor] ColorScheme (and its section is saved); then the
    // colours of [Editor] ColorScheme are loaded for the documents. Every document shares the
    // live colours, so DocSlot does not narrow it. No repaint.
    void pEditor_SetColorScheme(int DocSlot, int Scheme);
    // 0 reloads the colours of [Editor] ColorScheme first; any other value keeps the live
    // colours the colour-scheme editor set. Then a repaint.
    void pEditor_SetCustomColorSchemeEditColors(int KeepColors);
    // The Color Scheme menu's choice: entries 0 to 4 are the built-in schemes, the defined custom
    // schemes follow from FirstCustomIndex on (0 when none is defined). Then a repaint.
    void pEditor_ColorSchemeMenu(int MenuIndex, int FirstCustomIndex);
    const EditorColors& colors() const { return m_colors; }
    const EditorViewLayout& layout() const { return m_layout; }
    int zoomIdx() const { return m_zoomIdx; }
    QString zoomLabel() const;
    // The status strip's first text: "Col:00  Line:001".
    QString statusCaretText() const;
    // The strip's five texts in order, and where each is drawn.
    QStringList statusTexts() const;
    std::vector<int> statusPlaces(const QStringList& texts) const;
    int statusTextWidth(const QString& text) const;

    // Input routing (modEditorInput.cpp).
    void pEditor_KeyDown(VirtualKey KeyCode, bool CapsLock, int Shift) override;
    void pEditor_KeyCtrl(VirtualKey KeyCode, bool ShiftHeld);
    void pEditor_KeyFunction(int FKey, bool ShiftHeld);
    void pEditor_KeySound(VirtualKey Key, bool CtrlHeld);
    void pEditor_MouseDown(int Button, int Shift, double X, double Y) override;
    void pEditor_MouseMove(int Button, int Shift, double X, double Y) override;
    void pEditor_MouseUp(int Button, int Shift, double X, double Y) override;
    void pEditor_MouseDblClick() override;
    void pEditor_MouseTripleClick() override;
    void pEditor_ScrollEvent(double Value, bool Vert) override;
    void pEditor_ClipboardCopyCut(int ClipboardId, bool Cut);
    void pEditor_ClipboardPaste(int ClipboardId);
    void pEditor_MenuCopyPaste(int Cmd);
    void pEditor_Undo() override;
    // The Run command of F5 and the Run button; the run subsystem behind the host runs or
    // uploads the active document.
    void pEditor_Run() override { m_host.pEditor_Run(); }
    void pEditor_PopUpMenuEvent(int Context, PopUpItemId Command);
    void pEditor_InsertText(std::string_view Text);
    void pEditor_OutlineGoToLine(const QString& ItemText);
    int pEditor_GetOutlineItemNum();
    std::string pEditor_GetOutlineItem(int Index);

    // Searching: the find window's calls. Mode 0 starts a new search on the active document,
    // 1 is Find Next, 2 Find Previous; other values do nothing.
    void pEditor_Find(int Mode);
    std::string pEditor_GetSelectedText() const;
    int pEditor_FindHistoryReset() { return m_findState.historyReset(); }
    QString pEditor_FindHistoryPrev() { return m_findState.historyPrev(); }
    int pEditor_FindHistoryAddWord(const QString& Word)
    {
        return m_findState.historyAddWord(Word);
    }
    // The search text, options and history the find window writes and the documents search by.
    EditorFindState& findState() { return m_findState; }

    // What a document tells the module (EditorNotices).
    void pEditor_TabNeedToSave(int slot, bool needToSave) override;
    // Also sent once a new, opened or sample document holds its text: it is the active one then
    // as much as after a tab click, and the outline lists the active document.
    void pEditor_OutlineUpdate(const QString& fileName) override;
    bool pEditor_LocalClipboardSet(int clipboardId, const std::string& text) override;
    std::string pEditor_LocalClipboardGet(int clipboardId) override;
    void pEditor_FindStatus(const QString& text) override { m_host.pFindStatus(text); }
    void setCaretPos(int x, int y) override;
    void showEditorContextMenu(bool libInfoWanted) override
    {
        m_host.showEditorContextMenu(libInfoWanted);
    }

private:
    void pPlayAsterisk() override { m_host.playAsterisk(); }
    clsEditorBox* active();
    std::unique_ptr<clsEditorBox> makeDocument();
    int takeSlot(bool& isNew);
    void closeSlot(int Slot);
    bool openIsRefused(const QString& Path);
    bool sameFile(const QString& a, const QString& b) const;
    // The one write of a document to a file: true when written, and then the file's other
    // documents turn unsaved. The reason of a failure is in m_files.
    bool writeDocument(int slot, const QString& path);
    bool saveTo(int slot, const QString& path);
    void timedSaveDocuments(int questionSlot);
    void tellTimedSaveFailures();
    QString timedSaveNotice(const QList<std::pair<QString, QString>>& failures) const;
    QString saveAsPath();
    void tellDroppedBytes(const clsEditorBox& doc, const QString& path);
    // "3 bytes that the editor cannot hold were left out of": the start of the message that
    // tells what a file or a paste lost, with unit in the singular.
    static QString leftOutOf(int count, const char* unit);
    void requestRows(int firstLine, int lastLine);
    bool rowsWanted(int y, int height) const { return m_paintArea.intersects(QRect(0, y, m_layout.clientWidth, height)); }
    void drawRuler(DrawSurface& surface);
    void drawGutter(DrawSurface& surface);
    void drawStatusBar(DrawSurface& surface);
    void drawCaret(DrawSurface& surface);

    AppSettings& m_settings;
    const TextMeasure& m_measure;
    Clipboard& m_clipboard;
    EditorHost& m_host;
    EditorEffects* m_effects = nullptr;
    EditorColorSchemes* m_schemes;
    DocumentFileIO m_files;
    EditorServices m_services;

    // EditorDocTable.
    std::vector<std::unique_ptr<clsEditorBox>> mclsEditBox; // grows one slot at a time
    std::array<bool, kSlotMax> mblnEditDocUsed{};
    int mlngEditDocCnt = 0;
    int mlngEditDocActive = 0;
    // The slot whose document pInit is setting up: its save mark waits until its tab exists.
    int m_slotBeingMade = -1;
    // UntitledNames.
    QString m_baseName = QStringLiteral("Untitled");
    QString m_extension = QStringLiteral("py");
    std::array<bool, kSlotMax> m_numberUsed{};

    QString mstrCurFilePathWName;
    QString mstrCurFileName;
    QString mstrFileFolder; // the folder of the last opened or saved file, "/" at its end
    bool mblnEditorInitDone = false;
    int EditorDiagMode = 0; // the Editor Diagnostics dump: 0 text, 1 colours, 2 both
    EditorFindState m_findState; // shared by every document: one search for the whole run
    EditorDiagSink* m_diagSink = nullptr;
    TimedSaveSchedule m_timedSave;
    // Failures of the timed save not told yet, because the message box was showing something.
    struct UntoldFailure {
        int slot = 0;
        QString name;   // the file name when the save failed
        QString reason; // the system's reason
    };
    std::vector<UntoldFailure> m_untoldFailures;

    // EditorViewState.
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    int m_zoomIdx = 0;
    EditorViewLayout m_layout;
    // What the window was last asked to show of the active document, to find what a change
    // touched.
    struct ShownState {
        const clsEditorBox* doc = nullptr;
        int top = -1, left = -1, lines = -1, caretLine = -1, caretColumn = -1;
        bool selection = false;
        EditorViewLayout layout;
    };
    ShownState m_shown;
    QRect m_paintArea; // the area of the paint under way
    // The status strip font's character widths, -1 until measured.
    mutable std::array<int, 128> m_statusCharWidths = [] {
        std::array<int, 128> widths{};
        widths.fill(-1);
        return widths;
    }();
    EditorColors m_colors = BuiltInSchemes::kColors[0];
    int m_caretX = 0;
    int m_caretY = 0;
};
