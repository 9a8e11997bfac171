// Undo snapshots, cut, copy and paste with the system and local clipboards, the selected text for
// the find window, search, the outline and the library look-up at the caret.
#include "editor/EditorBox.h"

#include "editor/find/TextSearch.h"
#include "platform/Clipboard.h"

#include <algorithm>

namespace {

constexpr int kSystemClipboard = 0;
constexpr int kSelectedTextMax = 100;

} // namespace

// Printable ASCII stays, every other character becomes a byte that the clean-up drops (never a
// stand-in like "?", which would look like typed text). A character outside the basic plane is
// one byte, not two, so the count of what was dropped counts characters.
std::string clsEditorBox::textBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (QChar ch : text) {
        if (!ch.isLowSurrogate())
            bytes.push_back(ch.unicode() < 128 ? char(ch.unicode()) : char(0x80));
    }
    return bytes;
}

void clsEditorBox::UndoSnapshot()
{
    if (m_bfr.BfrSize == 0)
        return;
    EditorUndoRing::Snapshot& record = m_undo.store(bytes(), m_bfr.DirtyFrom, m_bfr.DirtyTo);
    record.CaretPtr = f.CaretPtr;
    record.GapPtr = m_bfr.GapPtr;
    record.PstGapPtr = m_bfr.PstGapPtr;
    record.CharCnt = m_bfr.CharCnt;
    record.SlctStartPtr = f.SlctStartPtr;
    record.SlctEndPtr = f.SlctEndPtr;
    record.SlctLen = f.SlctLen;
    m_undo.commit();
    m_bfr.clearDirty();
}

// An undo counts as an edit, so the next drawing recolours. The extents and status notices tell
// the view and the tab at once, so an undo back to the saved text clears the save mark.
void clsEditorBox::pUndo()
{
    const EditorUndoRing::Snapshot* record = m_undo.undo();
    if (!record)
        return;
    if (record->Size > 0) {
        m_bfr.restore(record->bytes(), record->GapPtr, record->PstGapPtr, record->CharCnt);
        m_bfr.clearDirty();
        f.CaretPtr = record->CaretPtr;
        f.SlctStartPtr = record->SlctStartPtr;
        f.SlctEndPtr = record->SlctEndPtr;
        f.SlctLen = record->SlctLen;
        m_colorAll = true;
    }
    ++f.EditCnt;
    showEdit();
}

// A Cut deletes only what a clipboard took: a full local clipboard refuses the text, and the
// selection then stays.
void clsEditorBox::pClipboardCopyCut(int ClipboardId, bool Cut)
{
    if (!hasSelection())
        return;
    const std::string text = BufferText::BfrSelCopyCRLF(bytes(), f.SlctStartPtr,
                                                        f.SlctEndPtr - f.SlctStartPtr);
    bool taken = false;
    if (ClipboardId == kSystemClipboard) {
        if (m_services.clipboard) {
            m_services.clipboard->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
            taken = true;
        }
    } else {
        taken = m_services.notices->pEditor_LocalClipboardSet(ClipboardId, text);
    }
    if (!Cut || !taken)
        return;
    EditCmd(EditCommand::DeleteSelection, 0, 0);
    showEdit();
}

// A paste over a selection stores two snapshots (the deletion's and the insertion's). Text of
// nothing but characters the document cannot hold pastes nothing, yet still counts them.
clsEditorBox::PasteOutcome clsEditorBox::pClipboardPaste(int ClipboardId)
{
    std::string work;
    if (ClipboardId == kSystemClipboard) {
        if (!m_services.clipboard)
            return {};
        const QString text = m_services.clipboard->text();
        if (text.size() > f.PasteLenMax)
            return {0, int(text.size())};
        work = textBytes(text);
    } else {
        work = m_services.notices->pEditor_LocalClipboardGet(ClipboardId);
        if (int(work.size()) > f.PasteLenMax)
            return {0, int(work.size())};
    }
    if (work.empty())
        return {};
    const int length = BufferText::BfrTextClean(work, int(work.size()), f.CleanCounts);
    const int leftOut = f.CleanCounts[BufferText::kCleanDropped];
    if (length == 0)
        return {leftOut, 0};
    if (hasSelection())
        EditCmd(EditCommand::DeleteSelection, 0, 0);
    ++f.EditCnt;
    UndoSnapshot();
    const bool inserted =
        BfrTextInsert(std::string_view(work).substr(0, std::size_t(length))) > 0;
    showEdit();
    return {inserted ? leftOut : 0, 0};
}

