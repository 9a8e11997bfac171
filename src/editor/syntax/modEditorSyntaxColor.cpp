// Whole-text colouring, word tables and the colour dump of modEditorSyntaxColor.
#include "editor/syntax/modEditorSyntaxColor.h"

#include "editor/syntax/SyntaxColorizer.h"

#include <algorithm>

namespace {

// The digits are the code values that codeMark prints for each position.
constexpr std::string_view kLegend =
    " 1=Norm 2=Keyword 3=Func 4=Comment 5=Str 6=Op 7=Enclosure 8=Num 9=Selected";
constexpr std::string_view kCrLf = "\r\n";

char textMark(std::uint8_t byte)
{
    switch (byte) {
    // CR and LF are shown as letters so that the dump's own line breaks stay intact.
    case 13:
        return 'R';
    case 10:
        return 'L';
    case 0:
        return '_';
    default:
        return char(byte);
    }
}

char codeMark(std::uint8_t code)
{
    if (code == 13)
        return 'R';
    if (code == 10)
        return 'L';
    if (code == 0)
        return '.';
    // Only one character per position is printed, so codes above 9 are shown as "!".
    return code <= 9 ? char('0' + code) : '!';
}

} // namespace

void modEditorSyntaxColor::pEditorSyntaxColor_Init()
{
    // This is the same count as kBuiltInSchemeCount.
    m_builtInSchemeCnt = 5;
    pEditorSyntaxColor_TablesBuild();
}

// The tables are replaced wholesale, so words added through TableFromList or TableAddWord are
// lost.
void modEditorSyntaxColor::pEditorSyntaxColor_TablesBuild() { m_tables = SyntaxTables::standard(); }

SyntaxWordTable* modEditorSyntaxColor::tableOfKind(int kind)
{
    if (kind == 0)
        return &m_tables.keywords;
    return kind == 1 ? &m_tables.functions : nullptr;
}

void modEditorSyntaxColor::pEditorSyntaxColor_TableFromList(std::string_view list, int kind)
{
    if (SyntaxWordTable* table = tableOfKind(kind))
        table->addList(list);
}

int modEditorSyntaxColor::pEditorSyntaxColor_TableAddWord(std::string_view word, int kind)
{
    if (SyntaxWordTable* table = tableOfKind(kind))
        table->addWord(word);
    // The result is 0 whether or not the kind names a table.
    return 0;
}

int modEditorSyntaxColor::pEditorSyntaxColor_TableLookup(std::string_view word, int kind) const
{
    if (kind == 0)
        return m_tables.keywords.lookup(word);
    // An unknown kind gives -1, the same value lookup gives for an empty word.
    return kind == 1 ? m_tables.functions.lookup(word) : -1;
}

void modEditorSyntaxColor::pEditorSyntaxColor_ResultsReset()
{
    m_resultLines = 0;
    m_resultLongestLine = 0;
}

void modEditorSyntaxColor::pEditorSyntaxColor_Colorize(const std::vector<std::uint8_t>& TextBfr,
                                                       int BfrSize, int CharCnt,
                                                       std::vector<std::uint8_t>& Color)
{
    // A size larger than the array is never trusted: the pass reads only what is there.
    const int size = std::clamp(BfrSize, 0, int(TextBfr.size()));
    // A size of 0 or less returns before Color or the stored results are touched, so GetResults
    // still reports the previous values.
    if (BfrSize <= 0)
        return;
    // Color takes BfrSize, not the clamped size, so positions beyond the end of TextBfr stay 0.
    Color.assign(std::size_t(BfrSize), 0);
    // When there are no characters, the text is one empty line.
    if (CharCnt == 0) {
        m_resultLines = 1;
        m_resultLongestLine = 0;
        return;
    }
    LineTally tally;
    // Gap bounds of 0 and 0 mean "gap unknown", so the pass steps through every byte and skips the
    // zeros of the gap.
    SyntaxColorizer(m_tables).pass(GapText{TextBfr.data(), size, 0, 0}, 0, size, true,
                                   Color.data(), tally);
    // For "a" CR "bc", one CR gives 2 lines, and the last line, tallied because withLastLine is
    // true, gives a longest line of 2.
    m_resultLines = tally.lineEnds + 1;
    m_resultLongestLine = tally.longest;
}

void modEditorSyntaxColor::pEditorSyntaxColor_GetResults(int& Lines, int& LongestLine) const
{
    Lines = m_resultLines;
    LongestLine = m_resultLongestLine;
}

std::string modEditorSyntaxColor::SyntaxColorDiag(const std::vector<std::uint8_t>& TextBfr,
                                                  const std::vector<std::uint8_t>& Color,
                                                  int Size) const
{
    // The word tables play no part, so the work is left to the free function.
    return syntaxColorDiagText(TextBfr, Color, Size);
}

std::string syntaxColorDiagText(const std::vector<std::uint8_t>& TextBfr,
                                const std::vector<std::uint8_t>& Color, int Size)
{
    std::string result = "SyntaxColorDiag()";
    result += kCrLf;
    result += kLegend;
    const auto fail = [&](std::string_view what) {
        return result + std::string(kCrLf) + "ERROR: " + std::string(what) + " Size"
               + std::string(kCrLf);
    };
    // Size must fit both arrays. Otherwise the header is returned with one error line that names
    // the short array.
    if (int(TextBfr.size()) < Size)
        return fail("TextBfr()");
    if (int(Color.size()) < Size)
        return fail("Color()");

    std::string textLine;
    std::string codeLine;
    const auto flush = [&] {
        result.append(kCrLf).append(textLine).append(kCrLf).append(codeLine).append(kCrLf);
        textLine.clear();
        codeLine.clear();
    };
    for (int pos = 0; pos < Size; ++pos) {
        textLine += textMark(TextBfr[pos]);
        codeLine += codeMark(Color[pos]);
        // Each CR closes a pair of dump lines, and the CR itself appears as "R" at the end of the
        // text row.
        if (TextBfr[pos] == 13)
            flush();
    }
    // Text after the last CR, which has no CR of its own, is still flushed.
    if (!textLine.empty())
        flush();
    return result;
}
