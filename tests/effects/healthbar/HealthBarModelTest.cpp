// The health bar window's engine: the bars from the values, the placement at the screen's top
// right, the blink and the shine, dragging home and shaking off.
#include "effects/healthbar/HealthBarModel.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the window the model drives: it keeps the rect the model moves, counts the moves
// and the repaint passes, and records whether the model wants the shine timer running.
class FakeHealthBarWindow final : public HealthBarWindow {
public:
    QRect windowRect() const override { return rect; }
    void moveWindow(int x, int y) override
    {
        rect.moveTo(x, y);
        ++moves;
    }
    void setShineTimer(bool on) override { shineTimer = on; }
    void pictureChanged() override { ++passes; }

    // Starts at the bar window's 350 by 56 size, and the placement and drop numbers below follow
    // from that width and height.
    QRect rect{0, 0, 350, 56};
    int moves = 0;
    bool shineTimer = false;
    int passes = 0;
};

class HealthBarModelTest : public testing::Test {
protected:
    FakeHealthBarWindow window;
    HealthBarModel model{window};

    // With screen width 1920, the owner at (100,100), offset 50 and both flags true, the window
    // lands at (1520,0), which is 1920 - 350 - 50.
    void showAtTopRight(int shield = 20, int health = 100)
    {
        model.pShow(1920, QPoint(100, 100), 50, 0, true, true, shield, health);
    }
    // The slow timer is the clock for the blink, the start of the shine and the return after a
    // drag, so the tests count its ticks.
    void slowTicks(int count)
    {
        for (int i = 0; i < count; ++i)
            model.tmrSlow_Timer();
    }
    const HealthBarModel::Bar& shield() const { return model.bar(HealthBarModel::Shield); }
    const HealthBarModel::Bar& health() const { return model.bar(HealthBarModel::Health); }
};

TEST_F(HealthBarModelTest, TheWindowStandsAtTheScreensTopRight)
{
    showAtTopRight();
    EXPECT_EQ(window.rect.topLeft(), QPoint(1520, 0));
    // With the second flag false, the offset 50 is taken from the screen's left edge. With the
    // first flag false as well, the window goes to the owner's point plus the offset: 100 + 10 =
    // 110, and y stays at 100.
    model.pShow(1280, QPoint(100, 100), 50, 0, true, false, 0, 0);
    EXPECT_EQ(window.rect.topLeft(), QPoint(50, 0));
    model.pShow(1280, QPoint(100, 100), 10, 0, false, false, 0, 0);
    EXPECT_EQ(window.rect.topLeft(), QPoint(110, 100)) << "beside the owner";
    // A later show with the owner at (300,300) and offset 0 leaves the window where it was.
    model.pShow(1280, QPoint(300, 300), 0, 0, false, false, 0, 0);
    EXPECT_EQ(window.rect.topLeft(), QPoint(110, 100)) << "the home stays";
}

TEST_F(HealthBarModelTest, EachBarFillsItsShareOfTwoHundredAndFiftyPixels)
{
    // The fill is value * 250 / 100, rounded half to even: 1 gives 2.5, so 2, and 99 gives 247.5,
    // so 248. Values over 100 fill and read as 100, and negatives read as 0.
    const std::tuple<int, int, QString> cases[] = {
        {0, 0, "0"}, {1, 2, "1"}, {30, 75, "30"}, {50, 125, "50"}, {99, 248, "99"},
        {100, 250, "100"}, {150, 250, "100"}, {-5, 0, "0"}};
    for (const auto& [value, fill, caption] : cases) {
        SCOPED_TRACE(value);
        model.pUpdate(value, value);
        EXPECT_EQ(shield().FillW, fill);
        EXPECT_EQ(health().FillW, fill);
        EXPECT_EQ(health().Caption, caption);
    }
}

TEST_F(HealthBarModelTest, ShowTakesOnlyValuesInRangeAndUpdateHoldsThemThere)
{
    showAtTopRight(40, 60);
    // pShow ignores out-of-range values and keeps the 40 and 60 it had, while pUpdate below clamps
    // the same inputs to 100 and 0.
    model.pShow(1920, {}, 50, 0, true, true, 150, -1);
    EXPECT_EQ(shield().Value, 40);
    EXPECT_EQ(health().Value, 60);
    model.pUpdate(150, -1);
    EXPECT_EQ(shield().Value, 100);
    EXPECT_EQ(health().Value, 0);
}

TEST_F(HealthBarModelTest, ALowHealthBarBlinksRedAndHoldsTheShineBack)
{
    showAtTopRight(0, 30);
    std::vector<bool> shown;
    // At health 30 the fill goes hidden, shown, hidden from the first tick, always in the low
    // colour. At 31 it is past the blink and shows steadily in the bar's own colour.
    for (int tick = 0; tick < 40; ++tick) {
        model.tmrSlow_Timer();
        shown.push_back(model.healthFillShown());
        EXPECT_EQ(model.healthFillColor(), HealthBarModel::kLowColor);
    }
    EXPECT_EQ(shown[0], false);
    EXPECT_EQ(shown[1], true);
    EXPECT_EQ(shown[2], false);
    EXPECT_FALSE(window.shineTimer) << "no shine while the health is low";
    model.pUpdate(0, 31);
    slowTicks(1);
    EXPECT_TRUE(model.healthFillShown());
    EXPECT_EQ(model.healthFillColor(), health().BarColor);
    // One tick plus twenty more makes 21 ticks, the count a fresh show needs before the shine
    // starts.
    slowTicks(20);
    EXPECT_TRUE(window.shineTimer) << "the shine starts within 21 ticks";
}

