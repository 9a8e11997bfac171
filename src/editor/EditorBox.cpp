// The document façade: initialising, loading and saving, the one insert and the one delete that
// every edit goes through, block prefixes, and the status and extents notices.
#include "editor/EditorBox.h"

#include "common/AppSettings.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kCr = 13;
constexpr int kLineLenMin = 80;
constexpr int kLineLenMax = 200;
constexpr int kBlankLinesMax = 5;

// Enter, with the indent that may follow it, or blank lines: text that splits the caret's line
// and lengthens none.
bool isLineBreak(std::string_view text)
{
    return !text.empty() && text.front() == char(kCr) &&
           text.find_first_not_of("\r ") == std::string_view::npos;
}

} // namespace

clsEditorBox::clsEditorBox(const AppSettings& settings, EditorServices services)
    : m_settings(settings), m_services(services)
{
    if (!m_services.notices)
        m_services.notices = &m_noNotices;
    if (!m_services.sound)
        m_services.sound = &m_noSound;
    if (!m_services.health)
        m_services.health = &m_noHealth;
    if (!m_services.autoComplete)
        m_services.autoComplete = &m_noAutoComplete;
    if (!m_services.files)
        m_services.files = &m_noFiles;
    BfrInit();
}

void clsEditorBox::pInit(int InstanceIdx, const QString& FilePathWName, const QString& FileName)
{
    f.InstanceIdx = InstanceIdx;
    f.FilePathWName = FilePathWName;
    f.FileName = FileName;
    f.FontName = "Consolas";
    f.TextMarginX = 4;
    f.TextMarginY = 2;
    f.PasteLenMax = 10000;
    f.SaveFailureTold = false;
    f.WrittenOver = false;
    f.TabExpand = m_settings.Editor.TabExpand;
    BfrInit();
    FontMetricsUpdate();
    UndoReset();
    ExtentsNotice(true);
    CaretUpdate();
}

// ModifiedShown starts true and EditCntColored -1 so that the first status notice reports the
// state and the first drawing colours the text.
void clsEditorBox::BfrInit()
{
    m_bfr.reset();
    m_colorAll = true;
    f.CaretPtr = 0;
    f.LineLen = 0;
    f.LineLenLimit = std::clamp(m_settings.General.LineLenMax, kLineLenMin, kLineLenMax);
    f.SlctStartPtr = f.SlctEndPtr = f.SlctLen = 0;
    f.EditCnt = 0;
    f.EditCntColored = -1;
    f.Modified = false;
    f.ModifiedShown = true;
    f.TextLineCnt = f.TextColMax = 0;
    f.CaretColumn = f.CaretPosLine = 0;
    f.ViewLineStart = 0;
    f.MouseSelecting = 0;
}

int clsEditorBox::tabWidth() const { return std::clamp(f.TabExpand, 1, 4); }

// The line limit is tested once, on the caret's line before the insertion: a line one below the
// limit takes a whole paste, and a full line still takes a line break.
int clsEditorBox::BfrTextInsert(std::string_view Text)
{
    std::string cleaned;
    cleaned.reserve(Text.size());
    for (char c : Text) {
        const auto b = std::uint8_t(c);
        if (b == kTab)
            cleaned.append(std::size_t(tabWidth()), ' ');
        else if (BufferText::isPrintable(b))
            cleaned.push_back(c);
    }
    if (cleaned.empty())
        return 0;
    f.LineLen = BufferText::BfrLineLen(bytes(), f.CaretPtr);
    if (f.LineLen >= f.LineLenLimit && !isLineBreak(cleaned)) {
        m_services.sound->pPlayAsterisk();
        return 0;
    }
    diagBufferEdit("BfrTextInsert", m_bfr.moveGapTo(f.CaretPtr));
    m_bfr.makeRoom(int(cleaned.size()));
    const int from = m_bfr.GapPtr;
    if (!m_colorAll)
        m_colors.beforeEdit(gapText(), from, from);
    m_bfr.insertAtGap(cleaned);
    if (!m_colorAll)
        m_colors.afterEdit(gapText(), m_bfr.Color, from, m_bfr.GapPtr);
    f.CaretPtr = m_bfr.GapPtr;
    return f.CaretPtr;
}

