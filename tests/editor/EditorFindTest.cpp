// Searching a document: the match becomes the selection, the view follows, the status is told.
#include "EditorBoxFixture.h"

namespace {

class EditorFindTest : public EditorBoxFixture {
protected:
    EditorFindState find;
};

TEST_F(EditorFindTest, NewSearchCountsAndSelectsTheFirstThenNextSteps)
{
    load("for x in xs:\r    print(x)\rx = 1");
    find.SearchText = "x";
    find.WholeWord = true;
    box->pFind(find, false, false);
    EXPECT_EQ(notices.findStatus.back(), "Ptr=4 Line=0 of 3 matches");
    EXPECT_EQ(box->pGetSelectedText(), "x");
    // The caret stands after the selected match: 4 + 1 = 5.
    EXPECT_EQ(caretIndex(), 5);
    box->pFind(find, true, false);
    // "for x in xs:\r" is 13 characters, so the "x" in "    print(x)" is at 13 + 4 + 6 = 23.
    EXPECT_EQ(notices.findStatus.back(), "Ptr=23 Line=1 of 1 matches");
    EXPECT_EQ(find.Count, 1) << "the first step after a new search enters the history";
    type("y");
    EXPECT_EQ(shown(), "for x in xs:|    print(y)|x = 1") << "typing replaces the match";
}

TEST_F(EditorFindTest, WordSplitByTheGapIsFoundAndMistakesAreReported)
{
    load("def pnt():");
    click(5, 0);
    // Clicking between "p" and "nt" and typing "ri" leaves "pri" before the gap and "nt" after it.
    // "print" is still found across the gap.
    type("ri");
    find.SearchText = "print";
    box->pFind(find, false, false);
    EXPECT_EQ(box->pGetSelectedText(), "print");
    EXPECT_EQ(box->pGetSelectedCharCnt(), 5);
    find.SearchText = "nothing";
    box->pFind(find, false, false);
    EXPECT_EQ(notices.findStatus.back(), "No matches");
    EXPECT_EQ(box->pGetSelectedText(), "print") << "no match leaves the selection";
    find.SearchText = "";
    box->pFind(find, false, false);
    // An empty search text reports "Error", not "No matches".
    EXPECT_EQ(notices.findStatus.back(), "Error");
}

TEST_F(EditorFindTest, MatchFarDownStandsOnTheThirdVisibleLine)
{
    std::string lines;
    for (int i = 0; i < 80; ++i)
        lines += (i == 60 ? "target\r" : "line\r");
    load(lines);
    box->pHighlightLine(1);
    find.SearchText = "target";
    box->pFind(find, false, false);
    EXPECT_EQ(find.MatchLine, 60);
    EXPECT_EQ(box->fields().ViewLineStart, 58);
    EXPECT_EQ(box->fields().CaretPosLine, 60);
}

} // namespace
