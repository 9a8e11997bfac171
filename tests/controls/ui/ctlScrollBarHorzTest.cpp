// The time-line bar as a window: presses step the value, the timer repeats, the label shows time.
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlScrollBarHorz.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <vector>

TEST(ScrollBarHorz, ArrowPressStepsAndHoldingRepeats)
{
    ctlScrollBarHorz bar;
    bar.resize(294, 20);
    bar.show();
    bar.uValue(100);
    std::vector<int> values;
    QObject::connect(&bar, &ctlScrollBarHorz::Scroll, [&](int v) { values.push_back(v); });
    mouse::press(&bar, {290, 10});
    for (int tick = 0; tick < 5; ++tick)
        bar.Timer1_Timer();
    mouse::release(&bar, {290, 10});
    bar.Timer1_Timer();
    EXPECT_EQ(values, (std::vector<int>{105, 110}));
    bar.uTAppStart(600);
    EXPECT_EQ(bar.lblImageName()->text(), "00:01:11.0");
}
