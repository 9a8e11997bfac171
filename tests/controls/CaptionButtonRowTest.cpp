// The caption button row: widths, hit edges, the press-slide-release rules, and the cells drawn.
#include "controls/art/FrameSheetIds.h"
#include "controls/frame/CaptionButtonRow.h"

#include <gtest/gtest.h>

namespace {

// Builds the row with all three optional flags on. The other tests read the buttons as help,
// minimize, maximize and close, and the row is 113 pixels wide.
CaptionButtonRow allFour()
{
    CaptionButtonRow row;
    row.build(true, true, true);
    return row;
}

// The cell of each piece, in drawing order.
std::vector<int> cells(const CaptionButtonRow& row)
{
    std::vector<int> result;
    for (const Blit& piece : row.pieces({})) {
        // The pitch between cells differs per sheet. Junction cells sit 12 pixels apart, middle
        // sections one pixel more than their own width, and the caps 10 apart. Dividing source x
        // by the pitch gives the cell index, so a cap piece at source x 30 is cell 3.
        const int pitch = piece.sheet == art::sheets::ButtonInterSection ? 12
                          : piece.sheet.contains("MidSection") ? piece.source.width() + 1
                                                                : 10;
        result.push_back(piece.source.x() / pitch);
    }
    return result;
}

} // namespace

TEST(CaptionButtonRow, WidthsAndHitEdges)
{
    CaptionButtonRow row;
    row.build(true, false, false);
    // A row with one optional button is 67 pixels wide, and each further button adds 23: 90 with
    // two, 113 with three.
    EXPECT_EQ(row.width(), 67);
    row.build(true, true, false);
    EXPECT_EQ(row.width(), 90);
    // The index changes at x 27 and x 50, so the first button spans 0..26 and the second 27..49,
    // 23 pixels.
    EXPECT_EQ(row.hitIndex(26), 0);
    EXPECT_EQ(row.hitIndex(27), 1);
    EXPECT_EQ(row.hitIndex(49), 1);
    EXPECT_EQ(row.hitIndex(50), 2);
    EXPECT_EQ(row.hitIndex(89), 2); // past the close button's edge still counts as close
    row = allFour();
    EXPECT_EQ(row.width(), 113);
    const std::pair<int, int> edges[] = {{26, 0}, {49, 1}, {72, 2}, {109, 3}, {112, 3}};
    for (auto [x, index] : edges)
        EXPECT_EQ(row.hitIndex(x), index) << x;
    // The pieces must tile the row with no gap or overlap. Each starts where the previous one
    // ended, and together they reach the full 113.
    int x = 0;
    for (const Blit& piece : row.pieces({})) {
        EXPECT_EQ(piece.target.x(), x);
        x += piece.target.width();
    }
    EXPECT_EQ(x, 113);
}

TEST(CaptionButtonRow, AClickRunsTheButtonPressedAndReleased)
{
    CaptionButtonRow row = allFour();
    row.press({100, 5});
    // The press at x 100 lands on index 3, the close button.
    EXPECT_EQ(row.button(3).state, CaptionButtonState::Pressed);
    // A release over the pressed button returns its kind. The button falls back to hovered, not
    // normal, because the pointer is still on it.
    EXPECT_EQ(row.release({100, 5}), CaptionButtonKind::Close);
    EXPECT_EQ(row.button(3).state, CaptionButtonState::Hovered);
    EXPECT_FALSE(row.pressed());
}

TEST(CaptionButtonRow, SlidingToAnotherButtonCancelsThePress)
{
    CaptionButtonRow row = allFour();
    row.move({100, 5});
    row.press({100, 5});
    row.move({40, 5}); // onto minimize
    // Leaving the pressed button drops it to normal while the button now under the pointer shows
    // hovered, and the release then runs nothing.
    EXPECT_EQ(row.button(3).state, CaptionButtonState::Normal);
    EXPECT_EQ(row.button(1).state, CaptionButtonState::Hovered);
    EXPECT_EQ(row.release({40, 5}), std::nullopt);
}

TEST(CaptionButtonRow, AReleaseOutsideTheRowIsNotTheRows)
{
    CaptionButtonRow row = allFour();
    row.move({10, 5});
    row.press({10, 5});
    // y 40 lies below the row, so the pressed help button shows normal while the pointer is away.
    row.move({10, 40});
    EXPECT_EQ(row.button(0).state, CaptionButtonState::Normal);
    EXPECT_EQ(row.release({10, 40}), std::nullopt);
    // The press still stands, so coming back onto the same button and releasing runs it.
    row.move({10, 5});
    EXPECT_EQ(row.button(0).state, CaptionButtonState::Pressed);
    EXPECT_EQ(row.release({10, 5}), CaptionButtonKind::Help);
}

TEST(CaptionButtonRow, CellsFollowStateActivityAndCloseStyle)
{
    CaptionButtonRow row;
    row.build(true, false, false); // help and close: left, middle, junction, middle, right
    // An active row with nothing hovered draws every piece from cell 1; inactive drops them all to
    // cell 0.
    EXPECT_EQ(cells(row), (std::vector<int>{1, 1, 1, 1, 1}));
    row.setActive(false);
    EXPECT_EQ(cells(row), (std::vector<int>{0, 0, 0, 0, 0}));
    row.move({50, 5}); // close hovered, inactive
    // Hovering close while inactive changes the junction to cell 8, close's middle to 2 and the
    // right cap to 5, while help's left cap and middle stay at 0.
    EXPECT_EQ(cells(row), (std::vector<int>{0, 0, 8, 2, 5}));
    row.press({50, 5}); // pressing makes the buttons active
    // Once pressed, the same three pieces read 10, 4 and 7, two above their inactive hovered
    // cells, and the help pieces move to the active cell 1.
    EXPECT_EQ(cells(row), (std::vector<int>{1, 1, 10, 4, 7}));
    row.release({50, 5});
    row.move({5, 5}); // help hovered, active
    // Hovering help moves the left cap and help's middle to 3 and the junction to 6; pressing then
    // moves each of these up by one.
    EXPECT_EQ(cells(row), (std::vector<int>{3, 3, 6, 1, 1}));
    row.press({5, 5});
    EXPECT_EQ(cells(row), (std::vector<int>{4, 4, 7, 1, 1}));
}

TEST(CaptionButtonRow, TheMaximizeButtonShowsRestoreWhileMaximized)
{
    CaptionButtonRow row = allFour();
    // Caps or junctions alternate with middles, so button i's middle is piece 2i+1. With all four
    // buttons, index 2 is maximize and index 3 is close.
    const auto middleOf = [&row](int index) { return row.pieces({})[std::size_t(2 * index + 1)].sheet; };
    EXPECT_TRUE(middleOf(2).endsWith("MidSection2"));
    row.setMaximized(true);
    // Maximized, the maximize button draws from MidSection4 instead of MidSection2, while close
    // keeps MidSection3.
    EXPECT_TRUE(middleOf(2).endsWith("MidSection4"));
    EXPECT_TRUE(middleOf(3).endsWith("MidSection3"));
}
