// Key input by virtual-key code, the editing-command dispatcher and the arrow keys.
#include "editor/EditorBox.h"

#include "common/AppSettings.h"


namespace {

using V = VirtualKey;

constexpr std::uint8_t kCr = 13;
constexpr std::uint8_t kTab = 9;

bool isLetter(std::uint8_t ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

} // namespace

// Returns 0 for a key that types nothing (the numeric keypad among them). The shifted symbols
// are the US layout's (platform/KeyCodes.h); the key translation hands every layout's characters
// over in those terms.
std::uint8_t clsEditorBox::charOfKey(VirtualKey key, bool capsLock, bool shiftDown) const
{
    if (key >= V::A && key <= V::Z)
        return std::uint8_t(capsLock != shiftDown ? int(key) : int(key) + 32);
    if (key == V::Return)
        return kCr;
    return std::uint8_t(usLayoutCharacter(key, shiftDown));
}

void clsEditorBox::pKeyPress(VirtualKey KeyCode, bool CapsLock, int Shift)
{
    if (f.MouseSelecting == 1 || KeyCode == V::Shift || KeyCode == V::Control ||
        KeyCode == V::CapsLock)
        return;
    bool handled = false;
    if (KeyCode == V::Back) {
        backspaceKey(Shift);
        handled = true;
    }
    // Ctrl combinations type nothing; the shortcuts were served before the key came here.
    if (Shift & kCtrlBit)
        KeyCode = V::None;
    std::uint8_t ch = 0;
    if (commandKey(KeyCode, Shift, ch))
        handled = true;
    else if (KeyCode != V::Delete && KeyCode != V::Tab)
        ch = charOfKey(KeyCode, CapsLock, (Shift & kShiftBit) != 0);
    if (ch != 0)
        handled = typeCharacter(KeyCode, ch) || handled;
    else if (m_settings.Editor.AutoIndent)
        AutoIndentText(KeyCode, ch, 0);
    if (!handled)
        return;
    // The caret is placed before the notices, so that the status strip shows the new column.
    showEdit();
}

void clsEditorBox::backspaceKey(int shift)
{
    if (hasSelection()) {
        EditCmd(EditCommand::Backspace, shift, 0);
    } else {
        const bool wordWise = (shift & (kShiftBit | kCtrlBit)) != 0;
        const int n = wordWise ? BufferText::BfrWordBackLen(bytes(), f.CaretPtr) : 1;
        if (n > 0)
            BfrTextDelete(-n);
    }
    m_services.health->pHealthEvent(HealthEvent::heBackspace);
}

// Escape, the arrows (not with Shift) and Tab over a block of lines are commands; a Tab that is
// no block command types a TAB (ch). Returns true when a command was carried out.
bool clsEditorBox::commandKey(VirtualKey keyCode, int shift, std::uint8_t& ch)
{
    if (keyCode == V::Escape) {
        EditCmd(EditCommand::Escape, shift, 0);
        return true;
    }
    if (keyCode >= V::Left && keyCode <= V::Down) {
        if (shift & kShiftBit)
            return false;
        EditCmd(EditCommand::Arrow, shift, 0);
        ArrowKey(keyCode);
        return true;
    }
    if (keyCode == V::Tab) {
        if (hasSelection() && BfrTextMultiLineInsert(std::string(std::size_t(f.TabExpand), ' '))) {
            EditCmd(EditCommand::BlockDone, shift, 0);
            return true;
        }
        ch = kTab;
    }
    return false;
}

void clsEditorBox::autoCompleteBeforeKey(std::uint8_t ch)
{
    if (!m_settings.AutoComplete.Enabled)
        return;
    if (isLetter(ch)) {
        m_services.autoComplete->pTimerStop();
    } else if (ch == '.') {
        const std::string word = BufferText::WordBeforeCaret(bytes(), f.CaretPtr);
        if (!word.empty() && m_services.autoComplete->pFindLibrary(word) > 0)
            m_services.autoComplete->pTimerStart(f.CaretX, f.CaretY);
    }
}

// Types one character: a comment mark over a block of lines prefixes them instead; otherwise the
// selection is replaced, brackets and quotes may get their partner, and Enter may indent.
bool clsEditorBox::typeCharacter(VirtualKey keyCode, std::uint8_t ch)
{
    autoCompleteBeforeKey(ch);
    const EditorSettings& editor = m_settings.Editor;
    if (editor.MultiLineComment && (ch == '#' || ch == '/') && hasSelection() &&
        BfrTextMultiLineInsert(ch == '#' ? "#" : "//")) {
        EditCmd(EditCommand::BlockDone, 0, 0);
        return true;
    }
    if (editor.AutoIndent)
        AutoIndentText(keyCode, ch, 0);
    if (hasSelection())
        EditCmd(EditCommand::DeleteSelection, 0, 0);
    char closing = 0;
    if (editor.AutoEnclosure && (ch == '(' || ch == '['))
        closing = ch == '(' ? ')' : ']';
    if (editor.AutoQuote && (ch == '"' || ch == '\''))
        closing = char(ch);
    std::string text(1, char(ch));
    if (closing)
        text.push_back(closing);
    if (editor.AutoIndent) {
        const std::string indent = AutoIndentText(keyCode, ch, 1);
        if (!indent.empty())
            text = indent;
    }
    ++f.EditCnt;
    UndoSnapshot();
    const int inserted = BfrTextInsert(text);
    m_services.health->pHealthEvent(HealthEvent::heKeyTyped);
    if (closing && inserted != 0)
        ArrowKey(V::Left);
    return true;
}

// Mode 0 lets Left, Escape and Backspace end the indent; mode 1 gives the text for a typed
// character: after ":" every Enter brings one TAB, until the indent is ended.
std::string clsEditorBox::AutoIndentText(VirtualKey KeyCode, std::uint8_t Char, int Mode)
{
    if (Mode == 0) {
        if (KeyCode == V::Left || KeyCode == V::Escape || KeyCode == V::Back)
            f.AutoIndentState = 0;
        return {};
    }
    if (f.AutoIndentState == 0 && f.LastTypedChar == ':' && Char == kCr)
        f.AutoIndentState = 1;
    std::string result;
    if (f.AutoIndentState == 1 && Char == kCr)
        result = "\r\t";
    f.LastTypedChar = Char;
    return result;
}

void clsEditorBox::clearSelection() { f.SlctStartPtr = f.SlctEndPtr = f.SlctLen = 0; }

// SlctLen is negative when the selection runs forwards from the anchor (the caret at its end)
// and positive backwards; its size leaves out the gap when the selection spans it.
void clsEditorBox::selectFromAnchor(int anchor, int ptr)
{
    if (anchor == ptr) {
        clearSelection();
        return;
    }
    const int sign = anchor < ptr ? 1 : -1;
    f.SlctStartPtr = std::min(anchor, ptr);
    f.SlctEndPtr = std::max(anchor, ptr);
    int length = f.SlctStartPtr - f.SlctEndPtr;
    if (f.SlctStartPtr <= m_bfr.GapPtr && f.SlctEndPtr > m_bfr.PstGapPtr)
        length += m_bfr.gapSize();
    f.SlctLen = length * sign;
}

void clsEditorBox::EditCmd(EditCommand Cmd, int Shift, int Ptr)
{
    switch (Cmd) {
    case EditCommand::MouseDown:
        if (Shift & kShiftBit) {
            selectFromAnchor(f.SlctAnchorPtr, Ptr);
        } else {
            f.SlctAnchorPtr = Ptr;
            clearSelection();
        }
        break;
    case EditCommand::MouseMove:
    case EditCommand::MouseUp:
        selectFromAnchor(f.SlctAnchorPtr, Ptr);
        break;
    case EditCommand::SelectWord:
    case EditCommand::SelectLine: {
        const BufferText::Bounds run = Cmd == EditCommand::SelectWord
                                           ? BufferText::BfrWordBounds(bytes(), f.CaretPtr)
                                           : BufferText::BfrLineBounds(bytes(), f.CaretPtr);
        f.CaretPtr = run.end;
        CaretUpdate();
        selectFromAnchor(run.start, run.end);
        break;
    }
    case EditCommand::SelectAll:
        f.CaretPtr = m_bfr.BfrSize;
        selectFromAnchor(0, m_bfr.BfrSize - 1);
        break;
    case EditCommand::Backspace:
    case EditCommand::DeleteSelection:
        BfrTextDelete(f.SlctLen);
        clearSelection();
        break;
    default:
        clearSelection();
        break;
    }
}

void clsEditorBox::ArrowKey(VirtualKey KeyCode)
{
    const std::span<const std::uint8_t> bfr = bytes();
    if (KeyCode == V::Left) {
        f.LastMotion = 2;
        if (f.CaretPtr > 0) {
            --f.CaretPtr;
            const bool atGap = bfr[std::size_t(f.CaretPtr)] == 0 ||
                               (f.CaretPtr > 0 && bfr[std::size_t(f.CaretPtr - 1)] == 0);
            if (atGap)
                f.CaretPtr = m_bfr.GapPtr;
        }
    } else if (KeyCode == V::Right) {
        f.LastMotion = 3;
        if (f.CaretPtr < m_bfr.BfrSize) {
            if (bfr[std::size_t(f.CaretPtr)] != 0)
                ++f.CaretPtr;
            else if (f.CaretPtr == m_bfr.GapPtr && m_bfr.PstGapPtr < m_bfr.BfrSize)
                f.CaretPtr = m_bfr.PstGapPtr + 1;
        }
        if (f.CaretColumn > f.ViewColStart + f.ColsInView - 2)
            f.ViewColStart = f.CaretColumn - f.ColsInView + 2;
        if (f.CaretColumn < f.ViewColStart)
            f.ViewColStart = f.CaretColumn;
    } else if (KeyCode == V::Up && f.CaretPosLine > 0) {
        verticalArrow(-1);
    } else if (KeyCode == V::Down && f.CaretPosLine < f.TextLineCnt - 1) {
        verticalArrow(1);
    }
    m_services.notices->pEditor_ViewChanged(false);
}

// Up and Down keep the goal column over short lines, so a longer line gets it back.
void clsEditorBox::verticalArrow(int delta)
{
    if (f.LastMotion != 4) {
        f.LastMotion = 4;
        f.GoalColumn = f.CaretColumn;
    } else {
        f.CaretColumn = f.GoalColumn;
    }
    f.CaretPosLine += delta;
    f.CaretPtr = PointToPtr(f.CaretColumn, f.CaretPosLine, false);
    if (f.CaretPosLine < f.ViewLineStart)
        f.ViewLineStart = f.CaretPosLine;
    if (f.CaretPosLine >= f.ViewLineStart + f.LinesInView)
        f.ViewLineStart = f.CaretPosLine - f.LinesInView + 1;
}

int clsEditorBox::pGetSelectedCharCnt() const { return f.SlctLen < 0 ? -f.SlctLen : f.SlctLen; }
