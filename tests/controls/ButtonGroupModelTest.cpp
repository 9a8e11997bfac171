// Button row: commit of the property block, layout, hit test and the mouse states.
#include "controls/ButtonGroupModel.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Three buttons 50, 60 and 40 wide, with gaps 2, 3 and 9. The last gap plays no part in the
// layout.
BtnGrpProps threeButtons()
{
    BtnGrpProps block;
    block.Count = 3;
    block.Caption = {QStringLiteral("Run"), QStringLiteral("Undo"), QStringLiteral("Stop")};
    block.BtnWidth = {50, 60, 40};
    block.BtnGap = {2, 3, 9};
    return block;
}

} // namespace

// A count of 0 or 17 is rejected. commit returns false and changes neither the block (Vertical
// stays true) nor the row, which keeps its 3 buttons.
TEST(ButtonGroupModel, CountOutOfRangeLeavesRowAndBlockAlone)
{
    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    ASSERT_TRUE(row.commit(block, 0));
    for (int count : {0, 17}) {
        SCOPED_TRACE(count);
        BtnGrpProps bad = threeButtons();
        bad.Count = count;
        bad.Vertical = true;
        EXPECT_FALSE(row.commit(bad, 0));
        EXPECT_TRUE(bad.Vertical);
        EXPECT_EQ(row.buttonCount(), 3);
    }
}

// After a successful commit the block's options are back at false or 0, but the count, captions,
// widths and gaps remain. The row keeps the Color given as its back colour, and a position is left
// pending.
TEST(ButtonGroupModel, CommitClearsOptionsAndKeepsCaptionsWidthsGaps)
{
    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    block.Vertical = true;
    block.SameCaption = true;
    block.PosX = 5;
    block.Color = 0x123456;
    block.Style = 2;
    block.FrameColor = 7;
    ASSERT_TRUE(row.commit(block, 0));
    EXPECT_FALSE(block.Vertical);
    EXPECT_FALSE(block.SameCaption);
    EXPECT_EQ(block.PosX, 0);
    EXPECT_EQ(block.Color, 0);
    EXPECT_EQ(block.Style, 0);
    EXPECT_EQ(block.FrameColor, 0);
    EXPECT_EQ(block.Count, 3);
    EXPECT_EQ(block.Caption[1], "Undo");
    EXPECT_EQ(block.BtnWidth[2], 40);
    EXPECT_EQ(block.BtnGap[0], 2);
    EXPECT_EQ(row.backColor(), 0x123456);
    EXPECT_TRUE(row.positionPending());
}

