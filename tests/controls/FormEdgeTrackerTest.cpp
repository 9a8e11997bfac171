// Moving and resizing by the frame: edge bands, clamped deltas, paced ticks, the final release.
#include "controls/frame/FormEdgeTracker.h"

#include <gtest/gtest.h>

namespace {

const QRect host(100, 100, 704, 400); // right 804, bottom 500

// Tracker whose current and pending rects both start at the host rect. With the default limits,
// the edge cases below stop the width at 520..1400 and the height at 200..750.
FormEdgeTracker tracker(SizeLimits limits = {})
{
    FormEdgeTracker t;
    t.limits = limits;
    t.setCurrent(host);
    t.setPending(host);
    return t;
}

} // namespace

TEST(FormEdgeTracker, PressesPickTheEdgeByBand)
{
    // The bands are narrower than 5 pixels: x 102 is in the left band but 105 is not, and the
    // right band hits at 801. The corner needs the pointer below y 485: at 490 it is the corner,
    // at 485 only the right edge.
    const std::tuple<QPoint, DragState, bool> cases[] = {
        {{102, 300}, DragState::Left, true},   {{801, 300}, DragState::Right, true},
        {{801, 490}, DragState::Corner, true}, {{801, 485}, DragState::Right, true},
        {{400, 102}, DragState::Top, true},    {{400, 497}, DragState::Bottom, true},
        {{400, 300}, DragState::None, false},  {{105, 300}, DragState::None, false},
    };
    for (const auto& [cursor, state, edge] : cases) {
        SCOPED_TRACE(testing::Message() << cursor.x() << "," << cursor.y());
        FormEdgeTracker t = tracker();
        // The return value says whether an edge was hit, and state() names which one.
        EXPECT_EQ(t.beginResize(cursor, host), edge);
        EXPECT_EQ(t.state(), state);
    }
    FormEdgeTracker dragging = tracker();
    // With formDrag set, a press away from the edges starts a move. The state becomes Move, though
    // the call still returns false.
    dragging.formDrag = true;
    EXPECT_FALSE(dragging.beginResize({400, 300}, host));
    EXPECT_EQ(dragging.state(), DragState::Move);
}

TEST(FormEdgeTracker, HoverShowsTheSizingPointers)
{
    const std::tuple<QPoint, bool, FramePointer> cases[] = {
        {{101, 300}, true, FramePointer::WestEast},  {{803, 200}, true, FramePointer::WestEast},
        {{803, 490}, true, FramePointer::Diagonal},  {{300, 101}, true, FramePointer::NorthSouth},
        {{300, 499}, true, FramePointer::NorthSouth}, {{300, 300}, false, FramePointer::Default},
    };
    for (const auto& [cursor, onEdge, pointer] : cases) {
        FormEdgeTracker t = tracker();
        // The timer starts exactly when the pointer is on an edge, so startTimer matches onEdge in
        // every case.
        const auto tracking = t.track(cursor, false, host);
        EXPECT_EQ(tracking.onEdge, onEdge);
        EXPECT_EQ(tracking.pointer, pointer);
        EXPECT_EQ(tracking.startTimer, onEdge);
    }
}

TEST(FormEdgeTracker, ADisabledLeftEdgeNeitherShowsNorStartsNorHits)
{
    FormEdgeTracker t = tracker();
    // Turning off the left edge affects hover, press and hit alike, while the right and top edges
    // keep working.
    t.leftEdgeDisabled = true;
    EXPECT_FALSE(t.track({101, 300}, false, host).onEdge);
    EXPECT_FALSE(t.beginResize({101, 300}, host));
    EXPECT_FALSE(t.borderHit({101, 300}, host));
    EXPECT_TRUE(t.borderHit({802, 300}, host));
    EXPECT_TRUE(t.borderHit({300, 102}, host));
}

// Drags an edge from `press` by `delta`, one tick after the move, and returns the applied rect.
QRect drag(FormEdgeTracker& t, QPoint press, QPoint delta, const QRect& from = host)
{
    t.beginResize(press, from);
    t.track(press + delta, true, from);
    // Only the tick applies the moved edge. When a tick has nothing to apply, the helper returns
    // the current rect unchanged.
    const auto tick = t.tick(press + delta, from);
    return tick.apply.value_or(t.current());
}

