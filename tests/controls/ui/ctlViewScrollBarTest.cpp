// A view scroll bar's picture: values from presses and drags, drawn parts, the leave test.
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlViewScrollBar.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The bar is 17 by 300 with Skin 1, a Max of 1000 and half the range visible. It is drawn once
// before any mouse event, so its parts and image exist when the tests begin.
class ViewScrollBarTest : public testing::Test {
protected:
    ViewScrollBarTest()
    {
        art::addControlSheets(registry);
        host.resize(200, 400);
        scroll = new ctlViewScrollBar(registry, &host);
        scroll->setArtStyle(art::ArtStyle{art::Look::Windows, art::Tint::Plain, true});
        scroll->setGeometry(0, 0, 17, 300);
        ViewScrollBar& bar = scroll->bar();
        bar.Skin = 1;
        bar.Max = 1000;
        bar.VisibleFraction = 0.5f;
        scroll->pViewScrollDraw(false);
        QObject::connect(scroll, &ctlViewScrollBar::Scroll, [this](int v) { values.push_back(v); });
        host.show();
    }

    QString cellAt(int x, int y) const
    {
        // The sheet asked for uses skin 1, as set in the fixture, so a drawn pixel maps back to a
        // cell name.
        return registry.probeCellAt(art::sheet::scrollBar(1, true), scroll->image().pixel(x, y));
    }

    art::ArtRegistry registry;
    QWidget host;
    ctlViewScrollBar* scroll = nullptr;
    std::vector<int> values;
};

} // namespace

TEST_F(ViewScrollBarTest, PressOnThePageAreaScrollsAPage)
{
    // With Value at 0 the thumb sits at the top, so y 250 lies in the page area below it. One
    // press reports a single value, 758.
    mouse::press(scroll, {8, 250});
    EXPECT_EQ(values, std::vector<int>{758});
    EXPECT_EQ(cellAt(8, 270), "state2.page2") << "the pressed page area";
    mouse::release(scroll, {8, 250});
    // y 280 is 20 pixels above the bar's end: 18 plus 2.
    EXPECT_EQ(cellAt(8, 300 - 18 - 2), "state0.page2") << "released away from the thumb";
}

TEST_F(ViewScrollBarTest, DragMovesTheThumbAndStopsAtTheEnd)
{
    mouse::press(scroll, {8, 60});
    mouse::send(scroll, QEvent::MouseMove, {8, 100});
    mouse::send(scroll, QEvent::MouseMove, {8, 900});
    // The press at y 60 lands on the thumb and reports 0. The move to 100 gives 303, and the move
    // to 900, far past the bar, is held at Max.
    EXPECT_EQ(values, (std::vector<int>{0, 303, 1000}));
    // 18 + 132 + 60 is y 210, which is still inside the thumb once it rests at the end.
    EXPECT_EQ(cellAt(8, 18 + 132 + 60), "state2.thumbMiddle") << "held at the end";
}

TEST_F(ViewScrollBarTest, ArrowsAndTheirDoubleClickRepeat)
{
    // Value is set to 500 and the bar is redrawn, so the first arrow has room to step down. The
    // double click adds a second, lower value, which shows that it repeats the step instead of
    // being ignored.
    scroll->bar().Value = 500;
    scroll->pViewScrollDraw(false);
    mouse::press(scroll, {8, 5});
    mouse::send(scroll, QEvent::MouseButtonDblClick, {8, 5});
    ASSERT_EQ(values.size(), 2u);
    EXPECT_LT(values[1], values[0]);
    EXPECT_EQ(cellAt(8, 5), "state2.arrow1");
}

TEST_F(ViewScrollBarTest, LeaveTestClearsTheHoverLook)
{
    mouse::move(scroll, {8, 250});
    EXPECT_EQ(cellAt(8, 250), "state1.page2");
    // leaveTestAt answers false while the point is on the bar. A point at x 100, outside the
    // 17-pixel width, answers true and redraws the page area in state 0.
    EXPECT_FALSE(scroll->leaveTestAt(scroll->mapToGlobal(QPoint(8, 250))));
    EXPECT_TRUE(scroll->leaveTestAt(scroll->mapToGlobal(QPoint(100, 250))));
    EXPECT_EQ(cellAt(8, 250), "state0.page2");
}

TEST_F(ViewScrollBarTest, ShortBarDrawsWithoutNegativeParts)
{
    // A 30-pixel bar is shorter than its arrows and thumb together. The test expects no travel for
    // the thumb and no negative value while dragging.
    scroll->setGeometry(0, 0, 17, 30);
    scroll->pViewScrollDraw(false);
    mouse::press(scroll, {8, 20});
    mouse::send(scroll, QEvent::MouseMove, {8, 29});
    for (int v : values)
        EXPECT_GE(v, 0);
    EXPECT_EQ(scroll->bar().ThumbTravel, 0);
}
