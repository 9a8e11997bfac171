// The undo ring, cut, copy and paste, context-menu insertions and the outline.
#include "EditorBoxFixture.h"

namespace {

using EditorUndoClipboardTest = EditorBoxFixture;

TEST_F(EditorUndoClipboardTest, UndoStepsBackOneSnapshotAtATime)
{
    // Each typed character makes its own snapshot, so each undo removes one character.
    type("abc");
    box->pUndo();
    EXPECT_EQ(text(), "ab");
    box->pUndo();
    box->pUndo();
    EXPECT_EQ(text(), "");
    const int edits = box->pGetEditCnt();
    box->pUndo();
    // The fourth undo finds the ring empty and leaves the edit count unchanged.
    EXPECT_EQ(box->pGetEditCnt(), edits) << "an empty ring does nothing";
}

TEST_F(EditorUndoClipboardTest, UndoBackToNothingClearsTheSaveMarkAndReportsTheExtents)
{
    type("a\rb");
    box->pUndo();
    box->pUndo();
    // After two undos only "a" remains, and the status reports one line again.
    EXPECT_EQ(notices.lastStatus[4], 1) << "one line again";
    box->pUndo();
    EXPECT_FALSE(notices.saveMarks.back());
}

TEST_F(EditorUndoClipboardTest, RingKeepsTheLastFiftySnapshots)
{
    // The ring holds 50 of the 60 snapshots, so after 50 undos the first ten characters remain.
    type(std::string(60, 'q'));
    for (int i = 0; i < 50; ++i)
        box->pUndo();
    EXPECT_EQ(text(), std::string(10, 'q'));
    box->pUndo();
    EXPECT_EQ(text(), std::string(10, 'q'));
    // The 51st undo changes nothing and the ring's count is 0.
    EXPECT_EQ(box->undoRing().count(), 0);
}

TEST_F(EditorUndoClipboardTest, UndoAfterBackspaceRestoresCharacterAndCaret)
{
    load("hello world");
    click(5, 0);
    // The caret stands after "hello", so code 8 removes the "o".
    key(8);
    EXPECT_EQ(text(), "hell world");
    box->pUndo();
    EXPECT_EQ(text(), "hello world");
    EXPECT_EQ(caretIndex(), 5);
    EXPECT_EQ(box->fields().CaretColumn, 5);
}

TEST_F(EditorUndoClipboardTest, LoadingAndInitialisingEmptyTheRing)
{
    type("abc");
    // load empties the ring, so the undo that follows keeps "new"; pInit does the same afterwards.
    load("new");
    box->pUndo();
    EXPECT_EQ(text(), "new");
    type("x");
    box->pInit(0, "", "Untitled1.py");
    box->pUndo();
    EXPECT_EQ(text(), "");
}

TEST_F(EditorUndoClipboardTest, CopyWritesCrLfAndLeavesTheSelection)
{
    load("one\rtwo\rthree");
    drag(0, 0, 3, 1);
    // The selection "one\rtwo" is 7 characters; copying turns each CR into CRLF but keeps both the
    // text and the selection.
    box->pClipboardCopyCut(0, false);
    EXPECT_EQ(clipboard.rawText(), "one\r\ntwo");
    EXPECT_EQ(box->pGetSelectedCharCnt(), 7);
    EXPECT_EQ(text(), "one\rtwo\rthree");
}

TEST_F(EditorUndoClipboardTest, PasteCleansForeignText)
{
    clipboard.setText(QString::fromUtf8("a\nb\tc\u00e9\u20ac!"));
    // "\n" becomes a line break and the tab four spaces, while é and € are dropped and "!" is
    // kept.
    box->pClipboardPaste(0);
    EXPECT_EQ(shown(), "a|b    c!");
}

TEST_F(EditorUndoClipboardTest, PasteOverASelectionTakesTwoUndoSteps)
{
    load("keep this");
    drag(5, 0, 9, 0);
    clipboard.setText("that");
    box->pClipboardPaste(0);
    EXPECT_EQ(text(), "keep that");
    box->pUndo();
    // The first undo removes only the pasted text; the second restores "this" and selects it
    // again.
    EXPECT_EQ(text(), "keep ");
    box->pUndo();
    EXPECT_EQ(text(), "keep this");
    EXPECT_EQ(box->pGetSelectedText(), "this");
}

TEST_F(EditorUndoClipboardTest, PasteLimitsAndTheEmptyClipboard)
{
    box->pClipboardPaste(0);
    // An empty clipboard pastes nothing and records no edit.
    EXPECT_EQ(box->pGetEditCnt(), 0);
    clipboard.setText(QString(10001, 'x'));
    // 10001 characters are refused whole, with the length reported in tooLong.
    EXPECT_EQ(box->pClipboardPaste(0).tooLong, 10001);
    EXPECT_EQ(text(), "");
    clipboard.setText(QString(300, 'x'));
    box->pClipboardPaste(0);
    EXPECT_EQ(box->pGetCharCnt(), 300) << "the line limit tests the line before the paste";
}

TEST_F(EditorUndoClipboardTest, CutToALocalClipboardLeavesTheSystemOneAlone)
{
    load("abcdef");
    drag(1, 0, 4, 0);
    // Index 2 sends "bcd" to notices.local[2], and the system clipboard receives no write.
    box->pClipboardCopyCut(2, true);
    EXPECT_EQ(notices.local[2], "bcd");
    EXPECT_EQ(text(), "aef");
    EXPECT_EQ(clipboard.writes(), 0);
    box->pClipboardPaste(2);
    EXPECT_EQ(text(), "abcdef");
}

TEST_F(EditorUndoClipboardTest, CutThatAFullClipboardRefusedKeepsTheText)
{
    load("abcdef");
    drag(1, 0, 4, 0);
    notices.refuseLocal = true;
    // When the local clipboard refuses the text, the cut removes nothing and the 3-character
    // selection stays.
    box->pClipboardCopyCut(1, true);
    EXPECT_EQ(text(), "abcdef");
    EXPECT_EQ(box->pGetSelectedCharCnt(), 3);
}

TEST_F(EditorUndoClipboardTest, SelectedTextForFindIsAtMostAHundredCharacters)
{
    load(std::string(101, 'w'));
    drag(0, 0, 100, 0);
    // Up to 100 characters are returned; one more and the result is empty.
    EXPECT_EQ(box->pGetSelectedText(), std::string(100, 'w'));
    drag(0, 0, 101, 0);
    EXPECT_EQ(box->pGetSelectedText(), "");
}

TEST_F(EditorUndoClipboardTest, ContextMenuInsertionsLeaveNoStaleSelection)
{
    load("alpha beta gamma");
    drag(6, 0, 10, 0);
    // The text goes in at the caret behind "beta" instead of replacing it, and the selection is
    // dropped.
    box->pInsertText("X");
    EXPECT_EQ(text(), "alpha betaX gamma");
    EXPECT_EQ(box->pGetSelectedCharCnt(), 0);
    key(8);
    EXPECT_EQ(text(), "alpha beta gamma") << "Backspace takes the inserted text, nothing else";
    drag(0, 0, 5, 0);
    // Two line breaks go in at the caret behind "alpha".
    box->pInsertBlankLines(2);
    EXPECT_EQ(shown(), "alpha|| beta gamma");
    EXPECT_EQ(box->pGetSelectedCharCnt(), 0);
    // A count of 6 changes nothing.
    box->pInsertBlankLines(6);
    EXPECT_EQ(shown(), "alpha|| beta gamma");
}

TEST_F(EditorUndoClipboardTest, AutoCompleteChoiceFromQtTextDropsWhatCannotBeStored)
{
    box->pInsertText(QString::fromUtf8("sqrt(\u03c0)\n"));
    // Unlike a paste, π and the "\n" are both dropped here.
    EXPECT_EQ(text(), "sqrt()");
}

TEST_F(EditorUndoClipboardTest, DeleteFromTheMenuTakesTheSelection)
{
    load("abcdef");
    // Without a selection nothing is deleted; the backward drag from 4 to 2 removes "cd" and
    // leaves the caret at 2.
    box->pDeleteMenuEvent();
    EXPECT_EQ(text(), "abcdef");
    drag(4, 0, 2, 0);
    box->pDeleteMenuEvent();
    EXPECT_EQ(text(), "abef");
    EXPECT_EQ(caretIndex(), 2);
}

TEST_F(EditorUndoClipboardTest, OutlineListsClassesThenFunctions)
{
    load("class Shape(Base):\r  x = 1\r  def area(self) -> int:\r    pass\r"
         "def(x) : no\rdef\rprint('undef y:')\rdef long_header(a,\r  b):\r");
    EXPECT_EQ(box->pGetOutlineItemNum(), 4);
    // Each item is the four-digit line number, the kind padded to a fixed width, and the header
    // without its colon. "x = 1", "def(x) : no" and the bare "def" are not listed.
    EXPECT_EQ(box->pGetOutlineItem(0), "0001  Class    Shape(Base)");
    EXPECT_EQ(box->pGetOutlineItem(1), "0003  Function area(self) -> int");
    EXPECT_EQ(box->pGetOutlineItem(2), "0007  Function y") << "the keyword matches anywhere";
    // A header continued on the next line keeps its CR, and indexes out of range give "".
    EXPECT_EQ(box->pGetOutlineItem(3), "0009  Function long_header(a,\r  b)");
    EXPECT_EQ(box->pGetOutlineItem(50), "");
    EXPECT_EQ(box->pGetOutlineItem(-1), "");
}

TEST_F(EditorUndoClipboardTest, OutlineStopsAtFiftyItems)
{
    std::string t;
    for (int i = 0; i < 60; ++i)
        t += "def f" + std::to_string(i) + "():\r";
    load(t);
    EXPECT_EQ(box->pGetOutlineItemNum(), 50);
    EXPECT_EQ(box->pGetOutlineItem(49), "0050  Function f49()");
}

TEST_F(EditorUndoClipboardTest, LibraryInfoForTheWordAtTheCaret)
{
    autoComplete.libraries["math"] = 4;
    type("x = math.sq");
    box->pShowLibInfo();
    ASSERT_EQ(autoComplete.shown.size(), 1u);
    // Element 2 of the shown entry carries the value registered for "math", looked up as
    // "math.sq".
    EXPECT_EQ(autoComplete.shown[0][2], 4);
    EXPECT_EQ(autoComplete.lookups.back(), "math.sq");
    type(" ");
    box->pShowLibInfo();
    // With the caret after a space there is no word, so nothing more is shown.
    EXPECT_EQ(autoComplete.shown.size(), 1u);
}

// With the caret right behind a word, and the gap elsewhere (the typing was on another line),
// the word before the caret is looked up as with the caret inside it.
TEST_F(EditorUndoClipboardTest, LibraryInfoForTheWordBeforeTheCaretWhereverTheGapIs)
{
    struct Case {
        // Where the caret is clicked, the word expected in the lookup, and the registered value
        // expected on screen; 0 means nothing is shown.
        int column;
        int line;
        const char* word; // the word looked up
        int library;
    };
    const Case cases[] = {{9, 0, "math", 4},        {2, 0, "xq", 0},
                          {10, 1, "math.f", 4},     {6, 1, "math.f", 4},
                          {11, 2, "math", 4},       {6, 3, "", 0},
                          {13, 4, "os.getcwd", 7}};
    autoComplete.libraries["math"] = 4;
    autoComplete.libraries["os"] = 7;
    load("q = math\rz = math.f\rimport math\rx  =  \rp = os.getcwd()\rimport math");
    click(0, 0);
    // The x puts the gap at the very start, so every later word lies after the gap.
    type("x");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.line));
        click(c.column, c.line);
        autoComplete.shown.clear();
        box->pShowLibInfo();
        EXPECT_EQ(autoComplete.lookups.back(), c.word);
        EXPECT_EQ(autoComplete.shown.size(), c.library > 0 ? 1u : 0u);
        if (!autoComplete.shown.empty()) {
            EXPECT_EQ(autoComplete.shown[0][2], c.library);
        }
    }
    // The document's very last word, at the buffer's end.
    click(11, 5);
    box->pShowLibInfo();
    EXPECT_EQ(autoComplete.lookups.back(), "math");
}

} // namespace
