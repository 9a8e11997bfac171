// Python colouring: character classes, word tables, the token rules, the line results, the dump,
// and golden files of text beside its expected codes.
#include "editor/ColorCode.h"
#include "editor/syntax/SyntaxTables.h"
#include "editor/syntax/modEditorSyntaxColor.h"
#include "editor/syntax/TestGapBuffer.h"

#include <gtest/gtest.h>


#include <string>

namespace {

// The codes of the text positions in text order ('.' for none), the gap left out.
std::string codesOf(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& color)
{
    // Walks the whole buffer, gap included, and skips each zero byte, since zeros fill the gap.
    // Each character then gets one entry: '.' for code 0, or the digit of its code. That keeps the
    // string lined up with the text wherever the gap is.
    std::string codes;
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        if (bytes[pos] != 0)
            codes.push_back(color[pos] == 0 ? '.' : char('0' + color[pos]));
    }
    return codes;
}

// The outcome of one colouring: the codes string, plus the line count and longest line length from
// GetResults.
struct Colored {
    std::string codes;
    int lines = 0;
    int longest = 0;
};

// A gapAt of -1 puts the gap at the end. A fresh module per call keeps results from an earlier
// colouring out of this one.
Colored colorize(std::string_view text, int gapAt = -1)
{
    TestGapBuffer buffer(text, gapAt);
    modEditorSyntaxColor module;
    module.pEditorSyntaxColor_Colorize(buffer.bytes, buffer.size(), buffer.charCount(),
                                       buffer.color);
    Colored result;
    result.codes = codesOf(buffer.bytes, buffer.color);
    module.pEditorSyntaxColor_GetResults(result.lines, result.longest);
    return result;
}

} // namespace

TEST(SyntaxCharClass, ClassesOfTheSpecialBytes)
{
    // ',', '@' and '\\' count as word characters, like letters. '.' counts as a digit. CR, DEL and
    // high bytes count as Other.
    const std::pair<std::uint8_t, SyntaxClass> cases[] = {
        {'_', SyntaxClass::Word},          {',', SyntaxClass::Word},
        {'@', SyntaxClass::Word},          {'\\', SyntaxClass::Word},
        {'Q', SyntaxClass::Word},          {'.', SyntaxClass::Digit},
        {'7', SyntaxClass::Digit},         {'#', SyntaxClass::CommentMark},
        {'\'', SyntaxClass::Quote},        {'"', SyntaxClass::Quote},
        {'`', SyntaxClass::OperatorChar},  {'~', SyntaxClass::OperatorChar},
        {'?', SyntaxClass::OperatorChar},  {'}', SyntaxClass::Bracket},
        {' ', SyntaxClass::Other},         {'\t', SyntaxClass::Other},
        {13, SyntaxClass::Other},          {127, SyntaxClass::Other},
        {128, SyntaxClass::Other},         {255, SyntaxClass::Other}};
    for (auto [byte, expected] : cases) {
        SCOPED_TRACE(int(byte));
        EXPECT_EQ(SyntaxCharClass::of(byte), expected);
    }
}

TEST(SyntaxWordTable, LookupMatchesAWordThatEqualsOrBeginsAListedOne)
{
    const SyntaxTables tables = SyntaxTables::standard();
    // The standard tables hold 33 keywords and 4 functions.
    EXPECT_EQ(tables.keywords.wordCount(), 33);
    EXPECT_EQ(tables.functions.wordCount(), 4);
    // A lookup gives 1 when the word equals or begins a listed word ("el" of "else"), and 0 when
    // it does not ("elsewhere" is longer than "else"). It gives -1 for the empty word, "False" and
    // "_in".
    const std::pair<const char*, int> keywordCases[] = {
        {"else", 1}, {"el", 1}, {"false", 1}, {"none", 1}, {"yield", 1}, {"in", 1},
        {"elsewhere", 0}, {"x", 0}, {"", -1}, {"False", -1}, {"_in", -1}};
    for (auto [word, expected] : keywordCases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(tables.keywords.lookup(word), expected);
    }
    // "prin" begins a listed function. "len" is not in the standard function table.
    EXPECT_EQ(tables.functions.lookup("prin"), 1);
    EXPECT_EQ(tables.functions.lookup("len"), 0);
}

