// The editor of one document: its gap buffer, caret and selection, key and mouse commands, undo
// ring and outline, driven by key codes, pixel positions and bytes.
#pragma once

#include "editor/EditorServices.h"
#include "editor/buffer/BufferText.h"
#include "editor/buffer/GapBuffer.h"
#include "editor/find/EditorFindState.h"
#include "editor/outline/EditorOutline.h"
#include "editor/syntax/SyntaxColorTracker.h"
#include "editor/undo/EditorUndoRing.h"
#include "editor/view/EditorViewLayout.h"
#include "platform/KeyCodes.h"

#include <QString>
#include <string>
#include <string_view>
#include <utility>

struct AppSettings;
class clsEditorBox;

// The surface a document draws on; the view implements it and reads the document's fields.
class EditorDrawing {
public:
    virtual ~EditorDrawing() = default;
    virtual void drawBackground(const clsEditorBox& box) = 0;
    virtual void drawText(const clsEditorBox& box) = 0;
};

// The scalar fields of a document, named as everywhere in the editor. Pointers are buffer
// positions; lines and columns count from 0.
struct EditorBoxFields {
    int InstanceIdx = 0;    // the document-table slot
    QString FilePathWName;  // the full path; empty for a new document
    QString FileName;       // the name on the tab
    int CaretPtr = 0;       // never inside the gap: the place at the gap is GapPtr
    int LineLen = 0;        // the caret line's length measured by the last insertion
    int LineLenLimit = 100; // lines this long refuse insertions
    int TabExpand = 4;      // spaces per TAB
    int SlctAnchorPtr = 0;  // where a mouse selection began
    int SlctStartPtr = 0;   // the lower selection pointer
    int SlctEndPtr = 0;     // the higher one; equal to the lower without a selection
    int SlctLen = 0;        // signed: negative when the caret stands at the selection's end
    int EditCnt = 0;        // raised by every edit; 0 when unedited or just saved
    int EditCntColored = -1; // EditCnt at the last colouring
    bool Modified = false;
    bool ModifiedShown = true; // the state last reported to the tab
    bool SaveFailureTold = false; // a timed save failed and tells it; cleared by a save that works
    // Another write replaced the file (a Run's copy, another document's save or upload): only the
    // student's own save takes the file back, never the timed save.
    bool WrittenOver = false;
    BufferText::CleanCounts CleanCounts{};
    int PasteLenMax = 10000;
    // View and caret, in pixels of the main window's client area.
    int Left = 0, Top = 0, Width = 0, Height = 0;
    QString FontName = "Consolas";
    int FontHeight = 0;
    int CharWidth = 0, LineVertSpacing = 0; // the character cell
    int TextMarginX = 4, TextMarginY = 2;
    int CaretColumn = 0, CaretPosLine = 0;
    int CaretX = 0, CaretY = 0;
    int ViewLineStart = 0, ViewColStart = 0;
    int TextLineCnt = 0, TextColMax = 0; // lines (CRs + 1) and the longest CR-ended line
    int LinesInView = 1, ColsInView = 1;
    int ReportedLineCnt = -1, ReportedColMax = -1; // the extents last told to the view
    int LastMousePtr = -1;
    // Editing state.
    int MouseSelecting = 0; // 1 while a left or middle button drags; keys are ignored then
    int LastMotion = 0;     // 1 mouse, 2 Left, 3 Right, 4 Up or Down
    int GoalColumn = 0;     // the column that consecutive Up and Down keys keep
    int AutoIndentState = 0;
    std::uint8_t LastTypedChar = 0;
};

// The selection commands of EditCmd: what a key or a mouse action does to the selection.
enum class EditCommand : int {
    MouseDown = 0,        // the caret is placed: the anchor moves there, or Shift extends to it
    MouseMove = 1,        // a drag extends the selection from the anchor
    MouseUp = 2,          // the end of the drag extends it once more
    SelectWord = 3,       // a double click selects the word at the caret
    SelectLine = 4,       // a triple click selects the line
    Escape = 6,           // the selection goes
    SelectAll = 7,
    Backspace = 8,        // the selection is deleted
    Arrow = 9,            // an arrow key without Shift: the selection goes
    DeleteSelection = 10, // typing, pasting or cutting over a selection deletes it
    BlockDone = 11,       // after a block Tab or comment prefix the selection goes
};

