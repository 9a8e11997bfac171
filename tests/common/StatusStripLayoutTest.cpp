// Placement of a status strip's texts: at their places while they fit, pushed right by a long
// text before them, pulled left by the buttons at the strip's end.
#include "common/StatusStripLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusStripLayout, TextsKeepApartAndClearOfTheRightEnd)
{
    struct Case {
        const char* name;
        std::vector<StatusStripItem> items;
        int rightLimit;
        std::vector<int> places;
    };
    const std::vector<Case> cases = {
        {"all fit at their places", {{30, 60}, {110, 40}, {170, 100}}, 400, {30, 110, 170}},
        {"a long text pushes the next one", {{30, 60}, {110, 150}, {170, 50}}, 400,
         {30, 110, 270}},
        {"the right end pulls the last ones back", {{30, 60}, {110, 40}, {300, 90}}, 350,
         {30, 110, 260}},
        {"both at once: the gaps shrink to the smallest", {{30, 60}, {110, 100}, {170, 100}},
         330, {30, 110, 220}},
        {"too long for the strip: in order from the left, past the end", {{30, 200}, {40, 200}},
         300, {0, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layOutStatusStrip(c.items, c.rightLimit, 10), c.places);
    }
}

} // namespace
