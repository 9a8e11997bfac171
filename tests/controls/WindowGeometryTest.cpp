// Screen factors, transparency, placement beside an owner, pointer values and control scaling.
#include "controls/WindowGeometry.h"
#include "controls/modTextHandling.h"
#include "fakes/FakeTextMeasure.h"

#include <gtest/gtest.h>

TEST(WindowGeometry, FactorsAreLogicalDpiOver96)
{
    // The factor on each axis is dpi / 96: 120 gives 1.25 and 144 gives 1.5. A value of 0 or below
    // yields the identity scale.
    EXPECT_TRUE(dpiScaleFor(96, 96).isIdentity());
    EXPECT_TRUE(dpiScaleFor(0, -1).isIdentity()); // a screen that reports nothing
    const DpiScale at120 = dpiScaleFor(120, 120);
    EXPECT_FLOAT_EQ(at120.x, 1.25f);
    EXPECT_FLOAT_EQ(at120.y, 1.25f);
    const DpiScale mixed = dpiScaleFor(144, 96);
    EXPECT_FLOAT_EQ(mixed.x, 1.5f);
    EXPECT_FLOAT_EQ(mixed.y, 1.0f);
    EXPECT_FALSE(mixed.isIdentity());
}

TEST(WindowGeometry, TransparencyAlphaIsClampedPercent)
{
    // The alpha is 55 + 2 × percent, with percent clamped to 0..100. So -5 and 0 give 55, 50 gives
    // 155, and 100 and 250 give 255.
    const std::pair<int, int> cases[] = {{-5, 55}, {0, 55}, {50, 155}, {100, 255}, {250, 255}};
    for (auto [percent, alpha] : cases) {
        SCOPED_TRACE(percent);
        EXPECT_EQ(transparencyAlpha(percent), alpha);
    }
}

// Each case gives the owner, the window size, whether left is preferred, and the expected
// top-left.
TEST(WindowGeometry, PlacementBesideTheOwner)
{
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        const char* what;
        QRect owner;
        QSize window;
        bool preferLeft;
        QPoint place;
    } cases[] = {
        {"fits right, at the owner's top", {100, 50, 600, 400}, {200, 300}, false, {700, 50}},
        {"no room right: against the screen's right", {1220, 50, 600, 400}, {200, 300}, false,
         {1720, 50}},
        {"no room right, prefer left", {1220, 50, 600, 400}, {200, 300}, true, {1020, 50}},
        {"exactly 10 short of the right is no room", {100, 0, 1610, 400}, {200, 300}, false,
         {1720, 0}},
        {"9 short fits", {100, 0, 1609, 400}, {200, 300}, false, {1709, 0}},
        {"no room below: 10 above the bottom", {100, 900, 600, 100}, {200, 300}, false,
         {700, 770}},
        {"left of the screen becomes 0", {50, 50, 1860, 400}, {200, 300}, true, {0, 50}},
        {"taller than the screen stays at the top", {100, 50, 600, 400}, {200, 1200}, false,
         {700, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placeBesideOwner(c.owner, c.window, screen, c.preferLeft), c.place);
    }
}

// Without the right-edge flag, the dialog stands at the owner's corner plus the offsets: (100 +
// 20, 50 + 30).
TEST(WindowGeometry, SmallDialogsStandAtTheirOwnersCorner)
{
    const QRect owner(100, 50, 665, 568);
    EXPECT_EQ(toolDialogPos(owner, 250, 20, 30, false), QPoint(120, 80));
    // The explorer's properties: right edge 30 pixels left of the explorer's right edge.
    EXPECT_EQ(toolDialogPos(owner, 250, -30, 30, true), QPoint(100 + 665 - 250 - 30, 80));
}

