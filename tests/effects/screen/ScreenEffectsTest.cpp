// The screen effects: the idle start, starting and stopping with the timer and the window's
// shape, the Dance, Mosh Pit and Bouncy House positions, and Color Shifting.
#include "effects/screen/ScreenEffects.h"

#include "fakes/RecordingEffectsWindow.h"
#include "fakes/RecordingSurface.h"
#include "fakes/ScriptedRandom.h"
#include "common/AppSettings.h"

#include <gtest/gtest.h>

namespace {

// Each test gets fresh settings, a scripted random source and a recording window; the tests change
// `settings` after construction and expect the effects to see it, so the effects read the
// fixture's settings object while they run. The members are declared before `effects`, so they are
// built before it.
class ScreenEffectsTest : public testing::Test {
protected:
    SuperAdvancedFeatureSettings settings;
    ScriptedRandom random;
    RecordingEffectsWindow window;
    ScreenEffects effects{random, settings};

    // Attaching the window here routes every timer, shape and repaint request to the recording
    // fake that the tests inspect.
    void SetUp() override { effects.attachWindow(&window); }

    // Converts seconds to idle ticks through `kTicksPerSecond`, so the tests count time in seconds
    // and not in ticks.
    void idleSeconds(int seconds)
    {
        for (int i = 0; i < seconds * ScreenEffects::kTicksPerSecond; ++i)
            effects.pEditor_EffectIdleTick(false);
    }
};

TEST_F(ScreenEffectsTest, TheIdleEffectStartsOnceWhenTheCountReachesTheThreshold)
{
    // Maps the `Inactivity` index to its threshold in seconds (0 to 10, 1 to 30, 4 to 300, 6 to
    // 1800, 7 to 3600) and the `Mode` index to the effect started (0 Digital Rain, 1 Bouncy House,
    // 2 Mosh Pit).
    struct Case {
        int inactivity, mode, seconds, startedMode;
    };
    const Case cases[] = {{0, 0, 10, ScreenEffects::DigitalRain},
                          {1, 1, 30, ScreenEffects::BouncyHouse},
                          {4, 2, 300, ScreenEffects::MoshPit},
                          {6, 0, 1800, ScreenEffects::DigitalRain},
                          {7, 0, 3600, ScreenEffects::DigitalRain}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inactivity);
        settings.Inactivity = c.inactivity;
        settings.Mode = c.mode;
        // The stop with `true` sets the idle count back, so each case counts from zero and not
        // from where the last case left it.
        effects.pEditor_EffectStop(true);
        idleSeconds(c.seconds - 1);
        // After seconds - 1 whole seconds, these nine ticks must still start nothing and the very
        // next tick must start the effect, which pins the start to one exact tick.
        for (int i = 0; i < 9; ++i)
            effects.pEditor_EffectIdleTick(false);
        EXPECT_EQ(effects.mode(), ScreenEffects::None);
        effects.pEditor_EffectIdleTick(false);
        EXPECT_EQ(effects.mode(), c.startedMode);
        EXPECT_TRUE(window.timerRunning);
    }
}

TEST_F(ScreenEffectsTest, OnlyAStopSetsTheIdleCountBackAndItStopsPastTheLargestThreshold)
{
    settings.Inactivity = 0; // 10 s
    idleSeconds(10);
    EXPECT_EQ(effects.mode(), ScreenEffects::DigitalRain);
    effects.pEditor_EffectMenu(0); // Dance, not a stop
    // Dance is running, so the idle count keeps rising; 3700 s is past the largest threshold of
    // 3600 s.
    idleSeconds(3700);
    // The count stops one second past the largest threshold, at 3601, and does not grow further
    // during a long idle.
    EXPECT_EQ(effects.idleSeconds(), 3601);
    EXPECT_EQ(effects.mode(), ScreenEffects::Dance) << "nothing starts again until a stop";
    effects.pEditor_EffectStop(false);
    EXPECT_EQ(effects.idleSeconds(), 0);
    idleSeconds(10);
    EXPECT_EQ(effects.mode(), ScreenEffects::DigitalRain);
}

