// View scroll bars: thumb arithmetic, hit test, presses, drags, repeat and the leave test.
#include "controls/ViewScroll.h"

#include <gtest/gtest.h>

using namespace modViewScroll;

namespace {

// Builds the 300-pixel-tall, 17-wide bar most tests use, with Max 1000, half the content visible,
// a small step of 10 and a large one of 100; the arguments let a test try short bars and other
// fractions.
ViewScrollBar verticalBar(int height = 300, float fraction = 0.5f, int max = 1000)
{
    ViewScrollBar bar;
    bar.Width = 17;
    bar.Height = height;
    bar.Skin = 1;
    bar.Max = max;
    bar.VisibleFraction = fraction;
    bar.SmallChange = 10;
    bar.LargeChange = 100;
    // Drawing with a null canvas is what lays the bar out here: the tests read Vertical, ThumbLen,
    // ThumbTravel, Ratio and PartLen straight after it.
    pViewScrollDraw(nullptr, bar, false);
    return bar;
}

} // namespace

TEST(ViewScroll, ThumbFromTheVisibleFraction)
{
    ViewScrollBar bar = verticalBar();
    EXPECT_TRUE(bar.Vertical);
    // With fraction 0.5 the thumb and the travel left for it are equal, 132 each, and Ratio is Max
    // over the travel, 1000 / 132 ≈ 7.58 values per pixel.
    EXPECT_EQ(bar.ThumbLen, 132);
    EXPECT_EQ(bar.ThumbTravel, 132);
    EXPECT_NEAR(bar.Ratio, 1000.0 / 132.0, 1e-4);
    EXPECT_EQ(bar.PartLen[4], 132);
}

TEST(ViewScroll, PressOnTheSecondPageAreaMovesOnePage)
{
    ViewScrollBar bar = verticalBar();
    // y 250 lies below the thumb, in part 4. The press marks that part pressed (state 2) and moves
    // the thumb by LargeChange, from 0 to 100, so Value is 100 × 1000 / 132 ≈ 757.6, rounded to
    // 758.
    EXPECT_TRUE(pViewScrollMouse(nullptr, bar, Press, 5, 250));
    EXPECT_EQ(bar.CurPart, 4);
    EXPECT_EQ(bar.PartState[4], 2);
    EXPECT_EQ(bar.ThumbPos, 100);
    EXPECT_EQ(bar.Value, 758);
}

TEST(ViewScroll, ArrowsAndPagesStepWithinTheTravel)
{
    const struct {
        int y;
        int startThumb;
        int thumb;
    } cases[] = {{5, 50, 40}, {5, 5, 0}, {20, 50, 0}, {290, 50, 60}, {290, 130, 132}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        ViewScrollBar bar = verticalBar();
        bar.ThumbPos = c.startThumb;
        // Called after ThumbPos is set by hand, so the press is hit-tested against the moved
        // thumb.
        pViewScrollThumbCalc(bar, true);
        pViewScrollMouse(nullptr, bar, Press, 5, c.y);
        EXPECT_EQ(bar.ThumbPos, c.thumb);
    }
}

TEST(ViewScroll, DraggingTheThumbClampsAtBothEnds)
{
    ViewScrollBar bar = verticalBar();
    pViewScrollMouse(nullptr, bar, Press, 5, 60); // on the thumb at 18..150
    ASSERT_TRUE(bar.ThumbDrag);
    // A 40-pixel drag moves the thumb by 40, and Value becomes 40 × 1000 / 132 ≈ 303.
    EXPECT_TRUE(pViewScrollMouse(nullptr, bar, Move, 5, 100));
    EXPECT_EQ(bar.ThumbPos, 40);
    EXPECT_EQ(bar.Value, 303);
    // Far past either end, the thumb stops at 0 or 132 and Value at 0 or Max.
    pViewScrollMouse(nullptr, bar, Move, 5, 5000);
    EXPECT_EQ(bar.ThumbPos, 132);
    EXPECT_EQ(bar.Value, 1000);
    pViewScrollMouse(nullptr, bar, Move, 5, -5000);
    EXPECT_EQ(bar.ThumbPos, 0);
    EXPECT_EQ(bar.Value, 0);
    pViewScrollMouse(nullptr, bar, Release, 5, -5000);
    EXPECT_FALSE(bar.ThumbDrag);
    EXPECT_FALSE(bar.Pressed);
}

TEST(ViewScroll, HorizontalBarUsesX)
{
    // Orientation comes from the shape alone. A bar 300 wide and 17 tall gives Vertical false, and
    // a press at x 250 gives the same 758 as y 250 did on the vertical bar.
    ViewScrollBar bar;
    bar.Width = 300;
    bar.Height = 17;
    bar.Max = 1000;
    bar.VisibleFraction = 0.5f;
    bar.LargeChange = 100;
    pViewScrollDraw(nullptr, bar, false);
    EXPECT_FALSE(bar.Vertical);
    pViewScrollMouse(nullptr, bar, Press, 250, 5);
    EXPECT_EQ(bar.Value, 758);
}