TEST(WindowGeometry, PlacementStaysOnAScreenThatIsNotAtTheOrigin)
{
    const QRect screen(1920, 0, 1280, 1024);
    // Left of the owner would be 1900 − 400 = 1500, which is off this screen; it clamps to the
    // screen's left edge, 1920, not to 0.
    EXPECT_EQ(placeBesideOwner({1900, 10, 1200, 500}, {400, 300}, screen, true), QPoint(1920, 10));
}

// A window the program places moves the least that keeps it whole in the screen's free area.
TEST(WindowGeometry, APlacedWindowIsKeptWholeWithinTheFreeArea)
{
    // Each window moves only as far as needed to lie within the area. 966 + 400 = 1366 just fits,
    // so 967 comes back to 966. A bottom at 684 + 600 = 1284 lifts the window to 768 − 600 = 168.
    // A window larger than the area in both directions goes to the area's corner.
    const QRect laptop(0, 0, 1366, 768);
    const QRect underTopPanel(0, 30, 1366, 738); // a panel along the top takes 30 rows
    const QRect large(0, 0, 1600, 1000);
    const QRect rightOfAnother(1920, 0, 1280, 1024);
    const struct {
        const char* what;
        QRect area;
        QRect window; // the usual place and the size
        QPoint place;
    } cases[] = {
        {"fits: stays", laptop, {100, 100, 400, 300}, {100, 100}},
        {"touches the right and bottom edges: stays", laptop, {966, 168, 400, 600}, {966, 168}},
        {"one pixel over the right edge", laptop, {967, 84, 400, 600}, {966, 84}},
        {"docked at a main window's right edge: as far right as it fits", laptop,
         {1363, 84, 400, 600}, {966, 84}},
        {"docked under a main window: as low as it fits", laptop, {563, 684, 400, 600},
         {563, 168}},
        {"preferences below the bottom: lifted", laptop, {663, 134, 480, 668}, {663, 100}},
        {"left of and above the area", laptop, {-50, -20, 400, 300}, {0, 0}},
        {"wholly beyond the right edge", laptop, {2500, 100, 400, 600}, {966, 100}},
        {"a panel along the top", underTopPanel, {200, 10, 400, 300}, {200, 30}},
        {"taller than the area: the top edge stays on the area's", underTopPanel,
         {200, 300, 400, 1000}, {200, 30}},
        {"wider and taller: the corner at the area's", laptop, {300, 200, 1500, 900}, {0, 0}},
        {"the same place fits the larger screen", large, {1363, 84, 200, 600}, {1363, 84}},
        {"an area away from the origin", rightOfAnother, {1900, 900, 400, 300}, {1920, 724}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keepWithinArea(c.window, c.area), c.place);
    }
}

// The window stands on the screen that holds most of it, or the nearest when none holds any.
TEST(WindowGeometry, AWindowIsKeptOnTheScreenItWouldStandOn)
{
    // The window goes to the screen holding most of it. At x 1326, 40 columns lie on the laptop
    // and 360 on the monitor, so it moves to 1366. At x 1100 it is 266 against 134, so it stays on
    // the laptop at 1366 − 400 = 966. With no overlap, the nearest screen is used: 3286 − 400 =
    // 2886.
    const QRect laptop(0, 0, 1366, 768);
    const QRect monitor(1366, 0, 1920, 1080); // to the laptop's right
    const QRect areas[] = {laptop, monitor};
    const struct {
        const char* what;
        QRect window;
        QPoint place;
    } cases[] = {
        {"whole on the laptop", {966, 84, 400, 600}, {966, 84}},
        {"across both, mostly on the monitor", {1326, 84, 400, 600}, {1366, 84}},
        {"across both, mostly on the laptop", {1100, 84, 400, 600}, {966, 84}},
        {"over the laptop's bottom edge, not on the monitor", {1000, 700, 200, 300}, {1000, 468}},
        {"beyond the monitor's right: onto the nearest", {4000, 50, 400, 300}, {2886, 50}},
        {"low on the monitor, where the laptop has no rows", {1500, 900, 400, 300}, {1500, 780}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keepOnScreens(c.window, areas), c.place);
    }
    EXPECT_EQ(freeAreaUnder({4000, 50, 400, 300}, areas), monitor);
    // With an empty list of screens, the window keeps its place.
    EXPECT_EQ(keepOnScreens({4000, 50, 400, 300}, {}), QPoint(4000, 50)) << "no screen: stays";
}