TEST(SyntaxWordTable, ListsAreFoldedToLettersAndCutAt32)
{
    SyntaxWordTable table;
    // Entries are folded to lowercase letters, so "Ab1c" is stored as "abc", "_x" as "x" and "9z"
    // as "z". The 40-'q' entry is cut to 32 letters, so 32 q's match and 33 do not.
    table.addList("Ab1c,_x,9z," + std::string(40, 'q'));
    EXPECT_EQ(table.lookup("abc"), 1);
    EXPECT_EQ(table.lookup("x"), 1);
    EXPECT_EQ(table.lookup("z"), 1);
    EXPECT_EQ(table.lookup(std::string(32, 'q')), 1);
    EXPECT_EQ(table.lookup(std::string(33, 'q')), 0);
}

// The token rules, each on one line of text, with the line results it gives.
TEST(SyntaxColorize, TokenRules)
{
    struct Case {
        const char* text;
        const char* codes;
        int lines;
        int longest;
    };
    // A token's code sits on its last character, and the rest show '.'. The codes follow the dump
    // header: 1 Norm, 2 Keyword, 3 Func, 4 Comment, 5 Str, 6 Op, 7 Enclosure, 8 Num. A CR ends a
    // line: "abc\rde" gives 2 lines with the longest 3, and "abc\r" also counts 2 lines.
    const Case cases[] = {
        {"x = 5 # note", "1.6.8......4", 1, 12},
        {"print(x)", "....3717", 1, 8},
        {"((x))", ".71.7", 1, 5},
        {"else:", "....2", 1, 5},
        {"try:", "...2", 1, 4},
        {"assert", ".....2", 1, 6},
        {"True False None", "...2.....2....2", 1, 15},
        {"a", "1", 1, 1},
        {"int", "..2", 1, 3},
        {"x=-5", "...1", 1, 4},
        {"x = -5", "1.6..8", 1, 6},
        {"y =-5", "1.6.8", 1, 5},
        {"'it\\'s'", "....5.3", 1, 7},
        {"'open", "....5", 1, 5},
        {"x \rb", "11.1", 2, 2},
        {"abc\rde", "..1..2", 2, 3},
        {"abc\r", "..1.", 2, 3},
        {"", "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Colored result = colorize(c.text);
        EXPECT_EQ(result.codes, c.codes);
        EXPECT_EQ(result.lines, c.lines);
        EXPECT_EQ(result.longest, c.longest);
    }
}

TEST(SyntaxColorize, TheGapNeverChangesTheCodes)
{
    // The text mixes token kinds across several CRs. The gap is placed at every index from the
    // start to the end, and each time the codes must equal those with the gap at the end.
    const std::string text = "def f(a, b=-1):\r    return a+b # sum\r'x' \"y\"\r((z))";
    const std::string expected = colorize(text).codes;
    for (int gapAt = 0; gapAt <= int(text.size()); ++gapAt) {
        SCOPED_TRACE(gapAt);
        EXPECT_EQ(colorize(text, gapAt).codes, expected);
    }
}

// The class table covers every byte value: bytes that should never reach the buffer (high
// bytes, control bytes, DEL) colour as "other" instead of reading past the table.
TEST(SyntaxColorize, AnyByteIsSafeAndCountsAsOther)
{
    // Every byte value from 1 to 255 except 13 is used, so the run stays on one line. Zero is left
    // out because codesOf treats it as gap.
    std::string text = "a";
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != 13)
            text.push_back(char(byte));
    }
    text += "\rb \xff\x80";
    const Colored result = colorize(text);
    EXPECT_EQ(result.lines, 2);
    // One code per character shows that no byte was dropped.
    EXPECT_EQ(result.codes.size(), text.size());
    const Colored high = colorize("x\xe9 = 1");
    EXPECT_EQ(high.codes, ".1.6.8"); // "x\xe9" is one word: only blanks, CRs and brackets end it
}

