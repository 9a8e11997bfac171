// What the main window asks of the editor: its events (keys, mouse, paint, size, scroll bars,
// the button rows and a dropped file) and the document commands its engine runs. modEditor
// implements both, so the window calls the editor with no adapter between; window tests record
// the calls with fakes, and the Null classes stand for an editor that is not there.
#pragma once

#include "editor/view/EditorViewLayout.h"
#include "platform/KeyCodes.h"

#include <cstdint>
#include <string_view>

class DrawSurface;
class QRect;
class QString;

// The editor's share of the main window's events.
class EditorInput {
public:
    virtual ~EditorInput() = default;
    // The window's paint handler: the editor paints this part of the view onto surface.
    virtual void pEditor_Paint(DrawSurface& surface, const QRect& area) = 0;
    virtual void pEditor_KeyDown(VirtualKey KeyCode, bool CapsLock, int Shift) = 0;
    // Buttons 1 left, 2 right, 4 middle; Shift is the ShiftBits of the modifiers.
    virtual void pEditor_MouseDown(int Button, int Shift, double X, double Y) = 0;
    virtual void pEditor_MouseMove(int Button, int Shift, double X, double Y) = 0;
    virtual void pEditor_MouseUp(int Button, int Shift, double X, double Y) = 0;
    virtual void pEditor_MouseDblClick() = 0;
    // A press within 250 ms of a double click: the line is selected.
    virtual void pEditor_MouseTripleClick() = 0;
    // A dropped file; an empty Path opens nothing. UpdateFolder makes its folder the folder of
    // the next Open dialog.
    virtual void pEditor_FileOpen(const QString& Path, bool UpdateFolder) = 0;
    // The Run button: Run in local mode, Upload in board mode.
    virtual void pEditor_Run() = 0;
    virtual void pEditor_Undo() = 0;
    virtual void pEditor_Zoom(int Step) = 0;
    // The window's client size; the first call also sets up the document table.
    virtual void pEditor_FormResize(int Width, int Height) = 0;
    // A document tab was clicked: its document becomes the active one.
    virtual void pEditor_FileTabClick(int TabIdx) = 0;
    // The view scroll bars: where they go and what they show, and a new value from one of them.
    virtual ViewScrollBarRect pEditor_GetScrollBarRect(bool Vertical) const = 0;
    virtual ScrollValues pEditor_GetScrollVertValues() const = 0;
    virtual ScrollValues pEditor_GetScrollHorzValues() const = 0;
    virtual void pEditor_ScrollEvent(double Value, bool Vert) = 0;
    // The whole view, for a change the editor cannot see (the caret's visibility).
    virtual void pEditor_Refresh() = 0;
};

// What the main window's message box holds back from the timed save while it stands open.
struct TimedSaveHold {
    // The slot of the document whose "Save Document?" question is open: it is not saved
    // meanwhile, so that "No, Don't save" leaves its file as it was. -1: none.
    int questionSlot = -1;
    // The box shows a message: a failure notice would take its place and withdraw it, so the
    // notice waits until that message is answered or put away.
    bool noticeWaits = false;
    friend bool operator==(const TimedSaveHold&, const TimedSaveHold&) = default;
};

// The document table as the main window's engine uses it: start-up, save prompts, close.
class EditorDocuments {
public:
    virtual ~EditorDocuments() = default;
    // Sets up the table with its first document, "Untitled1.py", and reads the saved health
    // value; a table already set up stays as it is.
    virtual void pEditor_Init() = 0;
    virtual int pEditor_GetDocSlotsFree() const = 0;
    virtual int pEditor_GetModifiedDocCnt() const = 0;
    // The edit count of the active document.
    virtual int pEditor_GetEditCnt() const = 0;
    // The active document's file name, as its tab shows it ("Untitled1.py" before a save).
    virtual QString pEditor_GetFileName() const = 0;
    virtual void pEditor_FileSave(bool SaveAs) = 0;
    virtual void pEditor_DocClose() = 0;
    virtual void pEditor_OpenSample(std::string_view Code, const QString& Name) = 0;
    virtual void pEditor_FileOpenDialog() = 0;
    // The housekeeping tick's share of the timed save; nowMs is a monotonic time.
    virtual void pEditor_TimedSaveTick(std::int64_t nowMs, const TimedSaveHold& hold) = 0;
    // Releases every document, so a main window loaded again starts with a fresh table.
    virtual void pEditor_ReleaseAll() = 0;
};

// No editor: events go nowhere, the view is not painted and has no scroll bars.
class NullEditorInput : public EditorInput {
public:
    void pEditor_Paint(DrawSurface&, const QRect&) override {}
    void pEditor_KeyDown(VirtualKey, bool, int) override {}
    void pEditor_MouseDown(int, int, double, double) override {}
    void pEditor_MouseMove(int, int, double, double) override {}
    void pEditor_MouseUp(int, int, double, double) override {}
    void pEditor_MouseDblClick() override {}
    void pEditor_MouseTripleClick() override {}
    void pEditor_FileOpen(const QString&, bool) override {}
    void pEditor_Run() override {}
    void pEditor_Undo() override {}
    void pEditor_Zoom(int) override {}
    void pEditor_FormResize(int, int) override {}
    void pEditor_FileTabClick(int) override {}
    ViewScrollBarRect pEditor_GetScrollBarRect(bool) const override { return {}; }
    ScrollValues pEditor_GetScrollVertValues() const override { return {}; }
    ScrollValues pEditor_GetScrollHorzValues() const override { return {}; }
    void pEditor_ScrollEvent(double, bool) override {}
    void pEditor_Refresh() override {}
};