class clsEditorBox {
public:
    // Mouse buttons and shift bits as the main window passes them.
    static constexpr int kButtonLeft = 1, kButtonRight = 2, kButtonMiddle = 4;
    static constexpr int kShiftBit = ShiftBitShift, kCtrlBit = ShiftBitCtrl, kAltBit = ShiftBitAlt;

    clsEditorBox(const AppSettings& settings, EditorServices services);

    // Outline (the outline window asks through the editor module).
    int pGetOutlineItemNum();
    std::string pGetOutlineItem(int ItemIndex) const;
    // Drawing hooks that do nothing: the tab width comes from the settings at pInit.
    void pShow() {}
    void pTimerEvent() {}
    void pFormResize() {}
    void pSetPropTabExpand(int) {}
    void pActivate();
    void pHighlightLine(int LineNum);
    int pGetSelectedCharCnt() const;
    void pShowLibInfo();
    void pKeyPress(VirtualKey KeyCode, bool CapsLock, int Shift);
    int pFileOpenSample(std::string_view Code, const QString& Name);
    int pFileOpen(const QString& FilePathWithName);
    // Writes the document with CR LF line ends; an empty document empties the file. Returns the
    // bytes written, or -1 when nothing was written (no path, or the write failed).
    int pFileSave(const QString& FilePathWName, bool SaveToRun);
    // The document takes a file written by someone else (the upload's "code.py") as its own:
    // its path and name, and nothing left to save.
    void pTakeFilePath(const QString& FilePathWName);
    // A save of the document failed: true only the first time since the last save that worked,
    // so that a failure repeated by the timed save is told once.
    bool pFirstSaveFailure() { return !std::exchange(f.SaveFailureTold, true); }
    // A failure of the timed save that no save has mended since.
    bool saveFailureStands() const { return f.SaveFailureTold; }
    // The document's file was written over by someone else (a Run's copy, another document's
    // save or upload): the text stays and counts as unsaved, so Save writes it back and closing
    // asks.
    void markUnsaved();
    bool writtenOver() const { return f.WrittenOver; }
    QString pGetFileName() const { return f.FileName; }
    QString pGetFilePathWName() const { return f.FilePathWName; }
    // Recolours first when the text changed since the last colouring.
    void pDrawBackground(EditorDrawing& drawing);
    void pDrawText(EditorDrawing& drawing);
    // A new search (both false), Find Next or Find Previous with the shared find state; the
    // match becomes a forward selection and the status goes to the find window.
    void pFind(EditorFindState& State, bool FindNext, bool FindPrevious);
    void pInsertBlankLines(int BlankLineNum);
    void pInsertText(std::string_view Text);
    void pInsertText(const char* Text) { pInsertText(std::string_view(Text)); }
    void pInsertText(const QString& Text) { pInsertText(textBytes(Text)); }
    void pMouseDblClick(int Button, int Shift, double x, double y);
    void pMouseTripleClick();
    void pMouseDown(int Button, int Shift, double x, double y);
    void pMouseMove(int Button, int Shift, double x, double y);
    void pMouseUp(int Button, int Shift, double x, double y);
    void pScrollEvent(double Value, bool Vert);
    ContentExtents pGetContentExtents() const;
    ScrollValues pGetScrollVertValues() const;
    ScrollValues pGetScrollHorzValues() const;
    // The status strip's and the gutter's numbers.
    CaretStatus pGetStatus() const;
    CaretStatus pGetLineStatus() const { return pGetStatus(); }
    int pGetCharCnt() const { return m_bfr.CharCnt; }
    int pGetEditCnt() const { return f.EditCnt; }
    void pDocReset(const QString&) {}
    void pSetPosAndSize(int Left, int Top, int Width, int Height);
    void pSetFontHeight(int FontHeight) { f.FontHeight = FontHeight; }
    void pInit(int InstanceIdx, const QString& FilePathWName, const QString& FileName);
    void pDeleteMenuEvent();
    void pRefreshCaretPos();
    void pClipboardCopyCut(int ClipboardId, bool Cut);
    // What a paste did not take: the characters of the clipboard's text that the document could
    // not hold and left out (0 when the paste did not happen), or the length of a text longer
    // than PasteLenMax, of which nothing was pasted.
    struct PasteOutcome {
        int leftOut = 0;
        int tooLong = 0;
    };
    PasteOutcome pClipboardPaste(int ClipboardId);
    void pUndo_ProjErased() { m_undo.reset(); }
    void pUndo();
    int pUndo_BfrGetLen() const { return m_undo.sizeAtWriteIndex(); }
    std::string pGetSelectedText() const;

