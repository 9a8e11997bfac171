// The terminal text store: what it keeps of the bytes it is given, the colour
// of each line, which lines are drawn where, and the bound that drops the
// oldest lines.
#include "run/clsTermText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// Every character measures this wide in the stores built below, so it fixes expected x positions
// and column counts, e.g. 53 columns in a 400-wide store.
constexpr int kCharWidth = 7;

// Builds a store whose measuring callback gives each character kCharWidth wide at whatever font
// height is asked, then sizes it; most tests take the 400 x 600 default.
clsTermText makeStore(int width = 400, int height = 600)
{
    clsTermText store([](int fontHeight) { return clsTermText::CharSize{kCharWidth, fontHeight}; });
    store.pFormResize(width, height);
    return store;
}

// Gives "lineN\r\n" for each N from `from` to `to` inclusive, so linesOf(0, 99) is 100 ended
// lines.
std::string linesOf(int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += "line" + std::to_string(i) + "\r\n";
    return text;
}

// The store's cleaning written out in its two steps: every CR LF becomes CR;
// then an LF right after a CR is dropped, any other LF ends a line, and only
// TAB and printable bytes stay.
std::string cleanedReference(std::string text)
{
    // Worked case: "a\r\n\n\nb" becomes "a\r\n\nb" here, since the pair's LF goes and the next LF
    // now follows the CR; the loop below then drops that LF and turns the CR and the last LF into
    // line ends, giving "a\r\n\r\nb".
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 1))
        text.erase(at + 1, 1);
    std::string kept;
    bool lastWasCr = false;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // Computed before lastWasCr is updated, so it looks at the byte before this one.
        const bool dropLf = ch == '\n' && lastWasCr;
        // Updated for every byte, dropped ones too: in "a\r\xE9\nb" the 0xE9 clears it, so the LF
        // counts as a line end of its own.
        lastWasCr = ch == '\r';
        if (dropLf)
            continue;
        if (ch == '\r' || ch == '\n')
            kept += "\r\n";
        else if (ch == '\t' || (byte >= 32 && byte < 127))
            kept += ch;
    }
    return kept;
}

TEST(TermText, KeepsPrintableBytesTabsAndLineEnds)
{
    struct Case {
        std::string added;
        std::string copied;
        int lines;
    };
    // The line count covers ended lines only: "x\ny" ends one and leaves "y" open, yet its text is
    // still copied, without a line end.
    const Case cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n", 2},       {"x\ny", "x\r\ny", 1},
        {"caf\xC3\xA9!", "caf!", 0},           {"a\x01\x7F\x1B[0mb", "a[0mb", 0},
        {"col1\tcol2\r", "col1\tcol2\r\n", 1}, {"\r\r\n\n", "\r\n\r\n", 2},
        {"a\r\n\n\nb", "a\r\n\r\nb", 2},       {"a\r\xE9\nb", "a\r\n\r\nb", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        clsTermText store = makeStore();
        store.pAddText(c.added, clsTermText::kGreen, true);
        EXPECT_EQ(store.pCopyAllText(), c.copied);
        EXPECT_EQ(store.pLineCount(), c.lines);
    }
}

// The result is the kept size after the add: "ab\n" gives 3, so a line end counts one byte here
// though pCopyAllText writes two, and "c" brings it to 4. An add that keeps nothing, like
// "\x01\xFF", gives 0.
TEST(TermText, TextThatAddsNothingReportsZero)
{
    clsTermText store = makeStore();
    EXPECT_EQ(store.pAddText("", 3, true), 0u);
    EXPECT_EQ(store.pAddText("\x01\xFF", 3, true), 0u);
    EXPECT_EQ(store.pAddText("ab\n", 3, true), 3u);
    EXPECT_EQ(store.pAddText("c", 3, true), 4u);
}

// Each add is cleaned on its own, so a CR closing one add and an LF opening the next are two line
// ends, not one pair.
TEST(TermText, ACrLfPairSplitAcrossTwoAddsGivesAnEmptyLine)
{
    clsTermText store = makeStore();
    store.pAddText("x\r", 3, true);
    store.pAddText("\ny\r", 3, true);
    EXPECT_EQ(store.pCopyAllText(), "x\r\n\r\ny\r\n");
}

// The fixed seed makes the run repeat; 300 chunks of 0 to 19 bytes mix kept bytes, dropped bytes
// (0x01, 0x7F, 0xE9) and both line-end bytes.
TEST(TermText, RandomChunksAreCleanedAsTheWholeText)
{
    std::mt19937 random(7);
    const std::string alphabet = "ab \t\r\n\x01\x7F\xE9";
    clsTermText store = makeStore();
    std::string reference;
    for (int chunk = 0; chunk < 300; ++chunk) {
        std::string text(random() % 20, ' ');
        for (char& ch : text)
            ch = alphabet[random() % alphabet.size()];
        // Each add starts afresh: an LF that opens a chunk is a line end of its
        // own.
        store.pAddText(text, 3, true);
        // The reference is cleaned chunk by chunk, not on the joined text, to match the store's
        // per-add cleaning.
        reference += cleanedReference(text);
    }
    EXPECT_EQ(store.pCopyAllText(), reference);
}