TEST_F(ScreenEffectsTest, SettingsOutsideTheirRangesStartNothing)
{
    // Inactivity 8 and -1 fall outside the indexes 0 to 7, and Mode 3 and -1 fall outside 0 to 2;
    // each case idles past every threshold and must still start nothing.
    const std::pair<int, int> cases[] = {{8, 0}, {-1, 0}, {0, 3}, {0, -1}};
    for (const auto& [inactivity, mode] : cases) {
        SCOPED_TRACE(testing::Message() << inactivity << "," << mode);
        settings.Inactivity = inactivity;
        settings.Mode = mode;
        effects.pEditor_EffectStop(true);
        idleSeconds(3700);
        EXPECT_EQ(effects.mode(), ScreenEffects::None);
    }
}

TEST_F(ScreenEffectsTest, EachStartSetsItsModeAndTimer)
{
    struct Case {
        int menuItem, mode, intervalMs;
    };
    // Menu items 0 to 4 each start one effect with its own timer interval: Dance at 45 ms, the
    // next three at 15 ms and Swiss Cheeze at 250 ms. Item 5 stops the effect and the timer.
    const Case cases[] = {{0, ScreenEffects::Dance, 45},       {1, ScreenEffects::MoshPit, 15},
                          {2, ScreenEffects::BouncyHouse, 15}, {3, ScreenEffects::DigitalRain, 15},
                          {4, ScreenEffects::SwissCheeze, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuItem);
        effects.pEditor_EffectMenu(c.menuItem);
        EXPECT_EQ(effects.mode(), c.mode);
        EXPECT_EQ(effects.modeCopy(), c.mode);
        EXPECT_TRUE(window.timerRunning);
        EXPECT_EQ(window.timerInterval, c.intervalMs);
        effects.pEditor_EffectMenu(5);
        EXPECT_EQ(effects.mode(), ScreenEffects::None);
        EXPECT_FALSE(window.timerRunning);
    }
    // Item 6 lies past the stop item and leaves the mode as it is.
    effects.pEditor_EffectMenu(6);
    EXPECT_EQ(effects.mode(), ScreenEffects::None);
}

TEST_F(ScreenEffectsTest, CtrlDTogglesDanceAndTheTimerRepaintsUntilAStop)
{
    effects.pEditor_EffectToggleDance();
    EXPECT_EQ(effects.mode(), ScreenEffects::Dance);
    EXPECT_EQ(window.timerInterval, 45);
    // A second Ctrl+D turns Dance off, yet the timer keeps running, and its next tick still asks
    // for a repaint.
    effects.pEditor_EffectToggleDance();
    EXPECT_EQ(effects.mode(), ScreenEffects::None);
    EXPECT_FALSE(effects.positionsRuns()) << "the text is drawn at its cells again";
    EXPECT_TRUE(window.timerRunning);
    const int before = window.redraws;
    effects.pEditor_EffectsTick();
    EXPECT_EQ(window.redraws, before + 1);
}

TEST_F(ScreenEffectsTest, CtrlMAndCtrlDReplaceOneAnother)
{
    effects.pEditor_EffectToggleDance();
    effects.pEditor_EffectToggleMoshPit();
    EXPECT_EQ(effects.mode(), ScreenEffects::MoshPit);
    EXPECT_EQ(window.timerInterval, 15);
    effects.pEditor_EffectToggleDance();
    EXPECT_EQ(effects.mode(), ScreenEffects::Dance);
    EXPECT_EQ(window.timerInterval, 45);
    // Each toggle turns its own effect off when that effect is running, so this Ctrl+D ends Dance.
    // The two Ctrl+M that follow then start Mosh Pit and end it.
    effects.pEditor_EffectToggleDance();
    effects.pEditor_EffectToggleMoshPit();
    effects.pEditor_EffectToggleMoshPit();
    EXPECT_EQ(effects.mode(), ScreenEffects::None);
}

TEST_F(ScreenEffectsTest, ColorShiftingOutlivesAnOrdinaryStopButNotTheMenusStop)
{
    effects.pEditor_EffectMenu(4);
    // Color Shifting sets the timer to 15 ms even while Swiss Cheeze runs at 250 ms. Starting
    // Dance afterwards brings the interval back to Dance's 45 ms.
    effects.pEditor_ColorShiftSet(true);
    EXPECT_EQ(window.timerInterval, 15) << "the holes now come every 15 ms";
    effects.pEditor_EffectMenu(0);
    EXPECT_EQ(window.timerInterval, 45);
    // The stop with `false` ends the effect but keeps Color Shifting and its timer. Only the stop
    // with `true` ends them as well.
    effects.pEditor_EffectStop(false);
    EXPECT_TRUE(effects.colorShift());
    EXPECT_TRUE(window.timerRunning);
    EXPECT_EQ(effects.mode(), ScreenEffects::None);
    effects.pEditor_EffectStop(true);
    EXPECT_FALSE(effects.colorShift());
    EXPECT_FALSE(window.timerRunning);
}

