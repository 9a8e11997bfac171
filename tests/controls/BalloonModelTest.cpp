// Balloon notice: geometry from the request, shape, buttons, blinking, timeout and following.
#include "controls/BalloonModel.h"

#include <gtest/gtest.h>

namespace {

// A typical notice used by several tests: at (300, 200), a 300 by 90 body, 5 seconds on screen and
// 3 flashes.
BalloonRequest fileOpenNotice()
{
    BalloonRequest request;
    request.x = 300;
    request.y = 200;
    request.title = QStringLiteral("Error");
    request.message = QStringLiteral("This file is open already.");
    request.displaySecs = 5;
    request.balloonWidth = 300;
    request.balloonHeight = 90;
    request.flashNum = 3;
    return request;
}

} // namespace

// A 99 by 49 body is replaced by 430 by 100, while exactly 100 by 50 is kept. A colour of 0 or -7
// fills with 255, and any other colour is kept.
TEST(BalloonModel, BodySizeAndColourCorrections)
{
    const struct {
        int width, height, color;
        int bodyWidth, bodyHeight, fill;
    } cases[] = {
        {99, 49, 0, 430, 100, 255},
        {100, 50, -7, 100, 50, 255},
        {300, 90, 0x00FF00, 300, 90, 0x00FF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        BalloonRequest request;
        request.balloonWidth = c.width;
        request.balloonHeight = c.height;
        request.color = c.color;
        BalloonModel balloon;
        balloon.show(request, {});
        EXPECT_EQ(balloon.bodyWidth(), c.bodyWidth);
        EXPECT_EQ(balloon.bodyHeight(), c.bodyHeight);
        EXPECT_EQ(balloon.fillColor(), c.fill);
    }
}

// The tail adds 40 to the height: 90 + 40 = 130. The window's left edge is 500 - 50 = 450 and its
// top is 400 - 130 = 270, so the tail's tip ends at the given point (500, 400).
TEST(BalloonModel, TailTipTouchesTheGivenPoint)
{
    BalloonRequest request = fileOpenNotice();
    request.x = 500;
    request.y = 400;
    request.tail = true;
    BalloonModel balloon;
    balloon.show(request, {});
    EXPECT_EQ(balloon.windowRect(), QRect(450, 270, 300, 130));
    const QRegion shape = balloon.shape();
    EXPECT_TRUE(shape.contains(QPoint(51, 128))) << "near the tail's tip, 500 - 450 across";
    EXPECT_TRUE(shape.contains(QPoint(150, 45)));
    EXPECT_FALSE(shape.contains(QPoint(0, 0))) << "rounded corner";
    EXPECT_FALSE(shape.contains(QPoint(200, 120))) << "beside the tail";
}

// Without a tail the window starts at the requested point, is the body's size, and the body starts
// at its top.
TEST(BalloonModel, WithoutTailTheWindowIsTheBody)
{
    BalloonModel balloon;
    balloon.show(fileOpenNotice(), {});
    EXPECT_EQ(balloon.windowRect(), QRect(300, 200, 300, 90));
    EXPECT_EQ(balloon.bodyTop(), 0);
    EXPECT_EQ(balloon.messageRect().left(), 62);
    EXPECT_EQ(balloon.messageRect().top(), 40);
    EXPECT_EQ(balloon.messageRect().right() + 1, 400);
}

// With no title and no icon the message moves up and left, from (62, 40) to (20, 15).
TEST(BalloonModel, EmptyTitleAndHiddenIconMoveTheMessage)
{
    BalloonRequest request = fileOpenNotice();
    request.title.clear();
    request.hideIcon = true;
    BalloonModel balloon;
    balloon.show(request, {});
    EXPECT_EQ(balloon.messageRect().topLeft(), QPoint(20, 15));
}

// 5 seconds at 5 ticks a second is 25 ticks. Over the first 24 ticks, 3 flashes give seven redraws
// alternating 0 and 255, starting and ending at 0. The 25th tick unloads.
TEST(BalloonModel, BlinksBlackAndRedThenTimesOutOnTheTwentyFifthTick)
{
    BalloonModel balloon;
    balloon.show(fileOpenNotice(), {10, 10});
    std::vector<int> colors;
    for (int tick = 1; tick <= 24; ++tick) {
        const BalloonTick result = balloon.tick(true, {10, 10});
        ASSERT_FALSE(result.unload) << tick;
        if (result.redraw)
            colors.push_back(result.textColor);
    }
    EXPECT_EQ(colors, (std::vector<int>{0, 255, 0, 255, 0, 255, 0}));
    EXPECT_TRUE(balloon.tick(true, {10, 10}).unload);
}

// displaySecs of 0 turns off the timeout. The balloon stays until a tick reports the owner hidden,
// the first argument false.
TEST(BalloonModel, NoTimeoutStaysUntilTheOwnerIsHidden)
{
    BalloonRequest request = fileOpenNotice();
    request.displaySecs = 0;
    BalloonModel balloon;
    balloon.show(request, {});
    for (int tick = 0; tick < 100; ++tick)
        ASSERT_FALSE(balloon.tick(true, {}).unload);
    EXPECT_TRUE(balloon.tick(false, {}).unload);
}

// show records the balloon's offset from the owner: 300 - 200 = 100 and 200 - 150 = 50. When the
// owner is at (230, 140) the next tick moves the balloon to (330, 190). An unchanged owner means
// no move.
TEST(BalloonModel, FollowsTheOwnerOnTheNextTick)
{
    BalloonModel balloon;
    balloon.show(fileOpenNotice(), {200, 150}); // owner + (100, 50)
    const BalloonTick moved = balloon.tick(true, {230, 140});
    EXPECT_TRUE(moved.move);
    EXPECT_EQ(moved.movedTo, QPoint(330, 190));
    EXPECT_FALSE(balloon.tick(true, {230, 140}).move);
}

// fillButtonBlock fills the property block and returns its position: width - 45 for OK alone,
// width - 100 with Help. Help comes first, with a gap of 4, and asks the owner for help instead of
// closing.
TEST(BalloonModel, ButtonsAndWhatTheyDo)
{
    BalloonModel balloon;
    balloon.show(fileOpenNotice(), {});
    BtnGrpProps block;
    EXPECT_EQ(balloon.fillButtonBlock(block), QPoint(300 - 45, 10));
    EXPECT_EQ(block.Count, 1);
    EXPECT_EQ(block.Caption[0], "OK");
    EXPECT_EQ(balloon.buttonClick(0), BalloonButtonAction::Close);

    BalloonRequest request = fileOpenNotice();
    request.showHelpButton = true;
    balloon.show(request, {});
    EXPECT_EQ(balloon.fillButtonBlock(block), QPoint(300 - 100, 10));
    EXPECT_EQ(block.Count, 2);
    EXPECT_EQ(block.BtnGap[0], 4);
    EXPECT_EQ(block.Caption[0], "Help");
    EXPECT_EQ(balloon.buttonClick(0), BalloonButtonAction::AskOwnerForHelp);
    EXPECT_EQ(balloon.buttonClick(1), BalloonButtonAction::Close);
}

namespace {

// Extended parameters with two custom buttons 50 and 40 wide. The widths are given as strings.
BalloonExParams exParams()
{
    BalloonExParams params;
    params.bodyWidth = 300;
    params.bodyHeight = 120;
    params.title = QStringLiteral("Board");
    params.message = QStringLiteral("Reconnect?");
    params.customButtonCount = 2;
    params.customCaptions[0] = QStringLiteral("Yes");
    params.customCaptions[1] = QStringLiteral("No");
    params.customWidths[0] = QStringLiteral("50");
    params.customWidths[1] = QStringLiteral("40");
    return params;
}

} // namespace

// tailKind 2 puts the tail above the body. The window's top is y, the body starts 40 down, and the
// height is 120 + 40 = 160. The left edge is 500 - 50 = 450. The second tail is drawn near
// secondTailX: local (202, 10) is inside it, and (120, 10) between the two tails is not.
TEST(BalloonModel, ExtendedBalloonTakesItsRecordAndResetsIt)
{
    BalloonExParams params = exParams();
    params.tailKind = 2;
    params.secondTailX = 200;
    params.showCheckBox = true;
    BalloonModel balloon;
    balloon.showEx(500, 400, params, {});
    EXPECT_EQ(balloon.windowRect(), QRect(450, 400, 300, 160)) << "tail above: its tip at x, y";
    EXPECT_EQ(balloon.bodyTop(), 40);
    EXPECT_EQ(balloon.fillColor(), 0x80FF);
    EXPECT_EQ(balloon.frameColor(), 0xFF0000);
    EXPECT_EQ(balloon.timeoutTicks(), 0);
    EXPECT_TRUE(balloon.transparent());
    // The check box sits 170 from the body's right edge and 25 above its bottom: 300 - 170 = 130
    // and 40 + 120 - 25 = 135.
    EXPECT_EQ(balloon.checkBoxPos(), QPoint(300 - 170, 40 + 120 - 25));
    const QRegion shape = balloon.shape();
    EXPECT_TRUE(shape.contains(QPoint(52, 10))) << "first tail";
    EXPECT_TRUE(shape.contains(QPoint(202, 10))) << "second tail";
    EXPECT_FALSE(shape.contains(QPoint(120, 10)));

    // showEx resets the record it was given. There are no custom buttons, the title is empty, the
    // tail kind is 0, and the fill colour is left at 0x80FF.
    EXPECT_EQ(params.customButtonCount, 0);
    EXPECT_TRUE(params.title.isEmpty());
    EXPECT_EQ(params.fillColor, 0x80FF);
    EXPECT_EQ(params.tailKind, 0);

    // The record now holds its reset values: a small body grows to its least size.
    balloon.showEx(10, 20, params, {});
    // The reset record gives the least size of 100 by 50. A body the plain show path corrects
    // becomes 430 by 100 instead.
    EXPECT_EQ(balloon.windowRect(), QRect(10, 20, 100, 50));
    EXPECT_FALSE(balloon.transparent() && balloon.showCheckBox());
}

// Custom buttons are centred across the body and placed 40 above its bottom. Either one answers
// the owner and closes the balloon.
TEST(BalloonModel, CustomButtonsSitCentredAtTheBottomAndAnswerTheOwner)
{
    BalloonExParams params = exParams();
    BalloonModel balloon;
    balloon.showEx(0, 0, params, {});
    BtnGrpProps block;
    // 50 + 4 + 40 = 94 wide, centred in 300; 40 above the body's bottom.
    EXPECT_EQ(balloon.fillButtonBlock(block), QPoint((300 - 94) / 2, 120 - 40));
    EXPECT_EQ(block.Count, 2);
    EXPECT_EQ(block.Caption[1], "No");
    EXPECT_EQ(block.BtnWidth[0], 50);
    EXPECT_EQ(block.BtnGap[0], 4);
    EXPECT_EQ(balloon.buttonClick(0), BalloonButtonAction::AnswerOwnerAndClose);
    EXPECT_EQ(balloon.buttonClick(1), BalloonButtonAction::AnswerOwnerAndClose);
}

// 1000 ms becomes 5 ticks. showNow is true on the fifth tick only, and that tick does not unload.
TEST(BalloonModel, DelayedBalloonAppearsAfterItsTicks)
{
    BalloonExParams params = exParams();
    params.showDelayMs = 1000; // 1000 x 5 / 1000 = 5 ticks
    BalloonModel balloon;
    balloon.showEx(0, 0, params, {});
    EXPECT_EQ(balloon.showDelayTicks(), 5);
    for (int tick = 1; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_FALSE(balloon.tick(true, {}).showNow);
    }
    const BalloonTick shown = balloon.tick(true, {});
    EXPECT_TRUE(shown.showNow);
    EXPECT_FALSE(shown.unload);
    EXPECT_FALSE(balloon.tick(true, {}).showNow);
}