TEST(SyntaxColorize, EmptyTextGivesOneLineAndZeroCodes)
{
    modEditorSyntaxColor module;
    std::vector<std::uint8_t> text(20, 0);
    std::vector<std::uint8_t> color(5, 9);
    // The colour array of 5 is grown to the buffer size of 20, and every code is cleared to zero.
    module.pEditorSyntaxColor_Colorize(text, 20, 0, color);
    EXPECT_EQ(color, std::vector<std::uint8_t>(20, 0));
    int lines = -1;
    int longest = -1;
    module.pEditorSyntaxColor_GetResults(lines, longest);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(longest, 0);

    // Size 0 leaves the codes and the results alone; a reset clears the results.
    module.pEditorSyntaxColor_Colorize(text, 0, 0, color);
    // A size of 0 did not resize the colour array again.
    EXPECT_EQ(color.size(), 20u);
    module.pEditorSyntaxColor_ResultsReset();
    module.pEditorSyntaxColor_GetResults(lines, longest);
    EXPECT_EQ(lines, 0);
}

// A size beyond the array never makes the colouriser read past it.
TEST(SyntaxColorize, SizeBeyondTheArrayIsNotRead)
{
    modEditorSyntaxColor module;
    const std::vector<std::uint8_t> text = {'x', 'y'};
    std::vector<std::uint8_t> color;
    // The size of 50 exceeds the two text bytes, yet the colour array is still sized to 50. "xy"
    // is one word, so 'y' at index 1 gets Norm.
    module.pEditorSyntaxColor_Colorize(text, 50, 2, color);
    ASSERT_EQ(color.size(), 50u);
    EXPECT_EQ(color[1], toByte(ColorCode::Norm));
}

TEST(SyntaxColorize, ModuleTablesCanBeExtended)
{
    modEditorSyntaxColor module;
    EXPECT_EQ(module.builtInSchemeCount(), 5);
    // The table number picks the table: 0 holds "yield" and 1 lacks "zip". An unknown table number
    // such as 7 gives -1.
    EXPECT_EQ(module.pEditorSyntaxColor_TableLookup("yiel", 0), 1);
    EXPECT_EQ(module.pEditorSyntaxColor_TableLookup("zip", 1), 0);
    module.pEditorSyntaxColor_TableFromList("Zip,len", 1);
    // After the list is added, "zip" matches, and "le" matches as the start of "len".
    EXPECT_EQ(module.pEditorSyntaxColor_TableLookup("zip", 1), 1);
    EXPECT_EQ(module.pEditorSyntaxColor_TableLookup("le", 1), 1);
    EXPECT_EQ(module.pEditorSyntaxColor_TableLookup("zip", 7), -1);
    module.pEditorSyntaxColor_TablesBuild();
    // TablesBuild restores the standard tables, so the added "zip" is gone.
    EXPECT_EQ(module.pEditorSyntaxColor_TableLookup("zip", 1), 0);
}

TEST(SyntaxColorDiag, DumpsTextAndCodesLineByLine)
{
    modEditorSyntaxColor module;
    // Six buffer bytes, of which four are characters. The two zeros are the gap.
    const std::vector<std::uint8_t> text = {'x', 13, 0, 0, '(', ')'};
    std::vector<std::uint8_t> color;
    module.pEditorSyntaxColor_Colorize(text, 6, 4, color);
    const std::string head = "SyntaxColorDiag()\r\n"
                             " 1=Norm 2=Keyword 3=Func 4=Comment 5=Str 6=Op 7=Enclosure 8=Num "
                             "9=Selected";
    // The dump prints each text line and then its codes. CR shows as 'R' and zero bytes as '_',
    // and the gap's codes show as '.'.
    EXPECT_EQ(module.SyntaxColorDiag(text, color, 6),
              head + "\r\nxR\r\n1.\r\n\r\n__()\r\n...7\r\n");
    // Sizes are checked before dumping: 7 exceeds the 6-byte text, and an 8-byte text against 6
    // codes fails the colour check.
    EXPECT_EQ(module.SyntaxColorDiag(text, color, 7), head + "\r\nERROR: TextBfr() Size\r\n");
    const std::vector<std::uint8_t> longText(8, 'a');
    EXPECT_EQ(module.SyntaxColorDiag(longText, color, 8), head + "\r\nERROR: Color() Size\r\n");
    const std::vector<std::uint8_t> odd = {10, 13, 200};
    // With size 2 only the first two bytes are shown. Byte 10 shows as 'L' and 13 as 'R', in the
    // code line as well, since the same array is passed as the codes.
    EXPECT_EQ(module.SyntaxColorDiag(odd, odd, 2), head + "\r\nLR\r\nLR\r\n");
}