// Count > 0 deletes after the caret, Count < 0 before it. The snapshot is taken even when
// nothing is deleted, so an undo always has its step.
int clsEditorBox::BfrTextDelete(int Count)
{
    if (Count == 0)
        return 0;
    UndoSnapshot();
    const int shift = m_bfr.moveGapTo(f.CaretPtr);
    f.CaretPtr = m_bfr.GapPtr;
    diagBufferEdit("BfrTextDelete", shift);
    if (m_bfr.CharCnt == 0)
        return 0;
    const int from = Count < 0 ? m_bfr.GapPtr - std::min(-Count, m_bfr.GapPtr) : m_bfr.PstGapPtr;
    const int to = Count < 0 ? m_bfr.GapPtr : std::min(m_bfr.PstGapPtr + Count, m_bfr.BfrSize);
    if (!m_colorAll)
        m_colors.beforeEdit(gapText(), from, to);
    m_bfr.eraseAtGap(Count);
    if (!m_colorAll)
        m_colors.afterEdit(gapText(), m_bfr.Color, m_bfr.GapPtr, m_bfr.GapPtr);
    f.CaretPtr = m_bfr.GapPtr;
    ++f.EditCnt;
    diagBufferEdit("BfrTextDelete", shift);
    return 0;
}

// Puts Prefix at the start of every line of the selection: the first line when the selection
// starts at a line start (the start of the text counts as one), and every line whose preceding
// CR lies inside the selection. Fewer than two such lines give 0: the key is then typed. The
// buffer is rebuilt with a one-byte gap at its end. The text byte before the selection is found
// across the gap, so the result never depends on where the gap lies.
int clsEditorBox::BfrTextMultiLineInsert(std::string_view Prefix)
{
    const std::span<const std::uint8_t> bfr = bytes();
    int s = std::min(f.SlctStartPtr, m_bfr.BfrSize) - 1;
    while (s >= 0 && bfr[std::size_t(s)] == 0)
        --s;
    const bool prefixTextStart = s < 0;
    s = std::max(s, 0);
    const int e = std::min(f.SlctEndPtr, m_bfr.BfrSize);
    int lines = int(std::count(bfr.begin() + s, bfr.begin() + std::max(e, s), kCr));
    if (prefixTextStart)
        ++lines;
    if (lines < 2)
        return 0;
    if (Prefix.empty())
        return -1;
    ++f.EditCnt;
    UndoSnapshot();
    std::string text;
    text.reserve(std::size_t(m_bfr.CharCnt) + Prefix.size() * std::size_t(lines));
    if (prefixTextStart)
        text.append(Prefix);
    int caret = -1;
    for (int i = 0; i < m_bfr.BfrSize; ++i) {
        if (i == f.CaretPtr)
            caret = int(text.size());
        const std::uint8_t b = bfr[std::size_t(i)];
        if (b == 0)
            continue;
        text.push_back(char(b));
        if (b == kCr && i >= s && i < e)
            text.append(Prefix);
    }
    if (caret < 0)
        caret = int(text.size());
    m_bfr.assign(text, int(text.size()) + 1);
    m_colorAll = true;
    f.CaretPtr = caret;
    return lines;
}

int clsEditorBox::BfrLoadText(std::string& work, int count)
{
    BfrInit();
    const int cleaned = BufferText::BfrTextClean(work, count, f.CleanCounts);
    if (cleaned == 0)
        return 0;
    const int tabs = f.CleanCounts[3];
    const int size = tabs * f.TabExpand + cleaned;
    const std::string text =
        BufferText::BfrTabExpand(std::string_view(work).substr(0, std::size_t(cleaned)),
                                 f.TabExpand);
    m_bfr.assign(text, size + 1);
    m_colorAll = true;
    f.CaretPtr = m_bfr.GapPtr;
    f.SlctStartPtr = f.SlctEndPtr = f.SlctLen = 0;
    f.Modified = false;
    f.ModifiedShown = true;
    f.EditCnt = 0;
    f.EditCntColored = 1;
    // Lines are counted and the caret placed once the line ends are converted, so a file with LF
    // line ends shows its line count, scroll range and caret at once, and the view shows the
    // caret where typing goes (the end of the text).
    CaretUpdate();
    ExtentsNotice(true);
    followCaret();
    UndoReset();
    repaint();
    return m_bfr.CharCnt;
}

int clsEditorBox::pFileOpen(const QString& FilePathWithName)
{
    std::string work;
    const int count = m_services.files->pFileReadBytes(work, FilePathWithName);
    if (count < 1)
        return count;
    return BfrLoadText(work, count);
}

int clsEditorBox::pFileOpenSample(std::string_view Code, const QString&)
{
    if (Code.empty())
        return 0;
    std::string work(Code);
    return BfrLoadText(work, int(work.size()));
}

// A run copy (SaveToRun) leaves the name and the modified state alone. A failed write changes
// nothing, so the tab keeps its save mark. An empty document is written too: a student who
// deleted everything and saved must find the file empty, not holding the old text.
int clsEditorBox::pFileSave(const QString& FilePathWName, bool SaveToRun)
{
    if (FilePathWName.isEmpty())
        return -1;
    const std::string data = BufferText::BfrCopyCRLF(bytes());
    if (m_services.files->pFileWriteBytes(FilePathWName, data) == -1)
        return -1;
    if (!SaveToRun) {
        f.FilePathWName = FilePathWName;
        f.FileName = FilePathWName.mid(FilePathWName.lastIndexOf('/') + 1);
        f.Modified = false;
        f.ModifiedShown = false;
        f.EditCnt = 0;
        f.SaveFailureTold = false;
        f.WrittenOver = false;
        StatusUpdate(true);
    }
    return int(data.size());
}