    // Read access for the view, the drawing and tests.
    const EditorBoxFields& fields() const { return f; }
    const GapBuffer& buffer() const { return m_bfr; }
    const EditorUndoRing& undoRing() const { return m_undo; }
    std::string text() const { return m_bfr.text(); }
    // Text from Qt as document bytes, one per character: printable ASCII kept, anything else a
    // byte that the insertion drops.
    static std::string textBytes(const QString& text);
    // The pointer of the first byte of a line (a line past the text gives the last line's start);
    // reached is set to the line that pointer begins.
    int lineStartPtr(int line, int& reached) const;
    // The caret's pointer for a column and line, as a click there would place it.
    int pointerOf(int column, int line) { return PointToPtr(column, line, false); }

private:
    // Buffer (EditorBox.cpp).
    void BfrInit();
    int BfrTextInsert(std::string_view Text);
    int BfrTextDelete(int Count);
    int BfrTextMultiLineInsert(std::string_view Prefix);
    int BfrLoadText(std::string& bytes, int count);
    void StatusUpdate(bool Force);
    void ExtentsNotice(bool Force);
    void repaint();
    void showEdit();
    void recolorIfNeeded();
    GapText gapText() const;
    BufferText::Bytes bytes() const { return m_bfr.bytes(); }
    int tabWidth() const;
    // Keys (EditorBoxKeys.cpp).
    void EditCmd(EditCommand Cmd, int Shift, int Ptr);
    void selectFromAnchor(int anchor, int ptr);
    void clearSelection();
    bool hasSelection() const { return f.SlctStartPtr != f.SlctEndPtr; }
    std::uint8_t charOfKey(VirtualKey key, bool capsLock, bool shiftDown) const;
    void backspaceKey(int shift);
    bool commandKey(VirtualKey keyCode, int shift, std::uint8_t& ch);
    void ArrowKey(VirtualKey KeyCode);
    void verticalArrow(int delta);
    std::string AutoIndentText(VirtualKey KeyCode, std::uint8_t Char, int Mode);
    bool typeCharacter(VirtualKey keyCode, std::uint8_t ch);
    void autoCompleteBeforeKey(std::uint8_t ch);
    // Caret, mouse and view (EditorBoxCaret.cpp).
    void CaretUpdate();
    int PointToPtr(int X, int Y, bool IsPixels);
    int lineStartBefore(int row, int& line) const;
    void placeCaretPixels();
    // CaretX and CaretY from the caret's cell, the view and the area, without telling anyone.
    void caretPixelsFromCell();
    bool followCaret();
    void FontMetricsUpdate();
    // Undo, clipboard, outline and library (EditorBoxClipboard.cpp).
    void UndoSnapshot();
    void UndoReset() { m_undo.reset(); }
    int LibWordAtCaret();
    int FindStep(EditorFindState& State);
    // Editor Diagnostics dumps (EditorBoxDiag.cpp), built only while its window is shown.
    std::string BfrDumpText() const;
    void diagBufferEdit(const char* sender, int shift);
    void diagDraw(bool recolored);

    const AppSettings& m_settings;
    EditorServices m_services;
    NullEditorNotices m_noNotices;
    NullEditorSound m_noSound;
    NoHealthEvents m_noHealth;
    NullAutoCompleteHooks m_noAutoComplete;
    NullEditorFileIO m_noFiles;

    EditorBoxFields f;
    GapBuffer m_bfr;
    EditorUndoRing m_undo;
    EditorOutline m_outline;
    SyntaxColorTracker m_colors;
    // Set when the whole text was replaced (load, block prefix, undo): the next drawing colours
    // it all, and edits until then need no edit-by-edit colouring.
    bool m_colorAll = true;
    int m_diagCaretPtr = -1; // the caret at the last drawing, for the diagnostics dump
    // What identifies the text's bytes and places: any edit changes one of these.
    struct TextSignature {
        int editCnt = -1, gapPtr = 0, pstGapPtr = 0, bfrSize = 0, charCnt = 0;
        friend bool operator==(const TextSignature&, const TextSignature&) = default;
    };
    TextSignature textSignature() const
    {
        return {f.EditCnt, m_bfr.GapPtr, m_bfr.PstGapPtr, m_bfr.BfrSize, m_bfr.CharCnt};
    }
    // The start of a line the drawing asked for (the view's first line), kept while the text
    // stays as it was, so a repaint does not walk the lines above the view.
    struct LineStart {
        int line = -1, ptr = 0, reached = 0;
        TextSignature signature;
    };
    mutable LineStart m_viewStart;
};