std::string clsEditorBox::pGetSelectedText() const
{
    const int n = pGetSelectedCharCnt();
    std::string text;
    if (n == 0 || n > kSelectedTextMax || f.SlctStartPtr >= m_bfr.BfrSize)
        return text;
    for (int i = f.SlctStartPtr; i < m_bfr.BfrSize && int(text.size()) < n; ++i) {
        if (m_bfr.TextBfr[std::size_t(i)] != 0)
            text.push_back(char(m_bfr.TextBfr[std::size_t(i)]));
    }
    return text;
}

void clsEditorBox::pFind(EditorFindState& State, bool FindNext, bool FindPrevious)
{
    TextSearch::prepareFind(State, FindNext, FindPrevious);
    const int result = FindStep(State);
    m_services.notices->pEditor_FindStatus(TextSearch::concludeFind(State, result));
}

// The match is selected as if dragged forwards, so typing or Backspace acts on it, and stands on
// the third visible line when the text is longer than the view.
int clsEditorBox::FindStep(EditorFindState& State)
{
    if (State.SearchText.isEmpty())
        return -1;
    const int found = TextSearch::search(m_bfr.TextBfr.data(), m_bfr.BfrSize, State);
    if (found < 1)
        return found;
    State.MatchLine = BufferText::BfrLineOfPtr(bytes(), State.MatchPtr);
    f.SlctStartPtr = State.MatchPtr;
    f.SlctEndPtr = State.MatchEndPtr;
    f.SlctLen = -int(State.SearchText.size());
    f.CaretPtr = State.MatchEndPtr;
    if (f.TextLineCnt > f.LinesInView)
        f.ViewLineStart = std::max(State.MatchLine - 2, 0);
    m_services.notices->pEditor_ViewChanged(false);
    CaretUpdate();
    StatusUpdate(false);
    repaint();
    return found;
}

int clsEditorBox::pGetOutlineItemNum() { return m_outline.scan(bytes()); }

std::string clsEditorBox::pGetOutlineItem(int ItemIndex) const
{
    return m_outline.item(ItemIndex);
}

// The word at the caret may hold full stops ("math.sq"): the library keeps the text before the
// first one. A caret right behind a word (at the line's end, before a blank or a bracket) takes
// that word, as it does when it stands at the gap after typing, so the word found never depends
// on where the gap lies.
int clsEditorBox::LibWordAtCaret()
{
    const auto inGap = [this](int p) { return p >= m_bfr.GapPtr && p < m_bfr.PstGapPtr; };
    int ptr = f.CaretPtr;
    const int after = inGap(ptr) ? m_bfr.PstGapPtr : ptr;
    if (after >= m_bfr.BfrSize || !BufferText::isWordByte(m_bfr.TextBfr[std::size_t(after)])) {
        const int before = inGap(ptr - 1) ? m_bfr.GapPtr - 1 : ptr - 1;
        ptr = std::max(before, 0);
    }
    const BufferText::Bounds word = BufferText::BfrWordBounds(bytes(), ptr);
    const std::string text = BufferText::BfrTextGetTextUsingPtrs(bytes(), word.start, word.end);
    return std::max(m_services.autoComplete->pFindLibrary(text), 0);
}

void clsEditorBox::pShowLibInfo()
{
    const int library = LibWordAtCaret();
    if (library > 0)
        m_services.autoComplete->pShowLibrary(f.CaretX, f.CaretY, library);
}
