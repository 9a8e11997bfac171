// Placement of the auto-complete pop-ups: below the caret line and beside each other unless the
// screen's edge is in the way.
#include "tools/autocomplete/PopUpPlacement.h"

#include <gtest/gtest.h>

namespace {

// kScreen spans x 0 to 1279 and y 0 to 1023 in QRect terms, so a pop-up of height 367 whose top is
// at 657 ends on row 1023, the last row.
const QRect kScreen(0, 0, 1280, 1024);

// asked is the top-left the list would take below the caret, lineTop is the caret line's top y,
// and expected is where listPopUpPlace must put the list.
struct ListCase {
    const char* what;
    QPoint asked;
    int lineTop;
    QPoint expected;
};

TEST(PopUpPlacementTest, ListStaysOnTheScreen)
{
    const QSize list(412, 367);
    // Worked numbers for a 412 x 367 list: at y 900 it would pass the bottom, so it goes above the
    // line at 890 - 367 = 523. With the line at 300, 300 - 367 falls below 0, so it stays as
    // asked. Past the right edge, x becomes 1280 - 412 = 868.
    const ListCase cases[] = {
        {"room below: as asked", {100, 300}, 290, {100, 300}},
        {"last pixel row still on the screen", {100, 657}, 647, {100, 657}},
        {"past the bottom: above the line", {100, 900}, 890, {100, 523}},
        {"no room above either: as asked", {100, 700}, 300, {100, 700}},
        {"past the right edge: moved left", {1000, 300}, 290, {868, 300}},
        {"both: above the line and moved left", {1100, 950}, 940, {868, 573}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listPopUpPlace(QRect(c.asked, list), c.lineTop, kScreen), c.expected);
    }
    // The second screen starts at x 1280 and is 1024 wide, so its right limit gives 1280 + 1024 -
    // 412 = 1892 rather than 868.
    EXPECT_EQ(listPopUpPlace(QRect(QPoint(2000, 300), list), 290, QRect(1280, 0, 1024, 768)),
              QPoint(1892, 300))
        << "a second screen to the right counts from its own edges";
}

TEST(PopUpPlacementTest, InfoGoesLeftOfTheListOnlyWhenTheRightIsShortAndTheLeftHasRoom)
{
    const QSize info(417, 187);
    const QRect list(QPoint(500, 300), QSize(412, 367));
    const QRect besideRight(QPoint(912, 300), info);
    // 912 + 417 = 1329 passes 1280, and the left side has room, so the info goes left of the list
    // at 500 - 417 = 83. On a 1400-wide screen, 1329 fits and the info stays on the right.
    EXPECT_EQ(infoPopUpPlace(besideRight, list, kScreen), QPoint(83, 300));
    EXPECT_EQ(infoPopUpPlace(besideRight, list, QRect(0, 0, 1400, 1024)), QPoint(912, 300));
    const QRect nearLeft(QPoint(200, 300), QSize(412, 367));
    // The right side ends at 612 + 417 = 1029, which passes 800. The left side would start at 200
    // - 417, which is below 0.
    EXPECT_EQ(infoPopUpPlace(QRect(QPoint(612, 300), info), nearLeft, QRect(0, 0, 800, 800)),
              QPoint(612, 300))
        << "no room on either side: it stays at the right edge";
}

} // namespace
