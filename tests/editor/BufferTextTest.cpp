// Clean-up, tab expansion, CR LF copies and the pointer look-ups, with the gap in awkward places.
#include "editor/buffer/BufferText.h"
#include "editor/buffer/GapBuffer.h"

#include <gtest/gtest.h>

using namespace BufferText;

namespace {

// A buffer holding text with a gap of gapSize zeros at position gapAt.
std::vector<std::uint8_t> withGap(std::string_view text, std::size_t gapAt, std::size_t gapSize)
{
    // Inserts gapSize zero bytes at gapAt. The look-ups below are expected to step over these
    // bytes wherever the gap falls.
    std::vector<std::uint8_t> b(text.begin(), text.end());
    b.insert(b.begin() + std::ptrdiff_t(gapAt), gapSize, 0);
    return b;
}

// In every case the last count equals the cleaned length. The fifth count equals the bytes
// removed: two for the UTF-8 é, and three for NUL, DEL and 0x01. A lone tab is kept and counted in
// the fourth.
TEST(BufferText, CleanTurnsLineEndsIntoCrAndDropsWhatCannotBeStored)
{
    struct Case {
        std::string in;
        std::string out;
        CleanCounts counts;
    };
    const Case cases[] = {
        {"a\r\nb\nc\r", "a\rb\rc\r", {0, 2, 2, 0, 0, 6}},
        {"\tx", "\tx", {0, 0, 0, 1, 0, 2}},
        {"caf\xC3\xA9!", "caf!", {0, 0, 0, 0, 2, 4}},
        {"\r\r\n\n", "\r\r\r", {0, 2, 2, 0, 0, 3}},
        {std::string("a\0b\x7f\x01", 5), "ab", {0, 0, 0, 0, 3, 2}},
        {"", "", {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::string bytes = c.in;
        CleanCounts counts;
        // Cleans in place and returns the new length. Bytes past that length are left over from
        // the input, so only the prefix is compared.
        const int length = BfrTextClean(bytes, int(bytes.size()), counts);
        EXPECT_EQ(bytes.substr(0, std::size_t(length)), c.out);
        EXPECT_EQ(counts, c.counts);
    }
}

// Each tab becomes exactly width spaces whatever its column. A NUL byte is dropped, so "a\0\tb" at
// width 2 gives "a  b".
TEST(BufferText, TabExpansionUsesAFixedWidthWithoutTabStops)
{
    EXPECT_EQ(BfrTabExpand("\tx\ty", 4), "    x    y");
    EXPECT_EQ(BfrTabExpand(std::string_view("a\0\tb", 4), 2), "a  b");
}

TEST(BufferText, CopiesWriteEveryCrAsCrLfAndSkipTheGap)
{
    // Buffer layout: a, CR and b at 0–2, the gap at 3–7, then CR and c at 8–9. The range 1 to 7
    // covers a CR, b and the gap, giving "\r\nb". An end of 100 past the buffer is cut at its end.
    const auto b = withGap("a\rb\rc", 3, 5);
    EXPECT_EQ(BfrCopyCRLF(b), "a\r\nb\r\nc");
    EXPECT_EQ(BfrSelCopyCRLF(b, 1, 7), "\r\nb");
    EXPECT_EQ(BfrSelCopyCRLF(b, 8, 100), "\r\nc");
}

TEST(BufferText, LineLengthCountsTheCaretsLineAcrossTheGap)
{
    // The caret's line is measured without its CR. A caret in the gap (5) or on the CR at 10 still
    // counts "cdef" as 4. A caret at the buffer's size gives −1.
    const auto b = withGap("ab\rcdef\rg", 5, 3); // "ab|cd" gap "ef|g"
    EXPECT_EQ(BfrLineLen(b, 0), 2);
    EXPECT_EQ(BfrLineLen(b, 2), 2) << "a CR belongs to the line it ends";
    EXPECT_EQ(BfrLineLen(b, 5), 4) << "the gap inside the line is not counted";
    EXPECT_EQ(BfrLineLen(b, 10), 4);
    EXPECT_EQ(BfrLineLen(b, 11), 1);
    EXPECT_EQ(BfrLineLen(b, int(b.size())), -1);
}

TEST(BufferText, LineOfPointerAndPointerOfLine)
{
    const auto b = withGap("ab\rcd\ref", 4, 2); // "ab|c" gap "d|ef"
    EXPECT_EQ(BfrLineOfPtr(b, 9), 2);
    EXPECT_EQ(BfrLineOfPtr(b, int(b.size())), -1);
    int length = -1;
    EXPECT_EQ(BfrLineToPtr(b, 0, length), 2);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(BfrLineToPtr(b, 1, length), 7);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(BfrLineToPtr(b, 2, length), 9) << "the last line reaches the buffer's end";
    EXPECT_EQ(length, 2);
    EXPECT_EQ(BfrLineToPtr(b, -1, length), -1);
    const auto trailingGap = withGap("ab\rcd", 5, 3);
    EXPECT_EQ(BfrLineToPtr(trailingGap, 1, length), 3) << "the last line's first byte";
    EXPECT_EQ(length, 0);
}

TEST(BufferText, WordBoundsStopAtOtherBytesAndPassTheGap)
{
    // Layout: "x = ma" at 0–5, the gap at 6–8, then "th.sqrt(2)" from 9. From the gap the word
    // runs from m at 4 up to but not including the bracket at 16. The full stop does not end it.
    const auto b = withGap("x = math.sqrt(2)", 6, 3); // "x = ma" gap "th.sqrt(2)"
    Bounds w = BfrWordBounds(b, 6);
    EXPECT_EQ(w.start, 4);
    EXPECT_EQ(w.end, 16) << "through the full stop up to the bracket";
    w = BfrWordBounds(b, 1);
    EXPECT_EQ(w.length, 0) << "a space is no word";
    EXPECT_EQ(w.start, 1);
    EXPECT_EQ(BfrWordBounds(b, int(b.size())).length, -1);
    // In a 120-byte word the bounds are cut around the position. Start 11 is 49 bytes before 60,
    // and end 110 is 50 after it.
    const std::string longWord(120, 'a');
    const std::vector<std::uint8_t> lw(longWord.begin(), longWord.end());
    w = BfrWordBounds(lw, 60);
    EXPECT_EQ(w.start, 11);
    EXPECT_EQ(w.end, 110);
}

TEST(BufferText, LineBoundsTakeTheEndingCr)
{
    // The end is one past the line's CR: d is at 6 and the CR at 7, so the end is 8. Starting on
    // the CR gives the same bounds, and an empty line's bounds cover only its CR.
    const auto b = withGap("ab\rcd\ref", 4, 2);
    const Bounds l = BfrLineBounds(b, 6);
    EXPECT_EQ(l.start, 3);
    EXPECT_EQ(l.end, 8);
    // From the line's own CR, from the end of the buffer, and on an empty line's CR.
    const Bounds fromCr = BfrLineBounds(b, 7);
    EXPECT_EQ(fromCr.start, 3);
    EXPECT_EQ(fromCr.end, 8);
    const Bounds fromEnd = BfrLineBounds(b, int(b.size()));
    EXPECT_EQ(fromEnd.start, 8);
    EXPECT_EQ(fromEnd.end, int(b.size()));
    const auto empty = withGap("a\r\rb", 4, 1);
    const Bounds emptyLine = BfrLineBounds(empty, 2);
    EXPECT_EQ(emptyLine.start, 2);
    EXPECT_EQ(emptyLine.end, 3);
}

TEST(BufferText, WordBackLengthTakesTrailingSpacesAndTheWord)
{
    // From the end of "x = foo   " the count takes the three trailing spaces and then "foo", which
    // makes 6. In "ab\rcd", a caret just after the CR finds nothing, because the CR stops the walk
    // at once.
    const std::string t = "x = foo   ";
    const std::vector<std::uint8_t> b(t.begin(), t.end());
    EXPECT_EQ(BfrWordBackLen(b, int(b.size())), 6);
    const std::string u = "ab\rcd";
    const std::vector<std::uint8_t> c(u.begin(), u.end());
    EXPECT_EQ(BfrWordBackLen(c, 5), 2) << "the whole word before a caret at the buffer's end";
    EXPECT_EQ(BfrWordBackLen(c, 3), 0) << "stops at the CR";
    EXPECT_EQ(BfrWordBackLen(c, 0), 0);
}

TEST(BufferText, WordBeforeCaretKeepsTheTenNearestLetters)
{
    // Only the ten letters nearest the caret are kept, and letters on both sides of the gap join
    // up. With the gap inside " math", the result is still "math".
    const auto b = withGap("x=abcdefghijkl", 5, 2);
    EXPECT_EQ(WordBeforeCaret(b, int(b.size())), "cdefghijkl");
    const auto m = withGap(" math", 3, 4);
    EXPECT_EQ(WordBeforeCaret(m, int(m.size())), "math");
    const std::string d = "my_lib";
    const std::vector<std::uint8_t> db(d.begin(), d.end());
    EXPECT_EQ(WordBeforeCaret(db, 6), "lib") << "the underscore ends the word";
}

// A word that ends the buffer is read whole: only bounds outside the buffer give nothing.
TEST(BufferText, TextBetweenPointersReachesTheBuffersEnd)
{
    // Layout: "im" at 0–1, the gap at 2–3, "port math" from 4, size 13. The end is exclusive and
    // may equal the size, and a range reaching past the size gives "".
    const auto b = withGap("import math", 2, 2);
    EXPECT_EQ(BfrTextGetTextUsingPtrs(b, 0, 8), "import");
    EXPECT_EQ(BfrTextGetTextUsingPtrs(b, 9, 13), "math");
    EXPECT_EQ(BfrTextGetTextUsingPtrs(b, 9, 14), "");
    EXPECT_EQ(BfrTextGetTextUsingPtrs(b, 5, 5), "");
}

// Moves the gap to every position and back in steps of 3. After each pair of moves the text must
// read the same and every byte inside the gap must be zero.
TEST(GapBuffer, MovingTheGapToEveryPlaceKeepsTheText)
{
    GapBuffer b;
    b.reset();
    b.insertAtGap("hello\rworld");
    const std::string text = b.text();
    for (int to = 0; to <= b.BfrSize; ++to) {
        for (int back = 0; back <= b.BfrSize; back += 3) {
            b.moveGapTo(to);
            b.moveGapTo(back);
            ASSERT_EQ(b.text(), text) << to << " " << back;
            for (int i = b.GapPtr; i < b.PstGapPtr; ++i)
                ASSERT_EQ(b.TextBfr[std::size_t(i)], 0);
        }
    }
}

// reset starts at 20 bytes, and 19 fill it to one free byte. A need of 1 with 1 free grows by 10
// to 30. An 11-byte insertion then grows by 11 + 10 to 51. Ten w fit in the 19 left free, but the
// next ten face 9 free and grow by ten to 61.
TEST(GapBuffer, GrowsByTenOrByTheInsertionPlusTen)
{
    GapBuffer b;
    b.reset();
    EXPECT_EQ(b.BfrSize, 20);
    b.insertAtGap(std::string(19, 'x'));
    EXPECT_EQ(b.BfrSize, 20);
    b.insertAtGap("y");
    EXPECT_EQ(b.BfrSize, 30) << "a free space of one is not above a need of one";
    b.insertAtGap(std::string(11, 'z'));
    EXPECT_EQ(b.BfrSize, 51);
    b.insertAtGap(std::string(10, 'w'));
    EXPECT_EQ(b.BfrSize, 51);
    b.insertAtGap(std::string(10, 'v'));
    EXPECT_EQ(b.BfrSize, 61) << "ten bytes that need growth grow it by ten";
}

} // namespace