TEST(TermText, EachLineTakesTheColourOfTheTextThatEndedIt)
{
    clsTermText store = makeStore();
    // With no earlier colour, kKeepColour gives this line pDefaultColour; the later kept line
    // takes the white before it.
    store.pAddText("plain\r", clsTermText::kKeepColour, true);
    store.pAddText("notice\r", clsTermText::kWhite, true);
    store.pAddText("kept\r", clsTermText::kKeepColour, true);
    // The red never shows: an unfinished line keeps the colour before it, and only the add that
    // ends a line sets its colour, so " done" in green makes all of "half done" green.
    store.pAddText("half", clsTermText::kRed, true);
    auto lines = store.pVisibleLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].colour, clsTermText::pDefaultColour());
    EXPECT_EQ(lines[1].colour, Color(0xFFFFFF));
    EXPECT_EQ(lines[2].colour, Color(0xFFFFFF));
    EXPECT_EQ(lines[3].text, "half");
    EXPECT_EQ(lines[3].colour, Color(0xFFFFFF)) << "an unfinished line keeps the colour before";

    store.pAddText(" done\r", clsTermText::kGreen, true);
    lines = store.pVisibleLines();
    EXPECT_EQ(lines[3].text, "half done");
    EXPECT_EQ(lines[3].colour, Color(0x00FF00));
}

// Codes 1 to 4 give fixed colours; any other code, 0 and 9 here, gives back the colour passed in.
TEST(TermText, ColourCodesMapToTheTerminalColours)
{
    const Color before = Color(0x123456);
    EXPECT_EQ(clsTermText::pColourOfCode(1, before), Color(0xFFFFFF));
    EXPECT_EQ(clsTermText::pColourOfCode(2, before), Color::fromRgb(255, 255, 0));
    EXPECT_EQ(clsTermText::pColourOfCode(3, before), Color::fromRgb(0, 255, 0));
    EXPECT_EQ(clsTermText::pColourOfCode(4, before), Color::fromRgb(255, 0, 0));
    EXPECT_EQ(clsTermText::pColourOfCode(0, before), before);
    EXPECT_EQ(clsTermText::pColourOfCode(9, before), before);
}

// Lines stand 13 apart at the starting font height, from y 23 + 13. The empty second line is not
// returned but keeps its place, so the long line sits at 23 + 3 * 13; it is drawn cut to
// kDrawnLineMax while the counts still report 200 columns and 3 lines.
TEST(TermText, LinesStandOneBelowAnotherAndLongLinesAreCut)
{
    clsTermText store = makeStore();
    store.pAddText("first\r\r" + std::string(200, 'w') + "\r", 3, true);
    const auto lines = store.pVisibleLines();
    ASSERT_EQ(lines.size(), 2u) << "the empty line is passed over but takes its place";
    EXPECT_EQ(lines[0].x, 7);
    EXPECT_EQ(lines[0].y, 23 + 13);
    EXPECT_EQ(lines[1].y, 23 + 3 * 13);
    EXPECT_EQ(lines[1].text.size(), std::size_t(clsTermText::kDrawnLineMax));
    int longest = 0;
    int count = 0;
    store.pGetColAndLineCnts(longest, count);
    EXPECT_EQ(longest, 200);
    EXPECT_EQ(count, 3);
}

TEST(TermText, AddingShowsTheLastLinesAndClearStartsAtTheTop)
{
    // The first line stands one line below y = 23; 30 lines fit above the input line.
    clsTermText store = makeStore(400, 23 + 31 * 13 + clsTermText::kInputLineRise);
    int columns = 0;
    int viewLines = 0;
    store.pGetViewColsAndLines(columns, viewLines);
    EXPECT_EQ(viewLines, 30);
    // (400 - 20 - 7) / 7 is 53 columns.
    EXPECT_EQ(columns, (400 - 20 - 7) / kCharWidth) << "left of the vertical strip";

    store.pAddText(linesOf(0, 99), 3, true);
    EXPECT_EQ(store.pFirstVisibleLine(), 70);
    const auto lines = store.pVisibleLines();
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines.front().text, "line70");
    EXPECT_EQ(lines.back().text, "line99");

    store.pClear();
    store.pAddText("only\r", 3, true);
    EXPECT_EQ(store.pFirstVisibleLine(), 0);
    EXPECT_EQ(store.pVisibleLines().front().text, "only");
}

