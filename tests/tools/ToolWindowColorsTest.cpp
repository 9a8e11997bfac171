// The colour options of the outline and clipboards windows.
#include "tools/ToolWindowColors.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolWindowColorsTest, OptionsAndTheirColours)
{
    // The expected colours keep red in the lowest byte and blue in the highest, so Red is 0x0000FF
    // and Blue is 0xFF4040.
    struct Case {
        int option;
        const char* name;
        std::uint32_t colour;
    } cases[] = {
        {1, "Red", 0x0000FF},   {2, "Orange", 0x0080FF}, {3, "Yellow", 0x00FFFF},
        {4, "Green", 0x00FF00}, {5, "Blue", 0xFF4040},   {6, "Violet", 0xFF00FF},
        {0, "White", 0xFFFFFF}, {7, "White", 0xFFFFFF},  {-3, "White", 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Color colour;
        EXPECT_EQ(toolColorOption(c.option, colour).toStdString(), c.name);
        EXPECT_EQ(colour, Color(c.colour));
    }
}

} // namespace
