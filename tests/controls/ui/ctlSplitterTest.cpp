// The splitter bar: Moved within the limits on a left drag, nothing on a right drag, the grip.
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlSplitter.h"
#include "controls/ui/modWinAPIProcedures.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A 6-pixel-wide splitter is placed at x 150 on a 400 by 300 host, and every value the bar reports
// through Moved is appended to moves in order.
class SplitterTest : public testing::Test {
protected:
    SplitterTest()
    {
        art::addControlSheets(registry);
        host.resize(400, 300);
        bar = new ctlSplitter(registry, windows, &host);
        bar->setArtStyle(art::ArtStyle{art::Look::Windows, art::Tint::Plain, true});
        bar->setGeometry(150, 0, 6, 300);
        QObject::connect(bar, &ctlSplitter::Moved, [this](int x) { moves.push_back(x); });
        host.show();
    }

    // The move event is built here so that its buttons field carries the held button, with its
    // global point mapped through the bar from the same local point. Press, move and release all
    // use the one button.
    void drag(QPoint from, QPoint to, Qt::MouseButton button)
    {
        mouse::press(bar, from, button);
        const QPointF local(to);
        QMouseEvent move(QEvent::MouseMove, local, bar->mapToGlobal(local), Qt::NoButton, button,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        mouse::release(bar, to, button);
    }

    // The function given here answers 96 by 96 on every call.
    modWinAPIProcedures windows{[] { return QSizeF(96, 96); }};
    art::ArtRegistry registry;
    QWidget host;
    ctlSplitter* bar = nullptr;
    std::vector<int> moves;
};

} // namespace

TEST_F(SplitterTest, LeftDragReportsTheNewLeftEdgeWithinTheLimits)
{
    drag({3, 100}, {33, 100}, Qt::LeftButton);
    drag({3, 100}, {-1000, 100}, Qt::LeftButton);
    drag({3, 100}, {1000, 100}, Qt::LeftButton);
    // Worked numbers: the bar's left edge is 150, so a 30-pixel drag from x 3 to x 33 gives 180. A
    // drag far to the left is held at 20, and one far to the right at the host's 400 less 26,
    // which is 374.
    EXPECT_EQ(moves, (std::vector<int>{180, 20, 400 - 26}));
}

TEST_F(SplitterTest, RightDragReportsNothing)
{
    drag({3, 100}, {60, 100}, Qt::RightButton);
    EXPECT_TRUE(moves.empty());
}

TEST_F(SplitterTest, HoverShowsTheSizingPointerUntilThePointerLeaves)
{
    mouse::move(bar, {3, 100});
    EXPECT_EQ(host.cursor().shape(), Qt::SizeHorCursor);
    EXPECT_TRUE(bar->pointerTimerActive());
    // x 6 equals the bar's width, one pixel past its last column.
    bar->mouseOverTickAt(bar->mapToGlobal(QPoint(6, 100))) ;
    EXPECT_TRUE(bar->pointerTimerActive()) << "the edge counts as inside";
    // x 40 is well outside the 6-pixel bar, so the tick stops the timer and puts the arrow pointer
    // back on the host.
    bar->mouseOverTickAt(bar->mapToGlobal(QPoint(40, 100)));
    EXPECT_FALSE(bar->pointerTimerActive());
    EXPECT_EQ(host.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SplitterTest, GripOnlyOnATallEnoughBar)
{
    const auto cell = [this](int y) {
        return registry.probeCellAt(art::sheet::Src6W, bar->image().pixel(3, y));
    };
    EXPECT_EQ(cell(134 + 10), "grip") << "grip at (300 - 32) / 2";
    EXPECT_EQ(cell(10), "slice");
    // At a height of 33, which is only one pixel more than the 32 in the grip's centring, the test
    // expects plain slice even at mid-height.
    bar->setGeometry(150, 0, 6, 33);
    EXPECT_EQ(cell(20), "slice");
}