// For each height, font and text, the line holding the last text must lie wholly above the input
// line and not above y 23; "Your name? " is an unfinished line and must still be drawn.
TEST(TermText, TheLastLineStandsAboveTheInputLine)
{
    // A prompt of input() after 45 lines, and the last line after a flood, in windows of
    // several heights and at several zooms.
    const std::string prompt = linesOf(1, 45) + "Your name? ";
    const std::string flood = linesOf(1, 20000);
    for (const int height : {150, 287, 400, 601, 1000}) {
        for (const int fontHeight : {9, 13, 24}) {
            for (const std::string* text : {&prompt, &flood}) {
                SCOPED_TRACE(std::to_string(height) + " high, font " + std::to_string(fontHeight)
                             + (text == &prompt ? ", prompt" : ", flood"));
                clsTermText store = makeStore(400, height);
                store.pSetFontHeight(fontHeight);
                store.pAddText(*text, 3, true);
                const auto lines = store.pVisibleLines();
                ASSERT_FALSE(lines.empty());
                const std::string last = text == &prompt ? "Your name? " : "line20000";
                const auto shown = std::find_if(lines.begin(), lines.end(),
                                                [&](const auto& l) { return l.text == last; });
                ASSERT_NE(shown, lines.end());
                EXPECT_LE(shown->y + fontHeight, height - clsTermText::kInputLineRise);
                EXPECT_GE(shown->y, 23);
            }
        }
    }
}

TEST(TermText, ScrollRoundsHalvesToEvenAndStaysInsideTheRange)
{
    clsTermText store = makeStore();
    store.pAddText(linesOf(0, 99), 3, false);
    const int last = store.pScrollRange(true).maximum;
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-3.0, 0}, {4.4, 4}, {1e6, last}};
    for (auto [value, first] : cases) {
        SCOPED_TRACE(value);
        store.pScrollEvent(value, true);
        EXPECT_EQ(store.pFirstVisibleLine(), first);
    }
    // A horizontal scroll leaves the first column at 0 because no line is wider than the view, and
    // the vertical position stays.
    store.pScrollEvent(2.0, false);
    EXPECT_EQ(store.pFirstColumn(), 0) << "every line fits: nothing to shift";
    EXPECT_EQ(store.pFirstVisibleLine(), last);
}

TEST(TermText, CopyAllWritesCrLfAndAnEmptyStoreGivesNothing)
{
    clsTermText store = makeStore();
    EXPECT_EQ(store.pCopyAllText(), "");
    store.pAddText("ab\rcd\r", 3, true);
    EXPECT_EQ(store.pCopyAllText(), "ab\r\ncd\r\n");
}

// pTakeRepaint reports a pending repaint and clears it; the first call drops what the setup left.
TEST(TermText, ManyAddsInOneTickAskForOneRepaint)
{
    clsTermText store = makeStore();
    store.pTakeRepaint();
    for (int i = 0; i < 50; ++i)
        store.pAddText("x\r", 3, true);
    EXPECT_TRUE(store.pTakeRepaint());
    EXPECT_FALSE(store.pTakeRepaint());
    store.pAddText("\x01", 3, true);
    EXPECT_FALSE(store.pTakeRepaint()) << "text that added nothing changes nothing";
}

TEST(TermText, APrintLoopWithoutEndKeepsTheNewestTextWithinTheBound)
{
    clsTermText store = makeStore();
    const std::string block = linesOf(0, 9999);
    int blocks = 0;
    // The cap of 200 blocks ends the loop even while trimming keeps the used length under
    // kMaxBytes; the check after each add shows the bound holds after every add.
    while (store.pUsedLength() + block.size() < 2 * clsTermText::kMaxBytes && blocks < 200) {
        store.pAddText(block, 3, true);
        ++blocks;
        ASSERT_LE(store.pUsedLength(), clsTermText::kMaxBytes);
    }
    store.pAddText("the very last\r", 3, true);
    const auto lines = store.pVisibleLines();
    EXPECT_EQ(lines.back().text, "the very last");
    EXPECT_EQ(lines[lines.size() - 2].text, "line9999");
    const std::string all = store.pCopyAllText();
    // The copy starts with "line", so the trim cut at a line boundary.
    EXPECT_EQ(all.rfind("line", 0), 0u) << "whole lines are dropped, never half of one";
}

// kMaxLines + 1 empty lines are over the line bound though few bytes; the store trims them yet
// keeps some.
TEST(TermText, TooManyShortLinesAreDroppedToo)
{
    clsTermText store = makeStore();
    store.pAddText(std::string(clsTermText::kMaxLines + 1, '\r'), 3, true);
    EXPECT_LE(std::size_t(store.pLineCount()), clsTermText::kMaxLines);
    EXPECT_GT(store.pLineCount(), 0);
}

// A single line longer than kMaxBytes loses its start: the final 'z' survives.
TEST(TermText, OneEndlessLineIsCutFromItsStart)
{
    clsTermText store = makeStore();
    std::string endless(clsTermText::kMaxBytes + 1000, 'a');
    endless.back() = 'z';
    store.pAddText(endless, 3, true);
    EXPECT_LE(store.pUsedLength(), clsTermText::kMaxBytes);
    EXPECT_EQ(store.pCopyAllText().back(), 'z');

    store.pAddText("\rafter\r", 3, true);
    // A line of kMaxBytes bytes plus its end overflows alone, so every older line goes and the
    // long line itself is cut from the front.
    store.pAddText(std::string(clsTermText::kMaxBytes, 'b') + "\r", 3, true);
    EXPECT_LE(store.pUsedLength(), clsTermText::kMaxBytes);
    EXPECT_EQ(store.pLineCount(), 1);
    EXPECT_EQ(store.pCopyAllText().substr(0, 3), "bbb") << "the long line keeps its end";
}

} // namespace