TEST(ViewScroll, MoveToTheSameCoordinateDoesNothing)
{
    ViewScrollBar bar = verticalBar();
    // The first move returns true because the hover changes, putting part 4 in state 1. Repeating
    // it, or moving within the same part without a drag, returns false.
    EXPECT_TRUE(pViewScrollMouse(nullptr, bar, Move, 5, 200));
    EXPECT_EQ(bar.PartState[4], 1);
    EXPECT_FALSE(pViewScrollMouse(nullptr, bar, Move, 5, 200));
    EXPECT_FALSE(pViewScrollMouse(nullptr, bar, Move, 5, 210)) << "same part, no drag";
}

TEST(ViewScroll, RepeatStepsThePartUnderThePointer)
{
    ViewScrollBar bar = verticalBar();
    pViewScrollMouse(nullptr, bar, Move, 5, 290);
    // Repeat acts on CurPart, here the bottom arrow left by the hover, and steps 10 without any
    // press. With CurPart 0, or the unknown action code 7, it returns false.
    EXPECT_TRUE(pViewScrollMouse(nullptr, bar, Repeat, 0, 0));
    EXPECT_EQ(bar.ThumbPos, 10);
    bar.CurPart = 0;
    EXPECT_FALSE(pViewScrollMouse(nullptr, bar, Repeat, 0, 0));
    EXPECT_FALSE(pViewScrollMouse(nullptr, bar, 7, 0, 0));
}

TEST(ViewScroll, HitTestBeforeAndBeyondTheBar)
{
    ViewScrollBar bar = verticalBar();
    // Coordinates before the bar count as part 1 and the last row, 300, as part 5; the hit test
    // gives 0 only beyond that row.
    EXPECT_EQ(pViewScrollHitTest(bar, 0, -10), 1);
    EXPECT_EQ(pViewScrollHitTest(bar, 0, 18), 1);
    EXPECT_EQ(pViewScrollHitTest(bar, 0, 19), 3);
    EXPECT_EQ(pViewScrollHitTest(bar, 0, 300), 5);
    EXPECT_EQ(pViewScrollHitTest(bar, 0, 301), 0);
}

TEST(ViewScroll, TinyFractionStillGivesATwentyPixelThumb)
{
    // At 1% the thumb would be a few pixels long; it is held at 20.
    EXPECT_EQ(verticalBar(300, 0.01f).ThumbLen, 20);
}

TEST(ViewScroll, EmptyRangeHasNoTravelAndKeepsTheRatio)
{
    ViewScrollBar bar = verticalBar();
    const float ratio = bar.Ratio;
    // With Max 0 the travel drops to 0, but Ratio keeps the value from the earlier draw.
    bar.Max = 0;
    pViewScrollDraw(nullptr, bar, false);
    EXPECT_EQ(bar.ThumbTravel, 0);
    EXPECT_EQ(bar.Ratio, ratio);
}

TEST(ViewScroll, BarShorterThanItsArrowsNeverGoesNegative)
{
    // Heights from 0 to just past the arrows, with fractions up to 3, must give non-negative
    // lengths. Any press, drag and release must also leave Value within 0..1000.
    for (int height : {0, 20, 36, 40, 55, 56}) {
        for (float fraction : {0.5f, 1.0f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << height << " " << fraction);
            ViewScrollBar bar = verticalBar(height, fraction);
            EXPECT_GE(bar.ThumbTravel, 0);
            EXPECT_GE(bar.Ratio, 0.0f);
            for (int len : bar.PartLen)
                EXPECT_GE(len, 0);
            for (int y : {-50, 10, 30, 60, 500}) {
                pViewScrollMouse(nullptr, bar, Press, 5, y);
                pViewScrollMouse(nullptr, bar, Move, 5, y + 77);
                pViewScrollMouse(nullptr, bar, Release, 5, y + 77);
                EXPECT_GE(bar.Value, 0);
                EXPECT_LE(bar.Value, 1000);
                EXPECT_GE(bar.ThumbPos, 0);
            }
        }
    }
}

TEST(ViewScroll, LeaveTestClearsTheHoverOnlyOutsideAndNotWhilePressed)
{
    ViewScrollBar bar = verticalBar();
    ViewScrollCanvas canvas;
    canvas.screenRect = QRect(100, 100, 17, 300);
    // A move with a canvas copies the canvas's screen rectangle into WindowRect, which the leave
    // test then checks points against.
    pViewScrollMouse(&canvas, bar, Move, 5, 200);
    EXPECT_EQ(bar.WindowRect, canvas.screenRect);
    EXPECT_FALSE(pViewScrollLeaveTest(nullptr, bar, QPoint(105, 200)));
    pViewScrollMouse(nullptr, bar, Press, 5, 200);
    // While the bar is pressed, the leave test returns false even for a point far outside.
    EXPECT_FALSE(pViewScrollLeaveTest(nullptr, bar, QPoint(0, 0)));
    pViewScrollMouse(nullptr, bar, Release, 5, 200);
    // x 100 is the rectangle's left column, which QRect counts as inside, yet the leave test
    // treats it as outside. Leaving clears Hover and the part's hover state.
    EXPECT_TRUE(pViewScrollLeaveTest(nullptr, bar, QPoint(100, 200))) << "the edge is outside";
    EXPECT_FALSE(bar.Hover);
    EXPECT_EQ(bar.PartState[4], 0);
}
