// The main window's wheel: the counter, its status text, the scroll, and the sideways wheel.
#include "controls/frame/modSubClass.h"
#include "controls/ui/modSubClassMouseWheel.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Records each status text and scroll amount that the hook passes to the main window.
class RecordingWindow final : public MouseWheelTarget {
public:
    QStringList status;
    std::vector<int> scrolls;
    void pUpdateStatus(const QString& text) override { status << text; }
    void pMouseScrollWheel(int direction) override { scrolls.push_back(direction); }
};

// Builds a wheel event at local (10, 10) with only an angle delta, no pixel delta and no
// modifiers. sendEvent delivers it synchronously, so the hook has handled it before the function
// returns.
void wheel(QWidget& window, QPoint angle)
{
    QWheelEvent event(QPointF(10, 10), QPointF(window.mapToGlobal(QPoint(10, 10))), QPoint(), angle,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &event);
}

} // namespace

// Three steps up and one down leave the counter at 3 − 1 = 2. Each step's raw angle is passed on
// as the scroll amount. A purely sideways angle leaves the counter alone, and six steps down from
// 3 end at −3.
TEST(modSubClassMouseWheel, StepsCountAndScrollAndSidewaysDoesNothing)
{
    QWidget window;
    RecordingWindow target;
    modSubClassMouseWheel hook;
    ASSERT_TRUE(hook.pSubClassMouseWheel_Hook(&window, target));
    for (QPoint angle : {QPoint(0, 120), QPoint(0, 120), QPoint(0, 120), QPoint(0, -120)})
        wheel(window, angle);
    EXPECT_EQ(hook.counter(), 2);
    EXPECT_EQ(target.status.last(), "MW:2");
    EXPECT_EQ(target.scrolls, (std::vector<int>{120, 120, 120, -120}));
    wheel(window, {120, 0});
    EXPECT_EQ(hook.counter(), 2);
    hook.wheelStep(0); // no movement counts upwards
    EXPECT_EQ(target.status.last(), "MW:3");
    for (int i = 0; i < 6; ++i)
        wheel(window, {0, -120});
    EXPECT_EQ(target.status.last(), "MW:-3");
}

// Each dimension is raised to at least its floor on its own. A width of 1800 is kept, while a
// height of 900 becomes 1000, and zeros become 1400 × 1000.
TEST(modSubClass, TheLargestSizeDuringAMoveIsNeverBelow1400By1000)
{
    EXPECT_EQ(modSubClass::pSubClass_MaxTrackSize(1800, 900), QSize(1800, 1000));
    EXPECT_EQ(modSubClass::pSubClass_MaxTrackSize(0, 0), QSize(1400, 1000));
}
