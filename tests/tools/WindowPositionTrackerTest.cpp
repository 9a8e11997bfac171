// Position tracking: a move is taken at once and saved after two quiet ticks.
#include "tools/WindowPositionTracker.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPositionTrackerTest, SavesTwoQuietTicksAfterTheLastChange)
{
    WindowPositionTracker tracker;
    const QRect loaded(100, 50, 300, 400);
    // Each step: the rectangle on that tick, whether it changed, whether it saves.
    struct Step {
        QRect rect;
        bool changed;
        bool save;
    } steps[] = {
        {loaded, true, false},  // the stored rectangle starts at 0: the load counts as a change
        {loaded, false, false},
        {loaded, false, true},  // about three seconds after the load
        {loaded, false, false},
        {QRect(110, 50, 300, 400), true, false}, // dragged for three ticks
        {QRect(130, 60, 300, 400), true, false},
        {QRect(150, 70, 300, 400), true, false},
        {QRect(150, 70, 300, 400), false, false},
        {QRect(150, 70, 300, 400), false, true},
        {QRect(150, 70, 300, 400), false, false},
    };
    int tick = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(tick++);
        bool changed = false;
        EXPECT_EQ(tracker.tick(step.rect, changed), step.save);
        EXPECT_EQ(changed, step.changed);
    }
}

} // namespace
