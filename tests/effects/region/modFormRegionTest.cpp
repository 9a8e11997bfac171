// The Swiss Cheeze holes: two at the first step, the last change at the 200th, the outline
// following the window's size, and a clean start after a clean-up.
#include "effects/region/modFormRegion.h"

#include "fakes/RecordingEffectsWindow.h"
#include "fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

class FormRegionTest : public testing::Test {
protected:
    ScriptedRandom random;
    RecordingEffectsWindow window;
    modFormRegion region{random};
};

TEST_F(FormRegionTest, TheFirstStepCutsTwoHolesAtTheirRandomPlaces)
{
    // Diameter 20 + 0.5 x 55 = 47.5, which rounds to 48; left 0.25 x (800 - 48) = 188; top
    // 0.5 x (600 - 48) + 30 = 306. The second hole: diameter 20, left 0, top 30.
    random.script({0.5, 0.25, 0.5, 0.0, 0.0, 0.0});
    region.pRegionAddHole(window, 800, 600, 5);
    EXPECT_EQ(region.state().HoleCount, 1);
    EXPECT_FALSE(window.shape.contains(QPoint(188 + 24, 306 + 24)));
    EXPECT_FALSE(window.shape.contains(QPoint(10, 40)));
    EXPECT_TRUE(window.shape.contains(QPoint(400, 10))) << "the title bar is spared";
    EXPECT_TRUE(window.shape.contains(QPoint(188 - 5, 306 + 24)));
    EXPECT_FALSE(window.shape.contains(QPoint(0, 0))) << "a rounded corner";
    EXPECT_TRUE(window.shape.contains(QPoint(799, 300)));
    EXPECT_FALSE(window.shape.contains(QPoint(800, 300)));
}

TEST_F(FormRegionTest, TheTwoHundredthStepIsTheLastThatChangesTheWindow)
{
    SeededRandom seeded(7);
    modFormRegion real(seeded);
    for (int step = 1; step <= 199; ++step)
        real.pRegionAddHole(window, 800, 600, 5);
    const QRegion before = window.shape;
    real.pRegionAddHole(window, 800, 600, 5);
    EXPECT_NE(window.shape, before);
    EXPECT_EQ(real.state().HoleCount, 200);
    const int changes = window.shapeChanges;
    real.pRegionAddHole(window, 800, 600, 5);
    EXPECT_EQ(window.shapeChanges, changes);
    EXPECT_EQ(real.state().HoleCount, 200);
}

TEST_F(FormRegionTest, TheOutlineFollowsTheSizeWhileHolesStayInTheFirstSize)
{
    random.script({0.999});
    region.pRegionAddHole(window, 400, 300, 5);
    region.pRegionAddHole(window, 900, 700, 5);
    EXPECT_TRUE(window.shape.contains(QPoint(850, 650)));
    EXPECT_EQ(region.state().BaseWidth, 400);
    // Both holes lie at the first size's far corner: diameter 75, left 0.999 x (400 - 75)
    // rounds to 325, top 0.999 x (300 - 75) to 225, and 30 lower.
    EXPECT_FALSE(window.shape.contains(QPoint(325 + 37, 255 + 37)));
}

TEST_F(FormRegionTest, RestoreAndCleanUpStartAfresh)
{
    region.pRegionAddHole(window, 800, 600, 5);
    region.pRegionAddHole(window, 800, 600, 5);
    region.pRegionRestore(window);
    EXPECT_FALSE(window.shaped);
    EXPECT_EQ(region.state().HoleCount, 2) << "restoring forgets nothing";
    region.pRegionCleanUp();
    EXPECT_EQ(region.state().HoleCount, 0);
    EXPECT_TRUE(region.state().HoleRegion.isEmpty());
    region.pRegionAddHole(window, 640, 480, 5);
    EXPECT_EQ(region.state().BaseWidth, 640);
    EXPECT_EQ(region.state().HoleRegion.rectCount() > 0, true);
}

TEST_F(FormRegionTest, ACleanUpWithoutStepsChangesNothing)
{
    region.pRegionCleanUp();
    EXPECT_EQ(region.state().HoleCount, 0);
    EXPECT_FALSE(region.hasHoles());
    EXPECT_EQ(window.shapeChanges, 0);
}

} // namespace