TEST(WindowGeometry, RequestedSizeBelowOneKeepsThatSide)
{
    // A requested side of 0 or less keeps the current size on that side; 1 is taken as given.
    EXPECT_EQ(requestedWindowSize({300, 200}, 0, 40), QSize(300, 40));
    EXPECT_EQ(requestedWindowSize({300, 200}, 120, -1), QSize(120, 200));
    EXPECT_EQ(requestedWindowSize({300, 200}, 1, 1), QSize(1, 1));
}

TEST(WindowGeometry, PointerValues)
{
    // Unlisted values, such as 4711, fall back to the arrow.
    EXPECT_EQ(cursorShapeForPointer(0), Qt::ArrowCursor);
    EXPECT_EQ(cursorShapeForPointer(7), Qt::SizeVerCursor);
    EXPECT_EQ(cursorShapeForPointer(8), Qt::SizeFDiagCursor);
    EXPECT_EQ(cursorShapeForPointer(9), Qt::SizeHorCursor);
    EXPECT_EQ(cursorShapeForPointer(11), Qt::WaitCursor);
    EXPECT_EQ(cursorShapeForPointer(4711), Qt::ArrowCursor);
}

TEST(WindowGeometry, DesignsOfTheWindows)
{
    // Designs are looked up by window name; an unknown name or an empty name gives null.
    const WindowDesign* message = windowDesignOf(u"frmMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(QSize(message->width, message->height), QSize(440, 213));
    EXPECT_EQ(message->variant, ScaleVariant::Core);
    EXPECT_EQ(windowDesignOf(u"frmHealthBar")->variant, ScaleVariant::FixedHeightsShortTextBoxes);
    EXPECT_EQ(windowDesignOf(u"frmColorPicker")->height, 373);
    EXPECT_EQ(windowDesignOf(u"frmHelp")->variant, ScaleVariant::FixedHeightsSingleLine);
    EXPECT_EQ(windowDesignOf(u"frmTerminal")->variant, ScaleVariant::FormUnits);
    EXPECT_EQ(windowDesignOf(u"frmPopUpBalloon")->variant, ScaleVariant::ControlsOnly);
    EXPECT_EQ(windowDesignOf(u"frmNoSuchWindow"), nullptr);
    EXPECT_EQ(windowDesignOf(u""), nullptr);
}

TEST(WindowGeometry, ControlRectangleGrowsByTheFactors)
{
    const DpiScale scale = dpiScaleFor(120, 144);
    // dpiScaleFor(120, 144) scales x by 1.25 and y by 1.5: 8 → 10, 10 → 15, 100 → 125, and 25 ×
    // 1.5 = 37.5 rounds to the even 38.
    EXPECT_EQ(scaledControlRect({8, 10, 100, 25}, scale, ControlKind::Other), QRect(10, 15, 125, 38));
    // A combo box's height follows its font, not the factor.
    EXPECT_EQ(scaledControlRect({8, 10, 100, 25}, scale, ControlKind::ComboBox),
              QRect(10, 15, 125, 25));
    // Halves go to even: 2 x 1.25 = 2.5 -> 2, 6 x 1.25 = 7.5 -> 8.
    EXPECT_EQ(scaledControlRect({2, 0, 6, 0}, dpiScaleFor(120, 120), ControlKind::Other),
              QRect(2, 0, 8, 0));
}

TEST(WindowGeometry, FixedHeightsOfTheVariants)
{
    using K = ControlKind;
    using V = ScaleVariant;
    const struct {
        V variant;
        K kind;
        int designHeight;
        int fixed;
    } cases[] = {
        {V::Core, K::TextBox, 20, 0},
        {V::FixedHeightsShortTextBoxes, K::TextBox, 39, 20},
        {V::FixedHeightsShortTextBoxes, K::MultiLineTextBox, 40, 0},
        {V::FixedHeightsShortTextBoxes, K::ComboBox, 21, 23},
        {V::FixedHeightsShortTextBoxes, K::OptionButton, 21, 17},
        {V::FixedHeightsShortTextBoxes, K::CheckBox, 21, 0},
        {V::FixedHeightsNinePoint, K::MultiLineTextBox, 80, 19},
        {V::FixedHeightsNinePoint, K::CheckBox, 21, 13},
        {V::FixedHeightsSingleLine, K::TextBox, 30, 19},
        {V::FixedHeightsSingleLine, K::MultiLineTextBox, 80, 0},
        {V::FixedHeightsSingleLine, K::OptionButton, 30, 17},
        {V::FormUnits, K::ComboBox, 21, 0},
        {V::ControlsOnly, K::OptionButton, 21, 0},
    };
    for (const auto& c : cases) {
        // The trace reads as variant × 10 + kind, for example 23 for variant 2 and kind 3.
        SCOPED_TRACE(int(c.variant) * 10 + int(c.kind));
        EXPECT_EQ(fixedControlHeight(c.variant, c.kind, c.designHeight), c.fixed);
    }
}

TEST(modTextHandling, PointsToPixelsAtNinetySixDpi)
{
    // Pixels are points × 96 / 72, rounded: 10 → 13.3 → 13, 8 → 10.7 → 11 and 11 → 14.7 → 15.
    const std::pair<int, int> cases[] = {{9, 12}, {10, 13}, {12, 16}, {0, 0}, {8, 11}, {11, 15}};
    for (auto [points, pixels] : cases) {
        SCOPED_TRACE(points);
        EXPECT_EQ(modTextHandling::pPointsToPixels(points), pixels);
    }
}

TEST(modTextHandling, MeasuresEveryLineInTheAskedFont)
{
    FakeTextMeasure measure;
    measure.setCell(12, 7, 15);
    int width = -1;
    int height = -1;
    // The widest of the two lines, "three", sets the width at 5 cells of 7 pixels. The height is
    // two lines of 15.
    EXPECT_TRUE(modTextHandling::pMeasureText(measure, "one\r\nthree", "Arial", 9, true, true,
                                              width, height));
    EXPECT_EQ(measure.lastPixelHeight(), 12); // 9 points
    EXPECT_TRUE(measure.lastBold());
    EXPECT_EQ(width, 5 * 7);
    EXPECT_EQ(height, 2 * 15);

    // With both flags false, the size 12 is passed on as pixels, and "ab" measures 2 × 7.
    EXPECT_TRUE(modTextHandling::pMeasureText(measure, "ab", "Arial", 12, false, false, width,
                                              height));
    EXPECT_EQ(width, 14); // 12 taken as pixels
    measure.setFailing(true);
    // When the measure fails, the call returns false and zeroes both outputs.
    EXPECT_FALSE(modTextHandling::pMeasureText(measure, "ab", "Arial", 12, false, false, width,
                                               height));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST(WindowGeometryTest, AToolDialogStandsAtItsOwnersLeftOrRightEdge)
{
    const QRect owner(100, 50, 800, 600);
    EXPECT_EQ(toolDialogPos(owner, 243, 100, 50, false), QPoint(200, 100));
    // From the right edge the x is the owner's right, minus the dialog width, plus the negative
    // offset: 900 − 243 − 30 = 627. The y is 50 + 30.
    EXPECT_EQ(toolDialogPos(owner, 243, -30, 30, true), QPoint(100 + 800 - 243 - 30, 80));
}