TEST_F(ScreenEffectsTest, AStopRepaintsTheViewAsItReallyIs)
{
    // The redraw count shows that a stop repaints only when something ran. Dance running gives the
    // first redraw, and Color Shifting alone gives the second.
    effects.pEditor_EffectStop(false);
    EXPECT_EQ(window.redraws, 0) << "nothing ran: nothing to put right";
    effects.pEditor_EffectMenu(0);
    effects.pEditor_EffectStop(false);
    EXPECT_EQ(window.redraws, 1);
    effects.pEditor_ColorShiftSet(true);
    effects.pEditor_EffectStop(true);
    EXPECT_EQ(window.redraws, 2);
}

TEST_F(ScreenEffectsTest, TheTickCutsAHoleInSwissCheezeAndRepaintsOtherwise)
{
    effects.pEditor_EffectMenu(4);
    // In Swiss Cheeze each tick cuts one hole through the window's shape instead of asking for a
    // repaint. Two ticks give two holes and no redraw.
    effects.pEditor_EffectsTick();
    effects.pEditor_EffectsTick();
    EXPECT_EQ(effects.region().state().HoleCount, 2);
    EXPECT_TRUE(window.shaped);
    EXPECT_EQ(window.redraws, 0);
    // No size is passed in this test, so the hole layer's base width of 800 comes from the
    // attached recording window.
    EXPECT_EQ(effects.region().state().BaseWidth, 800);
}

