// Edit-by-edit colouring always equals a whole-text colouring: random edits at random places,
// compared after every step.
#include "editor/syntax/SyntaxColorTracker.h"
#include "editor/syntax/TestGapBuffer.h"
#include "editor/syntax/modEditorSyntaxColor.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Colours the same buffer from scratch with a fresh module. The tracker's codes, line count and
// longest line must then match exactly. ASSERT makes the first difference fatal, so the caller can
// stop.
void expectEqualsFullColoring(const TestGapBuffer& buffer, const SyntaxColorTracker& tracker)
{
    modEditorSyntaxColor module;
    std::vector<std::uint8_t> full;
    module.pEditorSyntaxColor_Colorize(buffer.bytes, buffer.size(), buffer.charCount(), full);
    int lines = 0;
    int longest = 0;
    module.pEditorSyntaxColor_GetResults(lines, longest);
    ASSERT_EQ(buffer.color, full);
    ASSERT_EQ(tracker.lineCount(), lines);
    ASSERT_EQ(tracker.longestLine(), longest);
}

// Small pieces that make every token kind and many line ends likely.
const char* const kPieces[] = {"\r", "\r", " ", "  ", "x", "print", "(", ")", "[1]", "#", "'",
                               "\"", "=", "-", "+5", "1.5", "else:", "int", "def f", "a_b",
                               "'''", "\r\r", "x = -3 # c\r"};

} // namespace

TEST(SyntaxColorTracker, RandomEditsAlwaysEqualAFullRecolour)
{
    // A fixed seed makes every run replay the same edits.
    std::mt19937 random(20261212);
    for (int round = 0; round < 20; ++round) {
        // Each round starts with the gap at one of the positions 0 to 19.
        TestGapBuffer buffer("def f(x):\r    return x # y\r", int(random() % 20));
        SyntaxColorTracker tracker;
        tracker.colorizeAll(buffer.view(), buffer.color);
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE(testing::Message() << "round " << round << " step " << step << " text "
                                            << buffer.text());
            // Moves the gap to a random text index from 0 to the character count.
            buffer.moveGap(int(random() % std::uint32_t(buffer.charCount() + 1)));
            // Two steps in three insert a piece, and the rest delete.
            if (random() % 3 != 0) {
                std::string piece = kPieces[random() % std::size(kPieces)];
                // beforeEdit gets the range that is about to change, before the buffer changes.
                // afterEdit gets the new range once the change is made. An insert passes an empty
                // range at the gap and then the new bytes. A delete passes the bytes to go and
                // then an empty range at the gap.
                tracker.beforeEdit(buffer.view(), buffer.gapStart, buffer.gapStart);
                const auto [from, to] = buffer.insert(piece);
                tracker.afterEdit(buffer.view(), buffer.color, from, to);
            } else {
                // The count runs from -20 to 20. Negative counts delete before the gap, positive
                // counts delete after it, and 0 deletes nothing. deletionRange stops at the
                // buffer's ends.
                const int count = int(random() % 41) - 20;
                const auto [from, to] = buffer.deletionRange(count);
                tracker.beforeEdit(buffer.view(), from, to);
                buffer.erase(count);
                tracker.afterEdit(buffer.view(), buffer.color, buffer.gapStart, buffer.gapStart);
            }
            expectEqualsFullColoring(buffer, tracker);
            // Stops the whole test at the first mismatch rather than repeating it on later steps.
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(SyntaxColorTracker, LongestLineFallsWhenTheLongestLineGoes)
{
    TestGapBuffer buffer("ab\rabcdef\rabc", 5);
    SyntaxColorTracker tracker;
    tracker.colorizeAll(buffer.view(), buffer.color);
    EXPECT_EQ(tracker.longestLine(), 6);
    EXPECT_EQ(tracker.lineCount(), 3);
    // Delete "abcdef" and its CR: the gap sits after "ab\rab".
    buffer.moveGap(3);
    const auto [from, to] = buffer.deletionRange(7);
    tracker.beforeEdit(buffer.view(), from, to);
    buffer.erase(7);
    tracker.afterEdit(buffer.view(), buffer.color, buffer.gapStart, buffer.gapStart);
    EXPECT_EQ(buffer.text(), "ab\rabc");
    // The longest line is recomputed from 6 down to 3 rather than kept at the old maximum, and the
    // line count falls from 3 to 2.
    EXPECT_EQ(tracker.longestLine(), 3);
    EXPECT_EQ(tracker.lineCount(), 2);
}

TEST(SyntaxColorTracker, AnEditItCannotTrustIsRecolouredWhole)
{
    TestGapBuffer buffer("x = 1", 1);
    SyntaxColorTracker tracker;
    // No colorizeAll yet, no beforeEdit, and a colour buffer of the wrong size: each falls back.
    tracker.afterEdit(buffer.view(), buffer.color, 0, 0);
    expectEqualsFullColoring(buffer, tracker);
    // With the colour buffer shrunk to 3, the comparison passes only if the tracker recoloured the
    // whole text.
    buffer.color.resize(3);
    tracker.beforeEdit(buffer.view(), 1, 1);
    tracker.afterEdit(buffer.view(), buffer.color, 1, 1);
    expectEqualsFullColoring(buffer, tracker);
}

TEST(SyntaxColorTracker, LongWordsAreLookedUpByTheirFirst32Characters)
{
    SyntaxTables tables = SyntaxTables::standard();
    // A 32-'q' keyword is added. The 40-'q' word is looked up by its first 32 characters, so it
    // matches. Its last character, at index 39 with the gap at the end, gets code 2.
    tables.keywords.addWord(std::string(32, 'q'));
    SyntaxColorTracker tracker(std::move(tables));
    TestGapBuffer buffer(std::string(40, 'q'));
    tracker.colorizeAll(buffer.view(), buffer.color);
    EXPECT_EQ(buffer.color[39], 2);
}
