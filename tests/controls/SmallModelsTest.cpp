// Splitter limits, help pop-up sizes and the time-line bar.
#include "controls/HelpPopupLayout.h"
#include "controls/SplitterModel.h"
#include "controls/TimeLineModel.h"

#include <gtest/gtest.h>

TEST(SplitterModel, DragIsHeldBetweenTheLimits)
{
    SplitterModel splitter;
    // Before any press, dragTo returns no position.
    EXPECT_FALSE(splitter.dragTo(50).has_value()) << "no drag without a press";
    // With 150 as the starting place and 1000 as the press point, a move to 1030 gives 150 + 30 =
    // 180; the results are held between 20 and 400 - 26.
    splitter.press(400, 150, 1000);
    EXPECT_EQ(splitter.dragTo(1030), 180);
    EXPECT_EQ(splitter.dragTo(0), 20);
    EXPECT_EQ(splitter.dragTo(5000), 400 - 26);
    splitter.release();
    EXPECT_FALSE(splitter.dragTo(1030).has_value());
}

TEST(SplitterModel, LimitsAreAtLeastFivePixels)
{
    SplitterModel splitter;
    // A left limit of 1 is raised to 5, while the right limit of 40 is kept, which caps drags at
    // 400 - 46.
    splitter.pSetLimits(1, 40);
    EXPECT_EQ(splitter.limitLeft(), 5);
    EXPECT_EQ(splitter.limitRight(), 40);
    splitter.press(400, 150, 0);
    EXPECT_EQ(splitter.dragTo(-1000), 5);
    EXPECT_EQ(splitter.dragTo(1000), 400 - 46);
}

TEST(SplitterModel, GripOnlyOnABarTallEnough)
{
    EXPECT_FALSE(SplitterModel::gripY(20).has_value());
    // The grip sits at half of what the bar has beyond 32: (33 - 32) / 2 = 0.5 gives none, (34 -
    // 32) / 2 = 1, and (132 - 32) / 2 = 50.
    EXPECT_FALSE(SplitterModel::gripY(33).has_value()) << "half a pixel rounds to 0";
    EXPECT_EQ(SplitterModel::gripY(34), 1);
    EXPECT_EQ(SplitterModel::gripY(132), 50);
}

TEST(HelpPopupLayout, SizesFromTheMeasuredText)
{
    // Worked case: 400 by 100 of text gives a 416 by 133 window and a 410 by 110 text area;
    // smaller text keeps the 100 by 50 window, and wider or taller text is capped and gains the
    // matching scroll bar.
    const struct {
        QSize text;
        int ww, wh, tw, th;
        bool vertical, horizontal;
    } cases[] = {
        {{0, 0}, 100, 50, 10, 10, false, false},
        {{900, 200}, 800, 233, 794, 210, false, true},
        {{300, 2000}, 336, 700, 330, 677, true, false},
        {{1000, 1000}, 820, 700, 814, 677, true, true},
        {{400, 100}, 416, 133, 410, 110, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.width() << "x" << c.text.height());
        const HelpPopupLayout layout = helpPopupLayout(c.text, {});
        EXPECT_EQ(layout.windowWidth, c.ww);
        EXPECT_EQ(layout.windowHeight, c.wh);
        EXPECT_EQ(layout.textWidth, c.tw);
        EXPECT_EQ(layout.textHeight, c.th);
        EXPECT_EQ(layout.verticalScrollBar, c.vertical);
        EXPECT_EQ(layout.horizontalScrollBar, c.horizontal);
        EXPECT_EQ(layout.textTop, 20);
    }
}

TEST(HelpPopupLayout, PictureGoesAboveTheText)
{
    // A 200 by 60 picture takes 204 by 64, and the text starts at 20 + 64 = 84; the height is 64 +
    // 60 + 23.
    const HelpPopupLayout layout = helpPopupLayout({100, 50}, {200, 60});
    EXPECT_EQ(layout.graphicWidth, 204);
    EXPECT_EQ(layout.graphicHeight, 64);
    EXPECT_EQ(layout.textTop, 84);
    EXPECT_EQ(layout.windowWidth, 210);
    EXPECT_EQ(layout.windowHeight, 64 + 60 + 23);
}

TEST(TimeLineModel, TimeText)
{
    // Values are in tenths of a second: 615 is 61.5 seconds, shown as 00:01:01.5; negative values
    // and values past 3599990 give empty text.
    const std::pair<int, const char*> cases[] = {
        {-1, ""}, {0, "00:00:00.0"}, {615, "00:01:01.5"}, {36000, "01:00:00.0"},
        {3599990, "99:59:59.0"}, {3599991, ""},
    };
    for (auto [tenths, text] : cases) {
        SCOPED_TRACE(tenths);
        EXPECT_EQ(TimeLineModel::timeText(tenths), QString::fromLatin1(text));
    }
}

TEST(TimeLineModel, ThumbAndStepsFromMaximumAndSpan)
{
    TimeLineModel bar;
    // The track is the width less 22 on each side; travel is the track less the thumb: 250 - 50 =
    // 200.
    bar.setWidth(294); // track 250
    EXPECT_EQ(bar.thumbLength(), 50);
    EXPECT_EQ(bar.travel(), 200);
    EXPECT_EQ(bar.smallStep(), 5);
    EXPECT_EQ(bar.largeStep(), 50);
    bar.uValue(0);
    EXPECT_EQ(bar.thumbLeft(), 22 + 200) << "value 0 puts the thumb at the right";
    EXPECT_EQ(bar.value(), 200);
    // With a maximum of 0 the thumb fills the whole track and the small step is 0.
    bar.uMax(0);
    EXPECT_EQ(bar.thumbLength(), 250);
    EXPECT_EQ(bar.smallStep(), 0);
}

TEST(TimeLineModel, ArrowsStepTowardsTheirSideAndRepeatFromTheFifthTick)
{
    TimeLineModel bar;
    bar.setWidth(294);
    bar.uValue(100); // outside 100
    // A press at 290, on the right arrow, steps 100 to 105; ticks 1 to 4 only wait, the fifth
    // repeats the step to 110, and release stops the repeat.
    EXPECT_TRUE(bar.press(290));
    EXPECT_EQ(bar.value(), 105);
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(bar.tick()) << i;
    EXPECT_TRUE(bar.tick());
    EXPECT_EQ(bar.value(), 110);
    bar.release();
    EXPECT_FALSE(bar.tick());
    EXPECT_TRUE(bar.press(5));
    EXPECT_EQ(bar.value(), 105);
}

TEST(TimeLineModel, DragFollowsThePointerAndClamps)
{
    TimeLineModel bar;
    bar.setWidth(294);
    bar.uValue(100);
    // Pressing inside the thumb starts a drag without stepping; 20 pixels of pointer move become
    // 20 in value, clamped to 0 through 200.
    const int thumb = bar.thumbLeft() + 5;
    EXPECT_FALSE(bar.press(thumb));
    EXPECT_TRUE(bar.drag(thumb + 20));
    EXPECT_EQ(bar.value(), 120);
    bar.drag(thumb + 1000);
    EXPECT_EQ(bar.value(), 200);
    bar.drag(thumb - 1000);
    EXPECT_EQ(bar.value(), 0);
}

TEST(TimeLineModel, NarrowBarHasNoNegativeTrack)
{
    TimeLineModel bar;
    // At a width of 30 the 44 pixels of margins leave no track, so track and travel are clamped at
    // 0.
    bar.setWidth(30);
    EXPECT_EQ(bar.track(), 0);
    EXPECT_EQ(bar.travel(), 0);
    EXPECT_GE(bar.thumbLength(), 0);
}