// Style 3 makes the row 31 high instead of 21. The vertical stack in style 1 is the first button's
// width, 50, and 62 high: three 19-pixel buttons with gaps 2 and 3. A frame colour in style 2 adds
// 2 to each side of the 155 by 27 row. The custom style ignores the widths: 3 × 22 by 17.
TEST(ButtonGroupModel, LayoutOfHorizontalVerticalFramedAndCustomRows)
{
    struct Case {
        const char* name;
        bool vertical;
        int style;
        int frame;
        int custom;
        int width;
        int height;
    };
    // Gaps 2 and 3; the last button's gap counts as 0.
    const Case cases[] = {
        {"horizontal", false, 0, 0, 0, 50 + 2 + 60 + 3 + 40, 21},
        {"style 3", false, 3, 0, 0, 155, 31},
        {"vertical", true, 1, 0, 0, 50, 19 * 3 + 2 + 3},
        {"framed", false, 2, 0x808080, 0, 157, 29},
        {"custom", false, 0, 0, 1, 3 * 22, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonGroupModel row;
        BtnGrpProps block = threeButtons();
        block.Vertical = c.vertical;
        block.Style = c.style;
        block.FrameColor = c.frame;
        block.CustomStyle = c.custom;
        ASSERT_TRUE(row.commit(block, 0));
        EXPECT_EQ(row.width(), c.width);
        EXPECT_EQ(row.height(), c.height);
    }
}

// SameCaption and SameGap copy entry 0 to all 11 buttons. The height is 11 × 21 for the buttons
// plus 10 one-pixel gaps, with none after the last.
TEST(ButtonGroupModel, ElevenEqualButtonsInAVerticalRowWithSharedCaptionAndGap)
{
    ButtonGroupModel row;
    BtnGrpProps block;
    block.Count = 11;
    block.Vertical = true;
    block.SameCaption = true;
    block.SameGap = true;
    block.Caption[0] = QStringLiteral("Set");
    block.BtnWidth[0] = 40;
    block.BtnGap[0] = 1;
    ASSERT_TRUE(row.commit(block, 0));
    ASSERT_EQ(row.buttonCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(row.button(i).Caption, "Set");
        EXPECT_EQ(row.button(i).Width, 40);
    }
    EXPECT_EQ(row.height(), 11 * 21 + 10);
}

// Style 5 is out of range and leaves style 2 in force, whose row is 27 high.
TEST(ButtonGroupModel, StyleOutsideOneToThreeKeepsThePreviousStyle)
{
    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    block.Style = 2;
    row.commit(block, 0);
    block.Style = 5;
    row.commit(block, 0);
    EXPECT_EQ(row.height(), 27);
}

// With gaps 0, 5 and 0 the buttons run 0–50, 50–110 and 115–155, and a shared pixel such as 50
// goes to the earlier button. 112 falls in the gap and hits nothing. Hits answer one-based
// numbers.
TEST(ButtonGroupModel, HitTestGivesTheBoundaryPixelToTheEarlierButton)
{
    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    block.BtnGap = {0, 5, 0};
    row.commit(block, 0);
    const std::pair<int, int> cases[] = {{0, 1},  {50, 1},  {51, 2},  {110, 2},
                                         {112, 0}, {115, 3}, {155, 3}, {156, 0}};
    for (auto [x, expected] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(row.hitTest(x, 10, false), expected);
    }
    // Without the containment flag only x is tested. With it the point must lie strictly inside,
    // so y = -30 and the edge x = 0 both miss.
    EXPECT_EQ(row.hitTest(20, -30, false), 1) << "above the row still counts without containment";
    EXPECT_EQ(row.hitTest(20, -30, true), 0);
    EXPECT_EQ(row.hitTest(0, 10, true), 0) << "the edge is not strictly inside";
}

// HiddenBtn1 counts from one, so 2 hides the second button and x = 70 hits nothing. setEnabled
// also counts from one and returns false for button 4, which does not exist.
TEST(ButtonGroupModel, HiddenAndDisabledButtonsAreNotHit)
{
    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    block.HiddenBtn1 = 2;
    block.HiddenBtn2 = 9; // names no button: ignored
    row.commit(block, 0);
    EXPECT_TRUE(row.button(1).hidden);
    EXPECT_EQ(row.hitTest(70, 10, false), 0);
    EXPECT_TRUE(row.setEnabled(3, false));
    EXPECT_FALSE(row.setEnabled(4, false));
    EXPECT_EQ(row.hitTest(130, 10, false), 0);
}

// mouseMove returns true only when the hovered button changes, and hovering starts the timer.
// hover and pressed are one-based, but mouseUp returns the clicked button counting from 0, here 1
// for the second.
TEST(ButtonGroupModel, PressAndReleaseClickTheHoveredButton)
{
    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    row.commit(block, 0);
    EXPECT_TRUE(row.mouseMove(70, 10));
    EXPECT_EQ(row.hover(), 2);
    EXPECT_TRUE(row.timerRunning());
    EXPECT_FALSE(row.mouseMove(71, 10)) << "same button: no redraw";
    row.mouseDown(70, 10);
    EXPECT_EQ(row.pressed(), 2);
    bool redraw = false;
    EXPECT_EQ(row.mouseUp(redraw), 1);
    EXPECT_TRUE(redraw);
    EXPECT_EQ(row.pressed(), 0);
}

// A release away from every button returns -1 and asks for no redraw. The pressed look on button 3
// stays.
TEST(ButtonGroupModel, ReleasePastTheLastButtonClicksNothing)
{
    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    row.commit(block, 0);
    row.mouseMove(130, 10);
    row.mouseDown(130, 10);
    row.mouseMove(400, 10);
    bool redraw = true;
    EXPECT_EQ(row.mouseUp(redraw), -1);
    EXPECT_FALSE(redraw);
    EXPECT_EQ(row.pressed(), 3) << "the pressed look stays until a release over a button";
}

// A disabled button takes no hover, so a release clicks nothing. A new commit enables every button
// again. mouseUp then clicks the hovered first button even without a mouseDown.
TEST(ButtonGroupModel, DisabledButtonTakesNoHoverUntilTheRowIsCommittedAgain)
{
    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    row.commit(block, 0);
    row.setEnabled(1, false);
    row.mouseMove(10, 10);
    EXPECT_EQ(row.hover(), 0);
    bool redraw = false;
    EXPECT_EQ(row.mouseUp(redraw), -1);
    row.commit(block, 0);
    EXPECT_FALSE(row.button(0).disabled);
    row.mouseMove(10, 10);
    EXPECT_EQ(row.mouseUp(redraw), 0);
}

// timerTick returns true once the pointer leaves the 21-pixel row, at y = 40. It then clears the
// hover and stops the timer.
TEST(ButtonGroupModel, TimerClearsTheHoverWhenThePointerLeaves)
{
    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    row.commit(block, 0);
    row.mouseMove(10, 10);
    EXPECT_FALSE(row.timerTick(10, 10));
    EXPECT_TRUE(row.timerRunning());
    EXPECT_TRUE(row.timerTick(10, 40));
    EXPECT_EQ(row.hover(), 0);
    EXPECT_FALSE(row.timerRunning());
}

// The large icons are set before commit and placed by it. Button 1's caption is centred in the
// room right of its icon: 4 + 32 + 65 / 2 = 68. Button 2's is centred in the 64 pixels left of its
// icon at 100 - 3 - 33. Button 3 has no icon and is centred at 41 / 2 = 20.
TEST(ButtonGroupModel, CaptionCentreMakesRoomForALargeIcon)
{
    ButtonGroupModel row;
    row.setLargeIcon(1, 0, 4, 2, 0); // 32 wide, left-aligned 4 from the edge
    row.setLargeIcon(2, 1, 3, 2, 1); // 33 wide, right-aligned 3 from the edge
    BtnGrpProps block = threeButtons();
    block.BtnWidth = {101, 100, 41};
    row.commit(block, 0);
    EXPECT_EQ(row.largeIcon(1).iconX, 4);
    EXPECT_EQ(row.button(0).captionCentre, 4 + 32 + (101 - 4 - 32) / 2);
    EXPECT_EQ(row.largeIcon(2).iconX, 100 - 3 - 33);
    EXPECT_EQ(row.button(1).captionCentre, 64 / 2);
    EXPECT_EQ(row.button(2).captionCentre, 20);
}

// Only the first underscore splits a caption, so "All_Now" keeps its own. A caption without one
// stays a single line held in firstLine.
TEST(ButtonGroupModel, TwoLineCaptionsSplitAtTheFirstUnderscore)
{
    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    block.TwoLineCaptions = true;
    block.Caption = {QStringLiteral("Save_All_Now"), QStringLiteral("Plain"), QString()};
    row.commit(block, 0);
    EXPECT_TRUE(row.button(0).twoLine);
    EXPECT_EQ(row.button(0).firstLine, "Save");
    EXPECT_EQ(row.button(0).secondLine, "All_Now");
    EXPECT_FALSE(row.button(1).twoLine);
    EXPECT_EQ(row.button(1).firstLine, "Plain");
}

// On an empty row setCaption makes one 80-wide button. On a row of three it cuts the row to one
// button and leaves that button's caption "Run".
TEST(ButtonGroupModel, CaptionOnARowWithButtonsKeepsOnlyTheFirst)
{
    ButtonGroupModel empty;
    empty.setCaption(QStringLiteral("Go"), 80);
    EXPECT_EQ(empty.buttonCount(), 1);
    EXPECT_EQ(empty.button(0).Caption, "Go");
    EXPECT_EQ(empty.width(), 80);

    ButtonGroupModel row;
    BtnGrpProps block = threeButtons();
    row.commit(block, 0);
    row.setCaption(QStringLiteral("Changed"), 80);
    EXPECT_EQ(row.buttonCount(), 1);
    EXPECT_EQ(row.button(0).Caption, "Run");
}

// Index 19 is outside the table: the call returns false and the sprite keeps its values. Index 16
// gives a sprite 26 high at x = 289.
TEST(ButtonGroupModel, IconSpriteTableLeavesTheSpriteAloneOutsideItsRange)
{
    IconSprite sprite{1, 2, 3, 4};
    EXPECT_FALSE(modUserCtrls::pGetIconSprite(19, sprite));
    EXPECT_EQ(sprite.width, 1);
    EXPECT_TRUE(modUserCtrls::pGetIconSprite(16, sprite));
    EXPECT_EQ(sprite.height, 26);
    EXPECT_EQ(sprite.x, 289);
}

// The given width is kept when the caption plus a margin on each side fits. Otherwise the button
// is widened to the caption plus both margins: one pixel short widens 60 to 61, and no width given
// means the caption plus margins.
TEST(ButtonGroupModel, AButtonIsWideEnoughForItsCaptionAndAMarginOnEachSide)
{
    const struct {
        const char* name;
        int width, captionWidth, drawn;
    } cases[] = {
        {"margins to spare", 150, 136, 150},
        {"exactly the margins", 60, 60 - 2 * kCaptionMargin, 60},
        {"one pixel short", 60, 61 - 2 * kCaptionMargin, 61},
        {"caption touching both edges", 134, 134, 134 + 2 * kCaptionMargin},
        {"caption wider than the button", 40, 52, 52 + 2 * kCaptionMargin},
        {"no caption", 21, 0, 21},
        {"no width given", 0, 18, 18 + 2 * kCaptionMargin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buttonWidthForCaption(c.width, c.captionWidth), c.drawn);
    }
}

// Captions measure 10 pixels a character at 12 pixels high and 14 at 16, so a test can see
// which font height the layout asked for.
TEST(ButtonGroupModel, TheLayoutWidensButtonsWhoseCaptionsWouldTouchTheirEdges)
{
    // Stands in for the font measurement. The pixel height picks 14 or 10 pixels a character, and
    // nothing else affects the width.
    const auto measure = [](const QString& line, int pixelHeight) {
        return int(line.size()) * (pixelHeight == 16 ? 14 : 10);
    };
    // In style 2 the captions are measured 16 high, 14 a character. "Run" needs 42 + 6 = 48 and
    // fits in 50, while "Undo" and "Stop" need 62. The stack of 40-wide buttons widens every
    // button to its widest need, 46, so the first centre is 23. In two lines the wider "All_Now"
    // needs 70 + 6 = 76, centred at 38.
    const struct {
        const char* name;
        bool vertical, twoLines;
        int style;
        std::vector<int> widths; // of the three buttons "Run", "Undo", "Stop"
        int rowWidth;
        int firstCentre;
    } cases[] = {
        // 30 and 40 pixels of caption need 36 and 46: only "Stop" in 40 widens.
        {"row", false, false, 1, {50, 60, 46}, 50 + 2 + 60 + 3 + 46, 25},
        {"larger font", false, false, 2, {50, 62, 62}, 50 + 2 + 62 + 3 + 62, 25},
        {"stack as wide as its widest need", true, false, 1, {46, 46, 46}, 46, 23},
        // "Save" over "All_Now": the wider line decides, at 12 pixels whatever the style.
        {"two lines", false, true, 2, {76, 60, 46}, 76 + 2 + 60 + 3 + 46, 38},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonGroupModel row;
        row.setCaptionWidth(measure);
        BtnGrpProps block = threeButtons();
        if (c.vertical)
            block.BtnWidth[0] = 40;
        if (c.twoLines)
            block.Caption[0] = QStringLiteral("Save_All_Now");
        block.Vertical = c.vertical;
        block.TwoLineCaptions = c.twoLines;
        block.Style = c.style;
        ASSERT_TRUE(row.commit(block, 0));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(row.button(i).Width, c.widths[size_t(i)]) << i;
        EXPECT_EQ(row.width(), c.rowWidth);
        EXPECT_EQ(row.button(0).captionCentre, c.firstCentre);
        // The widened button is where the pointer finds it.
        EXPECT_EQ(row.hitTest(c.widths[0] - 1, 5, false), 1);
    }
}
