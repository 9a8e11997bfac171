// The health bar window offscreen: its shape and place, its picture, the blink, the shine timer
// and the drag.
#include "controls/ui/MouseEvents.h"
#include "effects/healthbar/HealthBarModel.h"
#include "effects/healthbar/ui/frmHealthBar.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Drops the colour's alpha so that it compares with pixels read back through pixel().
QRgb rgbOf(Color color)
{
    return qRgb(color.red(), color.green(), color.blue());
}

class HealthBarWindowTest : public testing::Test {
protected:
    QWidget owner;
    frmHealthBar bar{&owner};

    // Forces full alpha onto the picture's pixel, so it compares with opaque qRgb values whatever
    // alpha the picture holds.
    QRgb pixel(int x, int y) const { return bar.picture().pixel(x, y) | 0xFF000000; }
};

TEST_F(HealthBarWindowTest, ItIsAFramelessTopmostParallelogramAtTheScreensTopRight)
{
    bar.pShow(&owner, 50, 0, true, true, 20, 100);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window stands 400 pixels in from the screen's right edge, its width of 350 plus the
    // offset 50, at y 0.
    EXPECT_EQ(bar.pos(), QPoint(screen.x() + screen.width() - 400, 0));
    EXPECT_EQ(bar.size(), QSize(350, 56));
    EXPECT_TRUE(bar.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bar.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_NEAR(bar.windowOpacity(), 195.0 / 255.0, 0.01);
    // The mask is a parallelogram: the top-left and bottom-right corners fall outside the slant,
    // while points across the top are inside.
    EXPECT_FALSE(bar.mask().contains(QPoint(2, 2))) << "the slanted left edge";
    EXPECT_TRUE(bar.mask().contains(QPoint(20, 2)));
    EXPECT_TRUE(bar.mask().contains(QPoint(340, 2)));
    EXPECT_FALSE(bar.mask().contains(QPoint(345, 54))) << "the slanted right edge";
}

TEST_F(HealthBarWindowTest, TheBarsShowTheirValuesInTheirColours)
{
    // Health 50 fills 125 of its 250 pixels, so x 100 falls in the fill and x 250 in the trough. A
    // shield of 0 still shows a 2-pixel sliver at x 54.
    bar.pShow(&owner, 50, 0, true, true, 0, 50);
    const HealthBarModel& model = bar.model();
    EXPECT_EQ(pixel(2, 40) & 0xFFFFFF, rgbOf(HealthBarModel::kBackColor) & 0xFFFFFF)
        << "left of the slant: background";
    const Color green = model.bar(HealthBarModel::Health).BarColor;
    EXPECT_EQ(pixel(100, 38), rgbOf(green)) << "inside the filled half";
    EXPECT_EQ(pixel(250, 38), rgbOf(HealthBarModel::kTroughColor)) << "the empty half";
    EXPECT_EQ(pixel(120, 14), rgbOf(HealthBarModel::kTroughColor)) << "an empty shield";
    EXPECT_EQ(pixel(54, 12), rgbOf(model.bar(HealthBarModel::Shield).BarColor))
        << "the 2-pixel sliver of a value of 0";
    EXPECT_EQ(pixel(39, 15), qRgb(255, 255, 255)) << "the shield icon";
}

TEST_F(HealthBarWindowTest, ALowHealthBarBlinksRedOnItsPicture)
{
    // Health 20 is low: the first slow tick hides the fill, so the pixel shows the trough, and the
    // second shows it in pure red.
    bar.pShow(&owner, 50, 0, true, true, 0, 20);
    bar.tmrSlow_Timer();
    const QRgb off = pixel(60, 38);
    bar.tmrSlow_Timer();
    const QRgb on = pixel(60, 38);
    EXPECT_EQ(off, rgbOf(HealthBarModel::kTroughColor));
    EXPECT_EQ(on, qRgb(255, 0, 0));
}

TEST_F(HealthBarWindowTest, TheShineTimerRunsOnlyWhileTheShineSweeps)
{
    // 21 slow ticks start the shine. It needs 35 effect ticks to finish, so 40 are enough to find
    // the timer stopped.
    bar.pShow(&owner, 50, 0, true, true, 50, 50);
    for (int tick = 0; tick < 21; ++tick)
        bar.tmrSlow_Timer();
    EXPECT_TRUE(bar.shineTimerActive());
    for (int tick = 0; tick < 40; ++tick)
        bar.tmrEffect_Timer();
    EXPECT_FALSE(bar.shineTimerActive());
}

TEST_F(HealthBarWindowTest, DraggingMovesTheWindow)
{
    bar.pShow(&owner, 50, 0, true, true, 50, 50);
    const QPoint home = bar.pos();
    // Pressed at (100,20) and moved to local (40,20), the grab point follows the pointer, which
    // moves the window 60 pixels left.
    mouse::press(&bar, QPoint(100, 20));
    const QPointF local(40, 20);
    QMouseEvent move(QEvent::MouseMove, local, QPointF(home + QPoint(40, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &move);
    EXPECT_EQ(bar.pos(), home + QPoint(-60, 0));
}

} // namespace
