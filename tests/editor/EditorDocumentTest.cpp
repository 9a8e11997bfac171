// A document's life: a fresh buffer, loading, saving, the line limit and the modified state.
#include "EditorBoxFixture.h"

namespace {

using EditorDocumentTest = EditorBoxFixture;

TEST_F(EditorDocumentTest, FreshDocumentIsEmptyAndReportsItsState)
{
    const GapBuffer& b = box->buffer();
    // A fresh buffer is 20 bytes, all gap.
    EXPECT_EQ(b.BfrSize, 20);
    EXPECT_EQ(b.GapPtr, 0);
    EXPECT_EQ(b.PstGapPtr, 20);
    EXPECT_EQ(b.CharCnt, 0);
    EXPECT_EQ(box->fields().EditCntColored, -1);
    // The tab has been told the state at least once, and last as not modified.
    ASSERT_FALSE(notices.saveMarks.empty());
    EXPECT_FALSE(notices.saveMarks.back());
}

TEST_F(EditorDocumentTest, TypingGrowsTheBufferOnlyWhenTheGapIsUsedUp)
{
    type("a");
    EXPECT_EQ(box->buffer().GapPtr, 1);
    EXPECT_EQ(box->fields().CaretPtr, 1);
    EXPECT_EQ(box->buffer().BfrSize, 20);
    // 19 characters still leave the buffer at 20 bytes. The 20th, "t", grows it by 10 to 30.
    type("bcdefghijklmnopqrs");
    EXPECT_EQ(box->buffer().BfrSize, 20);
    type("t");
    EXPECT_EQ(box->buffer().BfrSize, 30);
}

TEST_F(EditorDocumentTest, LoadingCleansLineEndsTabsAndForeignBytes)
{
    files.files["/d/a.py"] = std::string("a\r\nb\nc\r");
    // CR LF, a lone LF and a lone CR each become one CR, so "a\r\nb\nc\r" loads as 6 characters.
    // The caret ends after the last one.
    EXPECT_EQ(box->pFileOpen("/d/a.py"), 6);
    EXPECT_EQ(text(), "a\rb\rc\r");
    EXPECT_EQ(box->fields().TextLineCnt, 4) << "three line ends, then the empty last line";
    EXPECT_EQ(box->fields().CaretPtr, 6);

    files.files["/d/t.py"] = "\tx";
    // A tab loads as four spaces: 5 characters.
    EXPECT_EQ(box->pFileOpen("/d/t.py"), 5);
    EXPECT_EQ(text(), "    x");
    // The buffer is sized to the text plus a 2-byte gap: 5 + 2 = 7.
    EXPECT_EQ(box->buffer().BfrSize, 7);
    EXPECT_EQ(box->buffer().gapSize(), 2);

    files.files["/d/u.py"] = "caf\xC3\xA9";
    // The two non-ASCII bytes are dropped, leaving 3 characters.
    EXPECT_EQ(box->pFileOpen("/d/u.py"), 3);
    EXPECT_EQ(text(), "caf");
    EXPECT_EQ(box->fields().CleanCounts[4], 3) << "two UTF-8 bytes and the reader's trailing 0";
    // Loading neither marks the document modified nor counts as edits.
    EXPECT_FALSE(box->fields().Modified);
    EXPECT_EQ(box->pGetEditCnt(), 0);
}

// The Linux norm: lines ended by LF alone. The counts and the caret must come from the converted
// text at once, not from the next key or drawing: the status strip reads them, and so do the
// scroll bars after the view-changed notice.
TEST_F(EditorDocumentTest, LoadedLfFileReportsItsLinesAndCaretAtOnce)
{
    std::string lines;
    for (int i = 1; i <= 60; ++i)
        lines += "line " + std::to_string(i) + "\n";
    files.files["/d/lf.py"] = lines;
    notices.viewChanges.clear();
    ASSERT_GT(box->pFileOpen("/d/lf.py"), 0);

    const EditorBoxFields& f = box->fields();
    EXPECT_EQ(f.TextLineCnt, 61);
    // The status strip sends seven values.
    ASSERT_EQ(notices.lastStatus.size(), 7u);
    EXPECT_EQ(notices.lastStatus[4], 61) << "FileLines of the status strip";
    EXPECT_EQ(notices.lastStatus[2], 60) << "the caret's line: the end of the text";
    EXPECT_FALSE(notices.viewChanges.empty()) << "the scroll bars learn the new range";
    // Typing goes where the caret is shown: the view shows the last line, whole.
    EXPECT_EQ(f.CaretPosLine, 60);
    EXPECT_GE(f.CaretPosLine, f.ViewLineStart);
    // The view shows (400 - 2) / kCellHeight whole lines, so the caret's line must fall inside
    // that range from ViewLineStart.
    EXPECT_LT(f.CaretPosLine, f.ViewLineStart + (400 - 2) / kCellHeight);
    EXPECT_EQ(notices.caretY, (60 - f.ViewLineStart) * kCellHeight + 2 + 2);
}

TEST_F(EditorDocumentTest, UnreadableFileLeavesTheDocumentAlone)
{
    type("keep");
    // A missing file returns -1 and an empty sample returns 0. In both cases the text stays
    // "keep".
    EXPECT_EQ(box->pFileOpen("/missing.py"), -1);
    EXPECT_EQ(text(), "keep");
    EXPECT_EQ(box->pFileOpenSample("", "empty"), 0);
    EXPECT_EQ(text(), "keep");
}

TEST_F(EditorDocumentTest, SavingWritesCrLfAndTakesTheNewName)
{
    load("a\rb\rc\r");
    type("x");
    // "a\rb\rc\rx" is 7 characters. Each of its three CRs is written as CR LF, giving the 10 bytes
    // returned.
    EXPECT_EQ(box->pFileSave("/work/new.py", false), 10);
    EXPECT_EQ(files.files["/work/new.py"], "a\r\nb\r\nc\r\nx");
    EXPECT_EQ(box->pGetFileName(), "new.py");
    EXPECT_EQ(box->pGetFilePathWName(), "/work/new.py");
    EXPECT_EQ(box->pGetEditCnt(), 0);
    EXPECT_FALSE(box->fields().Modified);
    EXPECT_FALSE(notices.saveMarks.back());
}

TEST_F(EditorDocumentTest, RunCopyLeavesNameAndModifiedStateAlone)
{
    type("print");
    // A true second argument writes a copy. The name stays Untitled1.py, and Modified and the edit
    // count of 5, one per letter, stay too.
    EXPECT_EQ(box->pFileSave("/home/run.py", true), 5);
    EXPECT_EQ(files.files["/home/run.py"], "print");
    EXPECT_EQ(box->pGetFileName(), "Untitled1.py");
    EXPECT_TRUE(box->fields().Modified);
    EXPECT_EQ(box->pGetEditCnt(), 5);
}

TEST_F(EditorDocumentTest, FailedSaveKeepsTheSaveMark)
{
    type("x");
    files.readOnly << "/ro.py";
    // The write fails and returns -1. The name, Modified and the save mark are all kept as before.
    EXPECT_EQ(box->pFileSave("/ro.py", false), -1);
    EXPECT_TRUE(box->fields().Modified);
    EXPECT_EQ(box->pGetFileName(), "Untitled1.py");
    EXPECT_TRUE(notices.saveMarks.back());
    // An empty path also fails with -1.
    EXPECT_EQ(box->pFileSave("", false), -1);
}

TEST_F(EditorDocumentTest, EmptyDocumentWritesAnEmptyFile)
{
    files.files["/empty.py"] = "abc";
    // An empty document overwrites "abc" with nothing and returns 0 bytes. The save still takes
    // the path and clears the mark.
    EXPECT_EQ(box->pFileSave("/empty.py", false), 0);
    EXPECT_EQ(files.files["/empty.py"], "");
    EXPECT_EQ(box->pGetFilePathWName(), "/empty.py");
    EXPECT_FALSE(notices.saveMarks.back());
}

// The file on disk still holds the text, so deleting all of it is a change to save.
TEST_F(EditorDocumentTest, AFileEditedToNothingStaysModifiedUntilItIsSaved)
{
    files.files["/d/abc.py"] = "abc";
    // pInit gives the document the path it is later saved to, so it is no longer untitled.
    box->pInit(0, "/d/abc.py", "abc.py");
    ASSERT_EQ(box->pFileOpen("/d/abc.py"), 3);
    for (int i = 0; i < 3; ++i)
        key(8);
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(box->fields().Modified);
    EXPECT_TRUE(notices.saveMarks.back());
    EXPECT_EQ(box->pFileSave("/d/abc.py", false), 0);
    EXPECT_EQ(files.files["/d/abc.py"], "");
    EXPECT_FALSE(box->fields().Modified);
    EXPECT_FALSE(notices.saveMarks.back());
}

TEST_F(EditorDocumentTest, AnUntitledDocumentEditedToNothingIsNotModified)
{
    type("ab");
    EXPECT_TRUE(box->fields().Modified);
    key(8);
    key(8);
    EXPECT_FALSE(box->fields().Modified);
    const std::vector<bool> expected = {false, true, false};
    // The mark goes false for the fresh box, true on the first change, and false when the text is
    // empty again. The second letter and the first Backspace add nothing.
    EXPECT_EQ(notices.saveMarks, expected) << "the tab hears of each change once";
}

TEST_F(EditorDocumentTest, FullLineRefusesAKeyWithTheAsteriskButTakesAPasteOneBelow)
{
    settings.General.LineLenMax = 80;
    makeBox();
    load(std::string(80, 'x'));
    // At LineLenMax 80, a key typed on an 80-character line is refused with the asterisk sound.
    type("y");
    EXPECT_EQ(text(), std::string(80, 'x'));
    EXPECT_EQ(sound.asterisks, 1);
    EXPECT_EQ(health.events.back(), HealthEvent::heKeyTyped) << "the key still counts";

    load(std::string(79, 'x'));
    // A paste of 300 onto a 79-character line is taken whole, giving 79 + 300 = 379 characters,
    // and plays no sound.
    box->pInsertText(std::string(300, 'z'));
    EXPECT_EQ(box->pGetCharCnt(), 379);
    EXPECT_EQ(sound.asterisks, 1);
}

// Splitting a line never lengthens it: a full line takes Enter (with its auto-indent) and blank
// lines anywhere, and the parts it leaves are typed into as any other line.
TEST_F(EditorDocumentTest, FullLineTakesALineBreak)
{
    settings.General.LineLenMax = 80;
    settings.Editor.AutoIndent = true;
    const std::string full = "if x:" + std::string(75, 'x');
    const struct {
        const char* name;
        int column; // where the caret stands on the full line
        bool blankLines;
        std::string after;
    } cases[] = {
        {"Enter at the end", 80, false, full + "\r"},
        {"Enter in the middle", 5, false, "if x:\r" + std::string(75, 'x')},
        {"blank lines", 80, true, full + "\r\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(full);
        // Reset each case, so a refusal in any case would show.
        sound.asterisks = 0;
        click(c.column, 0);
        if (c.blankLines)
            box->pInsertBlankLines(2);
        else
            type("\r");
        EXPECT_EQ(text(), c.after);
        EXPECT_EQ(sound.asterisks, 0);
    }
    // After ":" the auto-indent follows the line break, as on any line.
    load(std::string(75, 'x'));
    click(0, 0);
    type("if x:");
    type("\r");
    EXPECT_EQ(text(), "if x:\r    " + std::string(75, 'x'));
    EXPECT_EQ(sound.asterisks, 0);
}

TEST_F(EditorDocumentTest, LineLimitIsClampedAndTabsAreStoredAsSpaces)
{
    settings.General.LineLenMax = 500;
    settings.Editor.TabExpand = 2;
    makeBox();
    // A LineLenMax of 500 is clamped to 200.
    EXPECT_EQ(box->fields().LineLenLimit, 200);
    // With TabExpand 2 the tab is stored as two spaces. Neither the LF nor the 0x01 byte appears
    // in the text.
    box->pInsertText("\ta\n\x01");
    EXPECT_EQ(text(), "  a");
}

TEST_F(EditorDocumentTest, BackspaceAtTheStartCountsAsAnEditButDeletesNothing)
{
    load("abc");
    click(0, 0);
    // On loaded text, Backspace at position 0 raises the edit count to 1 though it deletes
    // nothing.
    key(8);
    EXPECT_EQ(text(), "abc");
    EXPECT_EQ(box->pGetEditCnt(), 1);
    makeBox();
    // In a fresh, empty box the same Backspace counts nothing.
    key(8);
    EXPECT_EQ(box->pGetEditCnt(), 0);
}

TEST_F(EditorDocumentTest, DrawingColoursTheTextAndTheEditsKeepItColoured)
{
    NoDrawing drawing;
    load("if x:\r    y = 'a'\r");
    EXPECT_EQ(box->buffer().Color[1], 0) << "loading leaves the colouring to the drawing";
    box->pDrawText(drawing);
    // Color holds one code per buffer byte. Position 1 is the "f" of "if", the keyword's last
    // byte.
    EXPECT_EQ(box->buffer().Color[1], 2) << "the keyword's code on its last byte";
    EXPECT_EQ(box->fields().TextLineCnt, 3);
    click(4, 0);
    type(" or z");
    box->pDrawText(drawing);
    const GapBuffer& b = box->buffer();
    std::vector<std::uint8_t> full;
    // The same buffer, with its gap bounds, is coloured from scratch. The colours the edits left
    // must equal this full pass byte for byte.
    SyntaxColorTracker().colorizeAll({b.TextBfr.data(), b.BfrSize, b.GapPtr, b.PstGapPtr}, full);
    EXPECT_EQ(b.Color, full);
    // Each pDrawText draws the text once: two drawings, two texts.
    EXPECT_EQ(drawing.texts, 2);
}

TEST_F(EditorDocumentTest, UndoAfterASaveIsColouredAgain)
{
    NoDrawing drawing;
    load("x = 1");
    type("y");
    box->pDrawText(drawing);
    files.files.clear();
    box->pFileSave("/saved.py", false);
    // The undo follows a save that cleared the edit count. The drawing after it must still
    // recolour the buffer.
    box->pUndo();
    box->pDrawText(drawing);
    const GapBuffer& b = box->buffer();
    std::vector<std::uint8_t> full;
    SyntaxColorTracker().colorizeAll({b.TextBfr.data(), b.BfrSize, b.GapPtr, b.PstGapPtr}, full);
    EXPECT_EQ(b.Color, full);
    // The full pass is not all zeros, so the equality above compares real colours.
    EXPECT_NE(std::count(full.begin(), full.end(), 0), std::ptrdiff_t(full.size()));
}

} // namespace