TEST_F(ScreenEffectsTest, SwissCheezeHolesNeverStayBehind)
{
    struct Case {
        const char* name;
        std::function<void(ScreenEffects&)> after;
    };
    // Every way of ending or replacing Swiss Cheeze must take the shape off the window and clear
    // the hole count, including the window closing.
    const Case cases[] = {
        {"menu stop", [](ScreenEffects& e) { e.pEditor_EffectMenu(5); }},
        {"click stop", [](ScreenEffects& e) { e.pEditor_EffectStop(false); }},
        {"Dance from the menu", [](ScreenEffects& e) { e.pEditor_EffectMenu(0); }},
        {"Dance, then the stop",
         [](ScreenEffects& e) {
             e.pEditor_EffectToggleDance();
             e.pEditor_EffectMenu(5);
         }},
        {"Mosh Pit by Ctrl+M", [](ScreenEffects& e) { e.pEditor_EffectToggleMoshPit(); }},
        {"the idle rain", [](ScreenEffects& e) { e.pEditor_EffectStart(4); }},
        {"the window closing", [](ScreenEffects& e) { e.windowClosing(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        effects.pEditor_EffectMenu(4);
        for (int i = 0; i < 3; ++i)
            effects.pEditor_EffectsTick();
        // Holes must really have been cut before `after` runs, or the checks that follow would
        // pass trivially.
        ASSERT_TRUE(window.shaped);
        c.after(effects);
        EXPECT_FALSE(window.shaped);
        EXPECT_EQ(effects.region().state().HoleCount, 0);
        // The window is attached again because the closing case detaches it. The stop with `true`
        // then clears every effect before the next case.
        effects.attachWindow(&window);
        effects.pEditor_EffectStop(true);
    }
}

TEST_F(ScreenEffectsTest, ColorShiftingKeepsAddingHolesWhileSwissCheezeRuns)
{
    effects.pEditor_EffectMenu(4);
    effects.pEditor_EffectsTick();
    effects.pEditor_ColorShiftSet(true);
    // With Color Shifting on, the tick still cuts a hole, so there are two holes after two ticks.
    effects.pEditor_EffectsTick();
    EXPECT_EQ(effects.region().state().HoleCount, 2);
    EXPECT_TRUE(window.shaped);
}

TEST_F(ScreenEffectsTest, TheWindowsCloseEndsEveryEffectSoAWindowShownAgainStartsClean)
{
    effects.pEditor_EffectMenu(1);
    effects.pEditor_ColorShiftSet(true);
    effects.windowClosing();
    EXPECT_EQ(effects.mode(), ScreenEffects::None);
    EXPECT_EQ(effects.modeCopy(), ScreenEffects::None);
    EXPECT_FALSE(effects.colorShift());
    EXPECT_FALSE(window.timerRunning);
    const int redraws = window.redraws;
    // After the close the effects no longer reach the window, so a tick adds no redraw.
    effects.pEditor_EffectsTick();
    EXPECT_EQ(window.redraws, redraws) << "the closed window is no longer reached";
}

// One frame: the effect timer's tick, then an editor pass of `runs` runs of 5 characters on
// lines 16 pixels apart, 6 runs a line.
struct Pass {
    // A text area at (40, 50), 800 x 600 in size.
    static constexpr int kLeft = 40, kTop = 50, kWidth = 800, kHeight = 600;
    std::vector<QPoint> drawn;

    void run(ScreenEffects& effects, int runs)
    {
        effects.pEditor_EffectsTick();
        draw(effects, runs);
    }

    // The pass alone: a repaint between two ticks.
    void draw(ScreenEffects& effects, int runs)
    {
        drawn.clear();
        // Each pass sets the area before placing runs, as a real editor pass would.
        effects.pEditor_EffectSetArea(kLeft, kTop, kWidth, kHeight);
        for (int i = 0; i < runs; ++i) {
            // Run i sits at x = 44 + (i % 6) x 48 and y = 52 + (i / 6) x 16. For example run 7 is
            // placed at (92, 68).
            const int x = kLeft + 4 + (i % 6) * 48;
            const int y = kTop + 2 + (i / 6) * 16;
            int outX = 0, outY = 0;
            // The run's index `i` selects its sprite, so the same run reaches the same sprite in
            // every pass.
            effects.pEditor_EffectCharPos(x, y, outX, outY, 5, i);
            drawn.emplace_back(outX, outY);
        }
    }
};

TEST_F(ScreenEffectsTest, EveryEffectDrawsEveryRunInsideTheTextAreaInEveryFrame)
{
    // A seeded random source keeps the 1500 frames the same on every run, so a failure can be
    // repeated.
    SeededRandom seeded(1234);
    ScreenEffects real(seeded, settings);
    real.attachWindow(&window);
    const QRect area(Pass::kLeft, Pass::kTop, Pass::kWidth, Pass::kHeight);
    for (int item : {0, 1, 2}) {
        SCOPED_TRACE(item);
        real.pEditor_EffectMenu(item);
        Pass pass;
        for (int frame = 0; frame < 1500; ++frame) {
            // 216 runs make 36 lines of 16 pixels, or 576 pixels, which fits inside the 600-pixel
            // height of the area.
            pass.run(real, 216); // 36 lines: the whole view
            for (const QPoint& at : pass.drawn)
                ASSERT_TRUE(area.contains(at)) << "frame " << frame << " at " << at.x() << ","
                                               << at.y();
        }
    }
}

// One frame of a single run at (x, y) in an 800 x 600 area: the tick, then the pass.
QPoint oneRunFrame(ScreenEffects& effects, int x, int y, int chars)
{
    // The tick moves the sprites first, and only then does the pass place the single run with
    // index 0.
    effects.pEditor_EffectsTick();
    effects.pEditor_EffectSetArea(0, 0, 800, 600);
    int outX = 0, outY = 0;
    effects.pEditor_EffectCharPos(x, y, outX, outY, chars, 0);
    return QPoint(outX, outY);
}

TEST_F(ScreenEffectsTest, DanceMovesEachRunUpToFivePixelsUpAndLeft)
{
    effects.pEditor_EffectMenu(0);
    // Each scripted random value gives one offset, and the same offset applies to both x and y.
    // For example r = 0 moves the run 5 pixels up and left, and r = 0.99 leaves it in place.
    const std::pair<double, int> cases[] = {{0.0, -5}, {0.5, -2}, {0.7, -2}, {0.99, 0}};
    for (const auto& [r, offset] : cases) {
        SCOPED_TRACE(r);
        random.script({r});
        EXPECT_EQ(oneRunFrame(effects, 100, 200, 3), QPoint(100 + offset, 200 + offset));
    }
}

TEST_F(ScreenEffectsTest, MoshPitDrawsRunsIntoThePitAndBouncesThemThere)
{
    effects.pEditor_EffectMenu(1);
    effects.pEditor_EffectSetArea(0, 0, 800, 600);
    // For 800 x 600 the centre is (400, 300). The pit reaches 50 pixels around it, so MinX = 400 -
    // 50 = 350 and MaxY = 300 + 50 = 350.
    EXPECT_EQ(effects.area().CenterX, 400);
    EXPECT_EQ(effects.area().MinX, 350);
    EXPECT_EQ(effects.area().MaxY, 350);
    random.script({0.5});
    // Free: taken where it stands; then 98 % of the way out.
    EXPECT_EQ(oneRunFrame(effects, 700, 500, 4), QPoint(700, 500));
    // 98 % of the run's distance from the centre: x = 400 + 0.98 x 300 = 694 and y = 300 + 0.98 x
    // 200 = 496.
    EXPECT_EQ(oneRunFrame(effects, 700, 500, 4), QPoint(694, 496));
    int steps = 2;
    QPoint at;
    // State 1 lasts while the run travels toward the pit. The loop waits for it to change and
    // gives up after 100 steps, so a sprite that never arrives cannot hang the test.
    while (effects.sprites().sprite(0).State == 1 && steps < 100) {
        at = oneRunFrame(effects, 700, 500, 4);
        ++steps;
    }
    EXPECT_EQ(effects.sprites().sprite(0).State, 4);
    // The pit spans x from 350 to 450, and the run is drawn inside it.
    EXPECT_GT(at.x(), 350);
    EXPECT_LT(at.x(), 450);
    EXPECT_FLOAT_EQ(effects.sprites().sprite(0).VX, 1.0f) << "an even sprite launches right";
    at = oneRunFrame(effects, 700, 500, 4);
    // 16 is half the width of the 4-character run, so the drawn left edge sits half a run to the
    // left of the sprite's X.
    EXPECT_EQ(at.x(), effects.sprites().sprite(0).X - 16) << "drawn centred on its place";
}

TEST_F(ScreenEffectsTest, RunsPastTheTablesEndShareSpriteZero)
{
    effects.pEditor_EffectMenu(1);
    Pass pass;
    // Sixty frames are enough for sprite 0 to reach state 4 before the indexes past the table are
    // tried.
    for (int frame = 0; frame < 60; ++frame)
        pass.run(effects, 1);
    ASSERT_EQ(effects.sprites().sprite(0).State, 4);
    random.script({0.5});
    const int x = effects.sprites().sprite(0).X;
    int outX = 0, outY = 0;
    // Indexes 256, 300 and 1000 all lie past the end of the sprite table and all fall back to
    // sprite 0. Each call moves sprite 0 on, which is why X has changed after the loop.
    for (int index : {256, 300, 1000}) {
        SCOPED_TRACE(index);
        effects.pEditor_EffectCharPos(Pass::kLeft, Pass::kTop, outX, outY, 4, index);
        EXPECT_EQ(outY, effects.sprites().sprite(0).Y) << "drawn at sprite 0's place";
    }
    EXPECT_NE(effects.sprites().sprite(0).X, x) << "which each of them moved on";
}

TEST_F(ScreenEffectsTest, BouncyHouseReleasesOneRunAPassAndTheOthersKeepTheirPlaces)
{
    effects.pEditor_EffectMenu(2);
    Pass pass;
    // One pass of 12 runs releases exactly one run, run 1. Runs 2 to 11 stay at their cells, which
    // the loop checks against the same formula the pass uses.
    pass.run(effects, 12);
    EXPECT_EQ(effects.area().ReleaseCount, 1);
    EXPECT_EQ(effects.sprites().sprite(1).State, 1);
    EXPECT_EQ(effects.sprites().sprite(2).State, 0);
    for (int i = 2; i < 12; ++i)
        EXPECT_EQ(pass.drawn[std::size_t(i)],
                  QPoint(Pass::kLeft + 4 + (i % 6) * 48, Pass::kTop + 2 + (i / 6) * 16));
    pass.run(effects, 12);
    EXPECT_EQ(effects.sprites().sprite(2).State, 1);
    // The second pass releases run 2, and run 0 is never released.
    EXPECT_EQ(effects.sprites().sprite(0).State, 0) << "run 0 is never released";
}

TEST_F(ScreenEffectsTest, BouncyHouseRunsFallBounceOffTheFloorAndRiseAgain)
{
    effects.pEditor_EffectMenu(2);
    random.script({0.5});
    Pass pass;
    bool rose = false, fell = false;
    for (int frame = 0; frame < 400; ++frame) {
        // Over 400 frames sprite 1 must rise (state 2) and later, after rising, fall again (state
        // 3).
        pass.run(effects, 2);
        const int state = effects.sprites().sprite(1).State;
        rose = rose || state == 2;
        fell = fell || (rose && state == 3);
    }
    EXPECT_TRUE(rose);
    EXPECT_TRUE(fell);
    // With r = 0.5 the first bounce gives VX = 3 x 0.5 - 1 = 0.5.
    EXPECT_FLOAT_EQ(effects.sprites().sprite(1).VX, 0.5f) << "3r - 1 at the first bounce";
}

TEST_F(ScreenEffectsTest, TheFirstTickOfAnEffectRepaintsTheWholeViewSoAPassTellsTheRuns)
{
    for (int item : {0, 1, 2}) {
        SCOPED_TRACE(item);
        effects.pEditor_EffectMenu(item);
        const int redraws = window.redraws;
        window.areas.clear();
        // The first tick after a start repaints the whole view: the redraw count rises by one and
        // no area is recorded. The runs have not yet been placed by a pass.
        effects.pEditor_EffectsTick();
        EXPECT_EQ(window.redraws, redraws + 1);
        EXPECT_TRUE(window.areas.isEmpty());
        Pass pass;
        pass.draw(effects, 12);
        // Once a pass has placed the runs, the next tick asks only for the one rectangle they
        // cover.
        effects.pEditor_EffectsTick();
        EXPECT_EQ(window.redraws, redraws + 1) << "now only the changed part";
        EXPECT_EQ(window.areas.size(), 1);
    }
}

TEST_F(ScreenEffectsTest, AnEmptyDocumentGivesTheTicksNothingToRepaint)
{
    effects.pEditor_EffectMenu(1);
    effects.pEditor_EffectsTick();
    Pass pass;
    // A pass with no runs gives the ticks nothing to cover, so they neither redraw nor ask for any
    // area.
    pass.draw(effects, 0);
    const int redraws = window.redraws;
    for (int i = 0; i < 5; ++i)
        effects.pEditor_EffectsTick();
    EXPECT_EQ(window.redraws, redraws);
    EXPECT_TRUE(window.areas.isEmpty());
}

TEST_F(ScreenEffectsTest, PassesBetweenTwoTicksDrawTheRunsWhereTheTickLeftThem)
{
    SeededRandom seeded(99);
    ScreenEffects real(seeded, settings);
    real.attachWindow(&window);
    for (int item : {0, 1, 2}) {
        SCOPED_TRACE(item);
        real.pEditor_EffectMenu(item);
        Pass pass;
        for (int frame = 0; frame < 30; ++frame)
            pass.run(real, 24);
        const std::vector<QPoint> frame = pass.drawn;
        const EffectSprite sprite = real.sprites().sprite(3);
        // Two repaints between ticks must draw the runs exactly where the last tick left them and
        // must not move sprite 3. Only the next `run` may change the places.
        pass.draw(real, 24);
        pass.draw(real, 24);
        EXPECT_EQ(pass.drawn, frame);
        EXPECT_EQ(real.sprites().sprite(3).X, sprite.X) << "a repaint moves nothing";
        EXPECT_EQ(real.sprites().sprite(3).Y, sprite.Y);
        pass.run(real, 24);
        EXPECT_NE(pass.drawn, frame) << "the next tick does";
    }
}

// Runs of 4 characters 32 pixels apart on lines 16 apart: the cell is 8 x 16.
TEST_F(ScreenEffectsTest, ATickRepaintsTheRectangleOfEveryRunsOldAndNewPlace)
{
    SeededRandom seeded(5);
    ScreenEffects real(seeded, settings);
    real.attachWindow(&window);
    // Places 20 runs of 4 characters, five on a line, at x = 44 + (i % 5) x 32 and y = 52 + (i /
    // 5) x 16.
    const auto pass = [&real] {
        std::vector<QPoint> drawn;
        real.pEditor_EffectSetArea(40, 50, 800, 600);
        for (int i = 0; i < 20; ++i) {
            int outX = 0, outY = 0;
            real.pEditor_EffectCharPos(44 + (i % 5) * 32, 52 + (i / 5) * 16, outX, outY, 4, i);
            drawn.emplace_back(outX, outY);
        }
        return drawn;
    };
    for (int item : {0, 1, 2}) {
        SCOPED_TRACE(item);
        real.pEditor_EffectMenu(item);
        // The first tick after the start is the whole-view repaint, so the rectangle checks begin
        // after it.
        real.pEditor_EffectsTick();
        for (int frame = 0; frame < 40; ++frame) {
            const std::vector<QPoint> before = pass();
            window.areas.clear();
            real.pEditor_EffectsTick();
            const std::vector<QPoint> after = pass();
            QRect expected;
            for (std::size_t i = 0; i < before.size(); ++i) {
                // Each run covers 32 x 16 at its old and at its new place, grown by 2 pixels on
                // each side. For example a run at (44, 52) adds the rectangle (42, 50, 36 x 20).
                expected |= QRect(before[i], QSize(32, 16)).adjusted(-2, -2, 2, 2);
                expected |= QRect(after[i], QSize(32, 16)).adjusted(-2, -2, 2, 2);
            }
            ASSERT_EQ(window.areas.size(), 1) << "frame " << frame;
            EXPECT_EQ(window.areas.front(), expected) << "frame " << frame;
        }
    }
    // Three effects give three whole-view repaints, one for each effect's first tick.
    EXPECT_EQ(window.redraws, 3) << "only each effect's first tick repaints the whole view";
}

// A zoomed view draws its runs in larger cells: the tick's rectangle is measured at the size of
// the last pass. Runs of 3 characters, two a line, the lines two cells apart; r = 0.99 keeps
// every Dance step on its cell.
TEST_F(ScreenEffectsTest, ATickMeasuresTheRunsAtTheCellSizeOfTheLastPass)
{
    // r = 0.99 gives Dance an offset of 0, so every run stays on its cell.
    random.script({0.99});
    effects.pEditor_EffectMenu(0);
    effects.pEditor_EffectsTick();
    for (const int cell : {8, 20, 8}) {
        SCOPED_TRACE(cell);
        // Each size is placed and ticked twice, so both the old and the new places seen by the
        // second tick were drawn at this cell size.
        for (int twice = 0; twice < 2; ++twice) {
            effects.pEditor_EffectSetArea(40, 50, 800, 600);
            int outX = 0, outY = 0;
            for (int i = 0; i < 4; ++i)
                effects.pEditor_EffectCharPos(100 + (i % 2) * 3 * cell, 100 + (i / 2) * 2 * cell,
                                              outX, outY, 3, i);
            window.areas.clear();
            effects.pEditor_EffectsTick();
        }
        ASSERT_EQ(window.areas.size(), 1);
        // Two runs of 3 cells make 6 cells across. The second line starts two cells down and is
        // two cells tall, which makes 4 cells in height. With cell 8 the rectangle is 48 x 32 from
        // (100, 100), grown by 2 pixels.
        EXPECT_EQ(window.areas.front(), QRect(100, 100, 6 * cell, 4 * cell).adjusted(-2, -2, 2, 2));
    }
}

TEST_F(ScreenEffectsTest, TheRainMovesOnTicksAndRepaintsOnlyItsArea)
{
    effects.pEditor_EffectMenu(3);
    // Like the other effects, the rain's first tick asks for a whole repaint; the later ticks ask
    // only for the rain's area.
    effects.pEditor_EffectsTick();
    EXPECT_EQ(window.redraws, 1) << "the first tick asks for the area";
    RecordingSurface surface;
    effects.drawRain(surface, 40, 50, 800, 600, 14, 16);
    EXPECT_TRUE(surface.texts().isEmpty()) << "no column has fallen yet";
    for (int frame = 1; frame <= 5; ++frame) {
        effects.pEditor_EffectsTick();
        EXPECT_EQ(window.areas.back(), QRect(40, 50, 800, 600));
        // Each tick starts one more column, so frame n has n active columns.
        EXPECT_EQ(effects.rain().activeColumns(), frame);
    }
    EXPECT_EQ(window.redraws, 1);
    surface.ops.clear();
    effects.drawRain(surface, 40, 50, 800, 600, 14, 16);
    const auto first = surface.texts();
    surface.ops.clear();
    effects.drawRain(surface, 40, 50, 800, 600, 14, 16);
    ASSERT_FALSE(first.isEmpty());
    // Drawing twice without a tick gives the same number of texts at the same places, and the
    // count of active columns stays at 5.
    ASSERT_EQ(surface.texts().size(), first.size()) << "a repaint draws the same frame";
    const auto again = surface.texts();
    for (int i = 0; i < first.size(); ++i)
        EXPECT_EQ(QPoint(again[i].x, again[i].y), QPoint(first[i].x, first[i].y));
    EXPECT_EQ(effects.rain().activeColumns(), 5);
}

TEST_F(ScreenEffectsTest, AResizedWindowMovesThePitAndTheWalls)
{
    effects.pEditor_EffectMenu(1);
    effects.pEditor_EffectSetArea(10, 20, 400, 300);
    // The pit's centre is the area's middle: 10 + 400 / 2 = 210 and 20 + 300 / 2 = 170.
    EXPECT_EQ(effects.area().CenterX, 210);
    EXPECT_EQ(effects.area().CenterY, 170);
    effects.pEditor_EffectMenu(2);
    effects.pEditor_EffectSetArea(10, 20, 400, 300);
    // Bouncy House takes its walls from the area's edges: MaxX = 10 + 400 = 410 and MaxY = 20 +
    // 300 = 320.
    EXPECT_EQ(effects.area().MinX, 10);
    EXPECT_EQ(effects.area().MaxX, 410);
    EXPECT_EQ(effects.area().MaxY, 320);
}

TEST_F(ScreenEffectsTest, ColorShiftingTurnsOnlyTheTextColours)
{
    const EditorColors scheme = BuiltInSchemes::kColors[0];
    EditorColors drawing = scheme;
    effects.pEditor_ColorShiftSet(true);
    for (int pass = 0; pass < 90; ++pass)
        effects.pEditor_ColorShiftStep(scheme, drawing);
    EXPECT_EQ(effects.hueAngle(), 90);
    // The background and the selection colours keep the scheme's values, while the text colours,
    // such as Keyword, are turned.
    for (EditorColorIndex kept : {EditorColorIndex::Background, EditorColorIndex::Selected,
                                  EditorColorIndex::SelectedBack})
        EXPECT_EQ(colorAt(drawing, kept), colorAt(scheme, kept));
    EXPECT_NE(colorAt(drawing, EditorColorIndex::Keyword), colorAt(scheme, EditorColorIndex::Keyword));
    // 90 + 271 = 361 steps in all. Reaching 360 does not wrap the angle; the step past it brings
    // the angle back to 0.
    for (int pass = 0; pass < 271; ++pass)
        effects.pEditor_ColorShiftStep(scheme, drawing);
    EXPECT_EQ(effects.hueAngle(), 0) << "past 360 the angle starts again";
}

TEST_F(ScreenEffectsTest, TheRainReplacesTheTextOnlyWhileItRuns)
{
    effects.pEditor_EffectMenu(3);
    EXPECT_TRUE(effects.rainReplacesText());
    RecordingSurface surface;
    // Drawn before any tick this shows nothing. After one tick the first column falls and text
    // appears.
    effects.drawRain(surface, 40, 50, 800, 600, 14, 16);
    effects.pEditor_EffectsTick();
    effects.drawRain(surface, 40, 50, 800, 600, 14, 16);
    EXPECT_FALSE(surface.texts().isEmpty());
    EXPECT_EQ(effects.rain().activeColumns(), 1);
    effects.pEditor_EffectMenu(0);
    EXPECT_FALSE(effects.rainReplacesText());
    effects.pEditor_EffectStop(false);
    // The stop with `false` sets the rain's columns back to 0 even though Dance had replaced the
    // rain.
    EXPECT_EQ(effects.rain().activeColumns(), 0) << "a stop resets the rain";
}

} // namespace
