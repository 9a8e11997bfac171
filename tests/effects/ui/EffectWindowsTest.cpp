// The effects' own windows offscreen: the health bar's shape, place and picture, the duck's
// shape and bill, the assistant's typing and the health items window.
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"
#include "effects/healthbar/HealthBarModel.h"
#include "effects/ui/frmAiAssistant.h"
#include "effects/ui/frmDucky.h"
#include "effects/ui/frmHealthBar.h"
#include "effects/ui/frmHealthItems.h"
#include "fakes/FakeClock.h"
#include "fakes/ScriptedRandom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Drops the colour's alpha so it can be compared with pixels read through pixel.
QRgb rgbOf(Color color)
{
    return qRgb(color.red(), color.green(), color.blue());
}

class HealthBarWindowTest : public testing::Test {
protected:
    QWidget owner;
    frmHealthBar bar{&owner};

    // Reads the bar's picture with alpha forced to full, so comparisons ignore the picture's
    // transparency.
    QRgb pixel(int x, int y) const { return bar.picture().pixel(x, y) | 0xFF000000; }
};

TEST_F(HealthBarWindowTest, ItIsAFramelessTopmostParallelogramAtTheScreensTopRight)
{
    // The last two arguments are the shield and health values, read that way by the next test,
    // which passes shield 0 and health 50.
    bar.pShow(&owner, 50, 0, true, true, 20, 100);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The place comes from the screen, 400 in from its right edge and at its top, not from the
    // owner offset passed.
    EXPECT_EQ(bar.pos(), QPoint(screen.x() + screen.width() - 400, 0));
    EXPECT_EQ(bar.size(), QSize(350, 56));
    EXPECT_TRUE(bar.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bar.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_NEAR(bar.windowOpacity(), 195.0 / 255.0, 0.01);
    // The mask cuts the slant at both ends, so the points near the top left and bottom right
    // corners lie outside.
    EXPECT_FALSE(bar.mask().contains(QPoint(2, 2))) << "the slanted left edge";
    EXPECT_TRUE(bar.mask().contains(QPoint(20, 2)));
    EXPECT_TRUE(bar.mask().contains(QPoint(340, 2)));
    EXPECT_FALSE(bar.mask().contains(QPoint(345, 54))) << "the slanted right edge";
}

TEST_F(HealthBarWindowTest, TheBarsShowTheirValuesInTheirColours)
{
    // With shield 0 and health 50, the health bar fills half its trough. The shield trough is
    // empty except for a 2-pixel sliver, and left of the slant the background shows.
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
    bar.pShow(&owner, 50, 0, true, true, 0, 20);
    // At health 20 each slow tick flips the blink: after the first tick the point shows the trough
    // colour, and after the second it is red.
    bar.tmrSlow_Timer();
    const QRgb off = pixel(60, 38);
    bar.tmrSlow_Timer();
    const QRgb on = pixel(60, 38);
    EXPECT_EQ(off, rgbOf(HealthBarModel::kTroughColor));
    EXPECT_EQ(on, qRgb(255, 0, 0));
}

TEST_F(HealthBarWindowTest, TheShineTimerRunsOnlyWhileTheShineSweeps)
{
    bar.pShow(&owner, 50, 0, true, true, 50, 50);
    // After 21 slow ticks the shine timer is running; 40 effect ticks later it has stopped.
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
    // Press at (100,20), then move to local (40,20). The window keeps the pressed point under the
    // cursor, so it moves by 40 - 100 = -60 on x and 0 on y.
    mouse::press(&bar, QPoint(100, 20));
    const QPointF local(40, 20);
    QMouseEvent move(QEvent::MouseMove, local, QPointF(home + QPoint(40, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &move);
    EXPECT_EQ(bar.pos(), home + QPoint(-60, 0));
}

TEST(DuckWindowTest, TheDuckIsItsOwnShapeAndMovesItsBill)
{
    // The duck draws its random numbers from a script that yields 0.5.
    ScriptedRandom random({0.5});
    QWidget owner;
    frmDucky duck(&owner, random);
    duck.pShow(&owner, 100, 0);
    EXPECT_EQ(duck.pos(), QPoint(100, 0));
    EXPECT_EQ(duck.size(), QSize(143, 151));
    EXPECT_TRUE(duck.windowFlags() & Qt::WindowStaysOnTopHint);
    // The mask follows the picture: the corner at 0,0 lies outside and the point 72,58 inside.
    EXPECT_FALSE(duck.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(duck.mask().contains(QPoint(72, 58)));
    // The interval starts at 2000 ms. Six ticks open the bill to frame 5 at 30 ms a tick, and
    // seven more bring back the first picture with an interval of 6000 ms.
    EXPECT_EQ(duck.animationInterval(), 2000);
    const QImage closed = duck.picture();
    for (int tick = 0; tick < 6; ++tick)
        duck.tmrAnimation_Timer();
    EXPECT_EQ(duck.model().billFrame(), 5);
    EXPECT_EQ(duck.animationInterval(), 30);
    EXPECT_NE(duck.picture(), closed);
    for (int tick = 0; tick < 7; ++tick)
        duck.tmrAnimation_Timer();
    EXPECT_EQ(duck.picture(), closed);
    EXPECT_EQ(duck.animationInterval(), 6000);
    // A show puts the duck back at the given place even after it was moved.
    duck.move(500, 400);
    duck.pShow(&owner, 100, 0);
    EXPECT_EQ(duck.pos(), QPoint(100, 0)) << "shown again at its place";
}

class AssistantTest : public testing::Test {
protected:
    AssistantTest()
    {
        art::addControlSheets(registry);
        art::addFrameSheets(registry);
        // The owner gets a fixed place so that positions given relative to its frame can be
        // checked.
        owner.setGeometry(200, 150, 800, 600);
    }
    frmAiAssistant* open()
    {
        // Each window is created on the heap and given the owner; closing deletes it, as the
        // reopen test checks.
        auto* window = new frmAiAssistant(&owner, module, registry, clock);
        window->pShow(&owner, 100, 50, false, false);
        return window;
    }

    art::ArtRegistry registry;
    FakeClock clock;
    modAiAssistant module;
    QWidget owner;
};

TEST_F(AssistantTest, EnterAsksAndTheAnswerIsTypedOneCharacterATick)
{
    frmAiAssistant* window = open();
    EXPECT_EQ(window->pos(), owner.frameGeometry().topLeft() + QPoint(100, 50));
    EXPECT_EQ(window->size(), QSize(500, 349));
    window->inputBox()->setPlainText("write my homework");
    // Return carrying "\r" sends the question, and the request text stays in the input box while
    // the answer types.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(window->inputBox(), &enter);
    EXPECT_TRUE(window->typing());
    // One character appears per tick: five ticks show "Why a", and after 138 ticks in all the
    // answer is 137 characters long and typing has ended.
    for (int tick = 0; tick < 5; ++tick)
        window->Timer1_Timer();
    EXPECT_EQ(window->resultBox()->toPlainText(), "Why a");
    EXPECT_EQ(window->inputBox()->toPlainText(), "write my homework") << "the request stays";
    for (int tick = 0; tick < 133; ++tick)
        window->Timer1_Timer();
    EXPECT_EQ(window->resultBox()->toPlainText().size(), 137);
    EXPECT_FALSE(window->typing());
}

TEST_F(AssistantTest, AReopenedAssistantGivesTheLaterAnswerAtOnce)
{
    QPointer<frmAiAssistant> first = open();
    // The click asks once and the module counts it. The module outlives the windows, so the second
    // window, built over the same module, gives the later reply.
    mouse::click(first->requestButton(), QPoint(60, 10));
    EXPECT_EQ(module.useCounter, 1);
    first->close();
    // Closing only schedules the deletion; running posted deferred deletes destroys the window,
    // and the guarded pointer then reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "closing unloads the window";
    frmAiAssistant* second = open();
    mouse::click(second->requestButton(), QPoint(60, 10));
    // Ticks until typing ends, however long the later reply is.
    while (second->typing())
        second->Timer1_Timer();
    EXPECT_EQ(second->resultBox()->toPlainText(), AiAssistantModel::laterReply());
}

TEST_F(AssistantTest, TheHealthItemsWindowStandsRightAlignedBesideItsOwner)
{
    auto* items = new frmHealthItems(&owner, registry, clock);
    // The offset -30 counts from the owner's right edge: x is the frame's right edge less 243 and
    // less 30, and y is the frame's top plus 30.
    items->pShow(&owner, -30, 30, true, false);
    const QRect frame = owner.frameGeometry();
    EXPECT_EQ(items->pos(), QPoint(frame.x() + frame.width() - 243 - 30, frame.y() + 30));
    EXPECT_EQ(items->windowTitle(), "Health Item Activation");
}

} // namespace
