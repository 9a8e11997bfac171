// Key codes to characters and the editing commands of the keyboard.
#include "EditorBoxFixture.h"

namespace {

using EditorKeysTest = EditorBoxFixture;

// The modifier value 1 acts as shift, and caps lock inverts only letters. So 65 with both shift
// and caps gives "a", while 49 with caps alone still gives "1". Code 9 inserts four spaces and 13
// stores a bare "\r".
TEST_F(EditorKeysTest, KeyCodesTypeTheUsLayout)
{
    // One table row: the key code, the modifier value passed as key's second argument, the
    // caps-lock state, and the whole text the box holds afterwards. An empty typed string means
    // the key inserts nothing.
    struct Case {
        int keyCode;
        int shift;
        bool capsLock;
        const char* typed;
    };
    const Case cases[] = {
        {65, 0, false, "a"},   {65, 1, false, "A"},   {65, 0, true, "A"},  {65, 1, true, "a"},
        {49, 0, true, "1"},    {49, 1, false, "!"},   {50, 1, false, "@"}, {48, 1, false, ")"},
        {186, 0, false, ";"},  {186, 1, false, ":"},  {192, 1, false, "~"}, {191, 1, false, "?"},
        {219, 0, false, "["},  {220, 0, false, "\\"}, {222, 1, false, "\""}, {221, 1, false, "}"},
        {32, 0, false, " "},   {13, 0, false, "\r"},  {9, 0, false, "    "},
        {65, 2, false, ""},    {46, 0, false, ""},    {96, 0, false, ""},  {112, 0, false, ""},
        {16, 1, false, ""},    {20, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keyCode << " shift " << c.shift << " caps "
                                        << c.capsLock);
        // A fresh box per row, so the text typed for one row never reaches the next row's
        // comparison.
        makeBox();
        key(c.keyCode, c.shift, c.capsLock);
        EXPECT_EQ(text(), c.typed);
    }
}

TEST_F(EditorKeysTest, KeysAreIgnoredWhileTheMouseSelects)
{
    load("abc");
    // While the left button is held down, typed keys are dropped. After the button is released the
    // caret stays at cell 1, so "x" lands between a and b.
    box->pMouseDown(clsEditorBox::kButtonLeft, 0, cellX(1), cellY(0));
    type("x");
    EXPECT_EQ(text(), "abc");
    box->pMouseUp(clsEditorBox::kButtonLeft, 0, cellX(1), cellY(0));
    type("x");
    EXPECT_EQ(text(), "axbc");
}

TEST_F(EditorKeysTest, AutoCloseLeavesTheCaretBetweenThePair)
{
    settings.Editor.AutoEnclosure = true;
    settings.Editor.AutoQuote = true;
    // With AutoQuote on, quotes pair like brackets. "{" is never closed, yet the caret still ends
    // at index 1.
    const std::pair<const char*, const char*> cases[] = {
        {"(", "()"}, {"[", "[]"}, {"\"", "\"\""}, {"'", "''"}, {"{", "{"}};
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        makeBox();
        type(typed);
        EXPECT_EQ(text(), expected);
        EXPECT_EQ(caretIndex(), 1);
    }
    // With AutoQuote off, the quote is typed alone while "(" still gets its partner, giving "'()".
    settings.Editor.AutoQuote = false;
    makeBox();
    type("'(");
    EXPECT_EQ(text(), "'()");
}

TEST_F(EditorKeysTest, AutoCloseOnAFullLineInsertsNothingAndKeepsTheCaret)
{
    settings.Editor.AutoEnclosure = true;
    settings.General.LineLenMax = 80;
    makeBox();
    // The line already fills LineLenMax of 80, so there is no room for the two-character pair.
    // Nothing is inserted and the caret stays at the end.
    load(std::string(80, 'x'));
    type("(");
    EXPECT_EQ(box->pGetCharCnt(), 80);
    EXPECT_EQ(caretIndex(), 80);
}

