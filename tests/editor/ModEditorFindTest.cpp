// The find window's calls on the editor module: searches on the active document, the selection
// it offers, and the history read back newest first.
#include "ModEditorFixture.h"

namespace {

// Each test gets its own fixture, so the editor, the fake host's recorded find reports and the
// history start fresh.
class ModEditorFindTest : public ModEditorFixture {};

TEST_F(ModEditorFindTest, SearchesRunOnTheActiveDocumentAndReportToTheFindWindow)
{
    editor.pEditor_OpenSample("print(x)\rprint(y)", QStringLiteral("two.py"));
    EditorFindState& find = editor.findState();
    find.SearchText = QStringLiteral("print");
    // Mode 0 selects the first match; mode 1 moves to the next and mode 2 to the previous. Ptr 9
    // is the second "print": "print(x)" is 8 characters, plus one CR.
    editor.pEditor_Find(0);
    EXPECT_EQ(host.findStatus.back(), "Ptr=0 Line=0 of 2 matches");
    EXPECT_EQ(editor.pEditor_GetSelectedText(), "print");
    editor.pEditor_Find(1);
    EXPECT_EQ(host.findStatus.back(), "Ptr=9 Line=1 of 1 matches");
    EXPECT_EQ(editor.statusCaretText(), "Col:05  Line:002") << "the status strip follows";
    editor.pEditor_Find(2);
    EXPECT_EQ(host.findStatus.back(), "Ptr=0 Line=0 of 1 matches") << "back to the one before";
    editor.pEditor_Find(2);
    EXPECT_EQ(host.findStatus.back(), "Ptr=9 Line=1 of 1 matches") << "wrapping round";
    // The report count is taken before modes 3 and -1, so a report from either would show up as
    // growth.
    const int reports = int(host.findStatus.size());
    editor.pEditor_Find(3);
    editor.pEditor_Find(-1);
    EXPECT_EQ(int(host.findStatus.size()), reports) << "other modes do nothing";

    // FileNew makes a new document active, so there is no selection and the next Find searches
    // that empty document.
    editor.pEditor_FileNew();
    EXPECT_EQ(editor.pEditor_GetSelectedText(), "");
    editor.pEditor_Find(0);
    EXPECT_EQ(host.findStatus.back(), "No matches") << "the new empty document is searched";
}

TEST_F(ModEditorFindTest, HistoryReadsBackNewestFirstAndKeepsTheFirstTen)
{
    EXPECT_EQ(editor.pEditor_FindHistoryReset(), 0);
    for (const char* word : {"a", "b", "c", "b"})
        editor.pEditor_FindHistoryAddWord(QString::fromLatin1(word));
    // Four adds with "b" twice leave 3 words read as c, b, a, so the repeated "b" was not moved to
    // newest.
    ASSERT_EQ(editor.pEditor_FindHistoryReset(), 3);
    QStringList read;
    for (int i = 0; i < 3; ++i)
        read << editor.pEditor_FindHistoryPrev();
    EXPECT_EQ(read, QStringList({"c", "b", "a"}));

    // Seven more words fill the history to ten; the eleventh returns -1 and is not kept, so the
    // newest is still w6.
    for (int i = 0; i < 7; ++i)
        editor.pEditor_FindHistoryAddWord(QStringLiteral("w%1").arg(i));
    EXPECT_EQ(editor.pEditor_FindHistoryAddWord(QStringLiteral("eleventh")), -1);
    ASSERT_EQ(editor.pEditor_FindHistoryReset(), 10);
    EXPECT_EQ(editor.pEditor_FindHistoryPrev(), "w6");
}

} // namespace

namespace {

class ModEditorOutlineTest : public ModEditorFixture {};

TEST_F(ModEditorOutlineTest, GoToLineMovesTheCaretToThatLine)
{
    editor.pEditor_OpenSample("import math\rdef area(r):\r    return r\rx = 1\r", "a.py");
    // The sample opens with its caret at the end, so "y" lands after the final CR.
    type("y");
    editor.findState().SearchText = QStringLiteral("math");
    editor.pEditor_Find(0);
    editor.pEditor_OutlineGoToLine(QStringLiteral("0002  Function area(r)"));
    EXPECT_EQ(editor.activeDocument()->fields().CaretPosLine, 1);
    // The caret ends after "def area(r):", which is 12 characters, on line index 1.
    EXPECT_EQ(editor.statusCaretText(), "Col:12  Line:002") << "the status strip follows";
    type("x");
    EXPECT_EQ(activeText(), "import math\rdef area(r):x\r    return r\rx = 1\ry")
        << "the jump ended the found word's selection, so the key types at the caret";
}

} // namespace