TEST(FormEdgeTracker, EdgesStopAtTheLimitsAndTheScreen)
{
    struct Case {
        const char* name;
        QRect from;
        QPoint press;
        QPoint delta;
        QRect expected;
    };
    // Worked clamps: 704 + 900 = 1604 caps at 1400, and 704 - 600 = 104 rises to 520. A left drag
    // of 500 leaves 204, raised to 520 with the right kept at 804, so x = 284. The left edge
    // dragged 200 out from x 50 stops at 0, giving 1430, above WidthMax. The top stops at y 0 with
    // height 500, and the bottom's 400 + 900 caps at 750.
    const Case cases[] = {
        {"right far out stops at WidthMax", host, {802, 300}, {900, 0}, {100, 100, 1400, 400}},
        {"right far in stops at WidthMin", host, {802, 300}, {-600, 0}, {100, 100, 520, 400}},
        {"left out stops at screen x 0, not at WidthMax", {50, 100, 1380, 400}, {52, 300},
         {-200, 0}, {0, 100, 1430, 400}},
        {"left in stops at WidthMin", host, {102, 300}, {500, 0}, {284, 100, 520, 400}},
        {"top down stops at HeightMin", host, {300, 102}, {0, 400}, {100, 300, 704, 200}},
        {"top up stops at screen y 0", host, {300, 102}, {0, -300}, {100, 0, 704, 500}},
        {"bottom out stops at HeightMax", host, {300, 498}, {0, 900}, {100, 100, 704, 750}},
        {"corner both ways", host, {802, 495}, {50, 60}, {100, 100, 754, 460}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormEdgeTracker t = tracker();
        t.setCurrent(c.from);
        EXPECT_EQ(drag(t, c.press, c.delta, c.from), c.expected);
    }
}

TEST(FormEdgeTracker, ObjectExtentsKeepTheWidthAboveTheirRightPlusMargin)
{
    const std::pair<QPoint, QPoint> cases[] = {
        {{102, 300}, {400, 0}}, {{802, 300}, {-400, 0}}, {{802, 495}, {-400, 0}}};
    for (const auto& [press, delta] : cases) {
        FormEdgeTracker t = tracker({200, 1400, 200, 750});
        t.beginResize(press, host);
        // An object reaching x 500 keeps the width at least 506, which is 500 plus a 6-pixel
        // margin, whichever edge is dragged in.
        t.setObjectExtents(500, 0); // as the host's ResizeStart handler does
        t.track(press + delta, true, host);
        const QRect applied = *t.tick(press + delta, host).apply;
        EXPECT_EQ(applied.width(), 506);
        // A left drag keeps the right edge at 804, so x becomes 298; right and corner drags keep x
        // at 100.
        EXPECT_EQ(applied.x() + applied.width(), press.x() < 200 ? 804 : 100 + 506);
    }
}

TEST(FormEdgeTracker, TicksApplyOnlyChangesAndTheReleaseAppliesTheLastMovement)
{
    FormEdgeTracker t = tracker();
    t.beginResize({802, 300}, host);
    t.track({852, 300}, true, host);
    // The first tick applies the move of 50: 704 + 50 = 754.
    EXPECT_EQ(t.tick({852, 300}, host).apply, QRect(100, 100, 754, 400));
    EXPECT_FALSE(t.tick({852, 300}, host).apply); // no change since
    t.track({882, 300}, true, host);              // moved, then released before the next tick
    // The release applies the last tracked position even though no tick saw it: 704 + 80 = 784. It
    // then clears the drag state and the held flag.
    const auto release = t.release();
    EXPECT_TRUE(release.wasResizing);
    EXPECT_EQ(release.apply, QRect(100, 100, 784, 400));
    EXPECT_EQ(t.state(), DragState::None);
    EXPECT_FALSE(t.mouseHeld());
}

TEST(FormEdgeTracker, TheTimerStopsOnceTheCursorLeavesTheBandLines)
{
    FormEdgeTracker t = tracker();
    // At x 803 the tick keeps the timer running; it asks to stop only once the pointer is off the
    // band lines.
    EXPECT_FALSE(t.tick({803, 300}, host).stopTimer);
    EXPECT_FALSE(t.tick({803, 900}, host).stopTimer); // the lines run across the whole screen
    EXPECT_TRUE(t.tick({400, 300}, host).stopTimer);
    t.leftEdgeDisabled = true;
    // A disabled left edge's line no longer counts, so the timer stops there too.
    EXPECT_TRUE(t.tick({101, 300}, host).stopTimer);
}

TEST(FormEdgeTracker, ATitleMoveFollowsTheCursorUnclamped)
{
    FormEdgeTracker t = tracker();
    // The press sits 200,10 from the host's top left, and moveTo keeps that offset: 50 - 200 =
    // -150 and 20 - 10 = 10, with no clamp to the screen.
    t.beginMove({300, 110}, host);
    EXPECT_EQ(t.moveTo({50, 20}), QPoint(-150, 10));
    t.endMove();
    // After endMove no move is in progress, so moveTo returns nothing.
    EXPECT_FALSE(t.moveTo({60, 20}));
}