void clsEditorBox::pTakeFilePath(const QString& FilePathWName)
{
    f.FilePathWName = FilePathWName;
    f.FileName = FilePathWName.mid(FilePathWName.lastIndexOf('/') + 1);
    f.Modified = false;
    f.ModifiedShown = false;
    f.EditCnt = 0;
    f.SaveFailureTold = false;
    f.WrittenOver = false;
    StatusUpdate(true);
}

// The close question and the count of unsaved documents read the edit count, so it is one at
// least, whatever edits there were before.
void clsEditorBox::markUnsaved()
{
    f.EditCnt = std::max(f.EditCnt, 1);
    f.WrittenOver = true;
    StatusUpdate(false);
}

// An untitled document edited down to nothing counts as not modified: there is nothing to lose.
// One with a file on disk does, since that file still holds the text until it is saved.
void clsEditorBox::StatusUpdate(bool Force)
{
    m_services.notices->pEditor_StatusValuesSet(f.InstanceIdx, f.CaretColumn, f.CaretPosLine,
                                                f.ViewLineStart, f.TextLineCnt, f.LinesInView,
                                                m_bfr.CharCnt);
    if (f.EditCnt > 0)
        f.Modified = m_bfr.CharCnt >= 1 || f.FilePathWName.contains(QLatin1Char('/'));
    const bool changed = f.Modified != f.ModifiedShown;
    if (changed)
        f.ModifiedShown = f.Modified;
    if (Force || changed)
        m_services.notices->pEditor_TabNeedToSave(f.InstanceIdx, f.Modified);
}

void clsEditorBox::ExtentsNotice(bool Force)
{
    if (f.TextLineCnt != f.ReportedLineCnt || f.TextColMax != f.ReportedColMax) {
        f.ReportedLineCnt = f.TextLineCnt;
        f.ReportedColMax = f.TextColMax;
        m_services.notices->pEditor_ViewChanged(true);
    }
    StatusUpdate(Force);
}

void clsEditorBox::repaint() { m_services.notices->pEditor_Redraw(); }

// The end of every edit and key: the caret's place and the counts from the text, the view moved
// to show the caret, the notices and the repaint.
void clsEditorBox::showEdit()
{
    CaretUpdate();
    followCaret();
    ExtentsNotice(false);
    repaint();
}

GapText clsEditorBox::gapText() const
{
    return {m_bfr.TextBfr.data(), m_bfr.BfrSize, m_bfr.GapPtr, m_bfr.PstGapPtr};
}

// Edits colour the lines they touch as they happen; the drawing colours the whole text only
// after it was replaced. A whole-text flag as well as the edit count decides, because a save
// sets the count back to 0 and it may then meet the count of the last colouring again.
void clsEditorBox::recolorIfNeeded()
{
    if (f.EditCnt == f.EditCntColored && !m_colorAll)
        return;
    f.EditCntColored = f.EditCnt;
    if (m_colorAll)
        m_colors.colorizeAll(gapText(), m_bfr.Color);
    m_colorAll = false;
    f.TextLineCnt = m_colors.lineCount();
    f.TextColMax = m_colors.longestLine();
}

void clsEditorBox::pDrawBackground(EditorDrawing& drawing) { drawing.drawBackground(*this); }

void clsEditorBox::pDrawText(EditorDrawing& drawing)
{
    const bool recolor = m_colorAll || f.EditCnt != f.EditCntColored;
    recolorIfNeeded();
    diagDraw(recolor);
    drawing.drawText(*this);
}

// Context-menu insertions clear a selection first: its pointers would otherwise be left behind
// by the gap move and a later key would delete other text than the highlighted one.
void clsEditorBox::pInsertBlankLines(int BlankLineNum)
{
    if (BlankLineNum < 1 || BlankLineNum > kBlankLinesMax)
        return;
    pInsertText(std::string(std::size_t(BlankLineNum), char(kCr)));
}

void clsEditorBox::pInsertText(std::string_view Text)
{
    if (Text.empty())
        return;
    clearSelection();
    ++f.EditCnt;
    UndoSnapshot();
    BfrTextInsert(Text);
    showEdit();
}

void clsEditorBox::pDeleteMenuEvent()
{
    if (!hasSelection())
        return;
    EditCmd(EditCommand::DeleteSelection, 0, 0);
    showEdit();
}