TEST_F(HealthBarModelTest, TheShineSweepsInStepsOfSevenAndStopsAtTwoHundredForty)
{
    showAtTopRight(0, 50);
    slowTicks(20);
    EXPECT_FALSE(window.shineTimer);
    slowTicks(1);
    ASSERT_TRUE(window.shineTimer) << "the 21st tick starts it";
    // The first effect tick puts the shine at 8 with width 10 on the health fill of 125 (50% of
    // 250). The empty shield draws no width, but its position moves all the same.
    model.tmrEffect_Timer();
    EXPECT_EQ(health().ShinePos, 8);
    EXPECT_EQ(model.shineWidth(HealthBarModel::Health), 10);
    EXPECT_EQ(model.shineWidth(HealthBarModel::Shield), 0) << "an empty shield shows no shine";
    EXPECT_EQ(shield().ShinePos, 8) << "though its shine still runs";
    // passes counts effect ticks, and the cap of 100 keeps a shine that never stops from looping
    // forever.
    int passes = 1;
    while (window.shineTimer && passes < 100) {
        model.tmrEffect_Timer();
        ++passes;
        if (health().ShinePos > 0) {
            EXPECT_LT(health().ShinePos, 240);
        }
        // Past 115 the 10-pixel shine meets the fill's end at 125, so its width shrinks to 125 -
        // ShinePos and then to 0.
        if (health().ShinePos > 125 - 10 && health().ShinePos > 0) {
            EXPECT_EQ(model.shineWidth(HealthBarModel::Health),
                      std::max(125 - health().ShinePos, 0));
        }
    }
    // Positions 8, 15, ... 239 take 34 ticks. The 35th would reach 246, at or past 240, so it
    // resets the position to 0 and turns the timer off.
    EXPECT_EQ(passes, 35) << "8, 15, ... 239 and then the end";
    EXPECT_EQ(health().ShinePos, 0);
}

TEST_F(HealthBarModelTest, ADraggedWindowGoesHomeOnTheFifthTickAfterTheLastMove)
{
    showAtTopRight();
    const std::pair<QPoint, QPoint> cases[] = {{QPoint(1520, 300), QPoint(1520, 0)},
                                               {QPoint(900, 0), QPoint(900, 0)},
                                               {QPoint(900, 200), QPoint(900, 0)},
                                               {QPoint(1600, 0), QPoint(1520, 0)},
                                               {QPoint(-20, 0), QPoint(1520, 0)}};
    for (const auto& [droppedAt, rest] : cases) {
        SCOPED_TRACE(testing::Message() << droppedAt.x() << "," << droppedAt.y());
        // Each case starts from home at (1520,0). Grabbing at (10,10) inside the window and moving
        // the pointer to droppedAt + (10,10) puts the window's corner exactly at droppedAt.
        window.rect.moveTo(1520, 0);
        model.leftButtonDown(QPoint(10, 10));
        model.mouseMove(droppedAt + QPoint(10, 10), true);
        EXPECT_EQ(window.rect.topLeft(), droppedAt);
        // A move with the button up ends the drag, but the window stays where it was dropped.
        model.mouseMove(droppedAt + QPoint(10, 10), false);
        EXPECT_FALSE(model.state().dragging);
        slowTicks(4);
        EXPECT_EQ(window.rect.topLeft(), droppedAt);
        // The fifth tick sets y to 0 in every case. An x of 900 stays, while 1600 and -20 go back
        // to the home x of 1520.
        slowTicks(1);
        EXPECT_EQ(window.rect.topLeft(), rest);
        slowTicks(30); // the shake sum decays before the next case
    }
}

TEST_F(HealthBarModelTest, AWindowShakenHardDropsAboveTheScreen)
{
    showAtTopRight();
    // Twelve moves swinging 1000 pixels between x 1500 and x 500 push the shake sum past 11000,
    // and the next slow tick drops the window.
    model.leftButtonDown(QPoint(10, 10));
    int x = 0;
    for (int move = 0; move < 12; ++move) {
        x = move % 2 == 0 ? 1500 : 500;
        model.mouseMove(QPoint(x, 110), true);
    }
    EXPECT_GT(model.state().shakeSum, 11000);
    slowTicks(1);
    EXPECT_TRUE(model.state().dropped);
    EXPECT_EQ(window.rect.top(), 5 - 56) << "five pixels left showing";
    model.mouseMove(QPoint(x, 10), false);
    // With the drag over, the window is put at y 30 by hand, yet five ticks later the return still
    // brings it to -51 rather than to 0.
    window.rect.moveTo(1520, 30);
    slowTicks(5);
    EXPECT_EQ(window.rect.top(), -51) << "every way home now ends above the screen";
}

TEST_F(HealthBarModelTest, ShakingSlowerThanTheDecayDropsNothing)
{
    showAtTopRight();
    model.leftButtonDown(QPoint(10, 10));
    // Each tick takes a 900-pixel swing, but the decay on the slow tick between swings keeps the
    // sum from reaching a drop over all 40 ticks.
    for (int tick = 0; tick < 40; ++tick) {
        model.mouseMove(QPoint(tick % 2 == 0 ? 1500 : 600, 10), true); // 900 a tick
        model.tmrSlow_Timer();
    }
    EXPECT_FALSE(model.state().dropped);
}

TEST_F(HealthBarModelTest, TheBarPolygonLeansLeft)
{
    // From the first point (58,4) the top edge runs -2 to x 56. The bottom edge sits 16 lower and
    // 5 further left: 56 - 5 = 51 and 58 - 5 = 53.
    const auto points = HealthBarModel::barPolygon(58, 4, -2, 16, 5);
    EXPECT_EQ(points[0], QPoint(58, 4));
    EXPECT_EQ(points[1], QPoint(56, 4));
    EXPECT_EQ(points[2], QPoint(51, 20));
    EXPECT_EQ(points[3], QPoint(53, 20));
}

} // namespace