TEST_F(EditorKeysTest, AutoIndentRepeatsAfterAColonUntilLeftEscapeOrBackspace)
{
    settings.Editor.AutoIndent = true;
    makeBox();
    type("if x:\r");
    // shown() renders each line break as "|". After a colon, Enter adds four spaces.
    EXPECT_EQ(shown(), "if x:|    ");
    type("a\r");
    EXPECT_EQ(shown(), "if x:|    a|    ") << "every Enter indents until reset";
    // Code 27 ends the repeating indent, so the following Enter starts a line with no spaces.
    key(27);
    type("\r");
    EXPECT_EQ(shown(), "if x:|    a|    |");
    for (int resetKey : {37, 8}) {
        SCOPED_TRACE(resetKey);
        makeBox();
        type("def f():\r");
        key(resetKey);
        key(39);
        type("\r");
        const std::string t = text();
        // "def f():" holds one space and the indent adds four. Code 8 removes one of them, leaving
        // 4; code 37 only moves the caret, leaving 5. Either way, the Enter after the reset adds
        // no indent.
        EXPECT_EQ(std::count(t.begin(), t.end(), ' '), resetKey == 8 ? 4 : 5);
    }
}

TEST_F(EditorKeysTest, BlockTabAndCommentPrefixEverySelectedLine)
{
    struct Case {
        const char* name;
        std::string typed;
        int fromLine;
        int toLine;
        const char* expected;
    };
    const Case cases[] = {
        {"tab", "\t", 1, 3, "a|    b|    c|    d|e"},
        {"comment", "#", 1, 3, "a|#b|#c|#d|e"},
        {"slash", "/", 1, 3, "a|//b|//c|//d|e"},
        {"tab from the text start", "\t", 0, 2, "    a|    b|    c|d|e"},
        {"comment from the text start", "#", 0, 2, "#a|#b|#c|d|e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeBox();
        load("a\rb\rc\rd\re");
        drag(0, c.fromLine, 0, c.toLine);
        type(c.typed);
        EXPECT_EQ(shown(), c.expected);
        EXPECT_EQ(box->pGetSelectedCharCnt(), 0);
    }
}

TEST_F(EditorKeysTest, BlockPrefixDoesNotDependOnWhereTheGapLies)
{
    for (bool gapBeforeSelection : {false, true}) {
        SCOPED_TRACE(gapBeforeSelection);
        makeBox();
        load("a\rbb\rcc\rdd");
        if (gapBeforeSelection) {
            click(0, 1);
            type("x");
            key(8);
        }
        EditorFindState find;
        find.SearchText = "bb\rcc";
        box->pFind(find, false, false);
        ASSERT_EQ(box->pGetSelectedCharCnt(), 5);
        type("\t");
        EXPECT_EQ(shown(), "a|    bb|    cc|dd");
    }
}

TEST_F(EditorKeysTest, BlockPrefixKeepsABackwardSelectionsCaretAtItsStart)
{
    load("a\rb\rc\rd");
    // A backward drag: the caret ends at index 3 ("a", the break, then the first "#"), before b,
    // not at the selection's far end.
    drag(0, 3, 0, 1);
    type("#");
    EXPECT_EQ(shown(), "a|#b|#c|#d");
    EXPECT_EQ(caretIndex(), 3) << "after the first prefix, before b";
}

TEST_F(EditorKeysTest, CommentIsAddedEvenOverAnExistingOne)
{
    load("#a\r#b\rc");
    drag(0, 0, 1, 2);
    type("#");
    EXPECT_EQ(shown(), "##a|##b|#c");
}

TEST_F(EditorKeysTest, SelectionWithFewerThanTwoLineStartsIsReplaced)
{
    load("abc\rdef");
    drag(1, 0, 2, 1);
    type("\t");
    EXPECT_EQ(shown(), "a    f");
    settings.Editor.MultiLineComment = false;
    makeBox();
    load("a\rb\rc\rd");
    // With MultiLineComment off, the two-line selection is replaced by "#" like any typed
    // character.
    drag(0, 1, 0, 3);
    type("#");
    EXPECT_EQ(shown(), "a|#d");
}

TEST_F(EditorKeysTest, WordBackspaceTakesTrailingSpacesAndTheWord)
{
    for (int modifier : {clsEditorBox::kCtrlBit, clsEditorBox::kShiftBit}) {
        SCOPED_TRACE(modifier);
        makeBox();
        load("x = foo   ");
        // For "x = foo   ", word backspace takes the three trailing spaces and "foo".
        key(8, modifier);
        EXPECT_EQ(text(), "x = ");
        load("ab\rcd");
        key(8, modifier);
        // The first press takes "cd" and the second leaves the CR in place. All three presses per
        // modifier still raise an event, six in all.
        key(8, modifier);
        EXPECT_EQ(shown(), "ab|") << "the CR stops it";
    }
    EXPECT_EQ(std::count(health.events.begin(), health.events.end(), HealthEvent::heBackspace),
              6);
}

TEST_F(EditorKeysTest, ShiftArrowsAndDeleteDoNothing)
{
    load("abc");
    key(37, clsEditorBox::kShiftBit);
    key(46);
    EXPECT_EQ(text(), "abc");
    // Neither key changes the text, and the caret stays at the end, index 3.
    EXPECT_EQ(caretIndex(), 3);
}

TEST_F(EditorKeysTest, UpAndDownKeepTheGoalColumn)
{
    load(std::string(30, 'a') + "\r" + "short" + "\r" + std::string(30, 'b'));
    click(20, 2);
    key(38);
    EXPECT_EQ(box->fields().CaretColumn, 5);
    EXPECT_EQ(box->fields().CaretPosLine, 1);
    key(38);
    EXPECT_EQ(box->fields().CaretColumn, 20);
    EXPECT_EQ(caretIndex(), 20);
    key(40);
    key(40);
    EXPECT_EQ(caretIndex(), 37 + 20);
}

TEST_F(EditorKeysTest, DownScrollsTheViewToKeepTheCaretInIt)
{
    std::string lines;
    for (int i = 0; i < 40; ++i)
        lines += "line\r";
    load(lines);
    click(0, 0);
    for (int i = 0; i < 26; ++i)
        key(40);
    // 40 lines and 26 Downs: 26 - 398 / 16 + 1 = 3 is the first line shown.
    EXPECT_EQ(box->fields().CaretPosLine, 26);
    // The caret's row is the last one shown whole: 24 rows of 16 pixels in 400.
    EXPECT_EQ(box->fields().ViewLineStart, 26 - (400 - 2) / kCellHeight + 1);
}

TEST_F(EditorKeysTest, LeftAndRightStepOverTheGap)
{
    load("abcdef");
    click(3, 0);
    // The text is now "abcXdef" with the caret at 4, just behind the newly typed X.
    type("X");
    key(39);
    EXPECT_EQ(caretIndex(), 5);
    key(37);
    key(37);
    EXPECT_EQ(caretIndex(), 3);
    // Both the caret index and CaretPtr read 3 once the caret has crossed back over the gap.
    EXPECT_EQ(box->fields().CaretPtr, 3);
}

TEST_F(EditorKeysTest, DotBehindALibraryNameArmsAutoComplete)
{
    autoComplete.libraries["math"] = 2;
    // Only the dot behind a registered name starts the timer, and the lookup is for "math".
    type("x = math.");
    ASSERT_EQ(autoComplete.timerStarts.size(), 1u);
    EXPECT_EQ(autoComplete.lookups.back(), "math");
    EXPECT_EQ(autoComplete.timerStops, 5) << "x, m, a, t, h";
    // "os" is not registered, so its dot starts nothing.
    type("os.");
    EXPECT_EQ(autoComplete.timerStarts.size(), 1u);
    settings.AutoComplete.Enabled = false;
    // With auto-complete disabled, even a registered name starts nothing.
    type("math.");
    EXPECT_EQ(autoComplete.timerStarts.size(), 1u);
}

TEST_F(EditorKeysTest, EveryTypedKeyAndBackspaceRaiseHealthEvents)
{
    type("ab");
    key(8);
    // Code 37 raises no health event; only typed characters and code 8 do.
    key(37);
    const std::vector<HealthEvent> expected = {HealthEvent::heKeyTyped, HealthEvent::heKeyTyped,
                                               HealthEvent::heBackspace};
    EXPECT_EQ(health.events, expected);
}

TEST_F(EditorKeysTest, StatusShowsTheColumnAfterTheKey)
{
    type("abc");
    // lastStatus[1] holds the caret column, 3 after three characters.
    EXPECT_EQ(notices.lastStatus[1], 3);
}

} // namespace
