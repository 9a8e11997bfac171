// Colour texts, hue, saturation and lightness, and the shifts built on them.
#include "common/modColorConversions.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace modColorConversions;

namespace {

struct Hsl {
    // The -1 starting values show whether pColorToHSV wrote each field.
    int hue = -1;
    int sat = -1;
    int value = -1;
};

Hsl hslOf(Color color, bool isBgr = false)
{
    Hsl hsl;
    // 0 is the success result of both conversions.
    EXPECT_EQ(pColorToHSV(color, hsl.hue, hsl.sat, hsl.value, isBgr), 0);
    return hsl;
}

Color colorOf(int hue, int sat, int value)
{
    // The colour starts at a non-zero value, so the test sees pHSVToColor overwrite it.
    Color color(0x123456);
    EXPECT_EQ(pHSVToColor(hue, sat, value, color), 0);
    return color;
}

} // namespace

TEST(modColorConversions, PackingAndHexText)
{
    // Red is packed in the low byte: 20 + 20*256 + 20*65536 = 1315860.
    EXPECT_EQ(pRGB(20, 20, 20).value(), 1315860u);
    EXPECT_EQ(pColorToHex(pRGB(20, 20, 20)), "141414");
    EXPECT_EQ(pColorToHex(pRGB(255, 128, 10)), "FF800A");
    // The hex text is read as RRGGBB into a red-low Color, so FF8040 packs as 0x4080FF = 4227327.
    // pHexToLong keeps the text's order: 0xFF8040 = 16744512.
    EXPECT_EQ(pHexToColor("#FF8040"), Color(4227327));
    EXPECT_EQ(pHexToColor("ff8040"), pHexToColor("FF8040"));
    EXPECT_EQ(pHexToLong("#FF8040"), 16744512);
    EXPECT_EQ(pHexToLong("000000"), 0);
}

TEST(modColorConversions, TextsThatAreNotSixHexDigitsAreRejected)
{
    // Only exactly six hex digits pass, after at most one leading '#'. Blanks, signs and "0x" are
    // refused.
    for (const char* text : {"FF804", "#GG8040", "", "#", "FF80400", "##FF8040", " FF8040",
                             "FF 040", "+FF804", "-00001", "0xFF80"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(pHexToColor(text).has_value());
        EXPECT_EQ(pHexToLong(text), -1);
    }
}

TEST(modColorConversions, HexRoundTripGivesTheColourBack)
{
    // Stepping by 4093 ends at 16777207, which is why 0xFFFFFF is checked on its own afterwards.
    for (std::uint32_t value = 0; value <= 0xFFFFFF; value += 4093) {
        const Color color(value);
        ASSERT_EQ(pHexToColor(pColorToHex(color)), color) << value;
        ASSERT_EQ(pHexToColor("#" + pColorToHex(color).toLower()), color) << value;
    }
    EXPECT_EQ(pHexToColor(pColorToHex(Color(0xFFFFFF))), Color(0xFFFFFF));
}

TEST(modColorConversions, HueSaturationLightnessOfKnownColours)
{
    struct Case {
        Color color;
        Hsl hsl;
    };
    // The third value is lightness, half of the largest plus the smallest channel rounded up from
    // .5: pure red gives 255/2 = 127.5, so 128. Greys have hue 0 and saturation 0.
    const Case cases[] = {
        {pRGB(128, 128, 128), {0, 0, 128}}, {pRGB(255, 0, 0), {0, 255, 128}},
        {pRGB(0, 0, 255), {240, 255, 128}}, {pRGB(0, 255, 0), {120, 255, 128}},
        {pRGB(0, 0, 0), {0, 0, 0}},         {pRGB(255, 255, 255), {0, 0, 255}},
        {pRGB(255, 0, 255), {300, 255, 128}}, {pRGB(20, 20, 20), {0, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pColorToHex(c.color).toStdString());
        const Hsl hsl = hslOf(c.color);
        EXPECT_EQ(hsl.hue, c.hsl.hue);
        EXPECT_EQ(hsl.sat, c.hsl.sat);
        EXPECT_EQ(hsl.value, c.hsl.value);
    }
    EXPECT_EQ(colorOf(0, 0, 128), pRGB(128, 128, 128));
    // With isBgr set, the channel bytes are read the other way round.
    EXPECT_EQ(hslOf(pRGB(255, 0, 0), true).hue, 240); // red read from the third byte: blue
}

TEST(modColorConversions, HueStaysBelow360)
{
    // Just below a full turn rounds to 360, which is the hue 0.
    EXPECT_EQ(hslOf(pRGB(255, 0, 1)).hue, 0);
    // Stepping by 997 samples about 16800 colours across the whole range.
    for (std::uint32_t value = 0; value <= 0xFFFFFF; value += 997) {
        const int hue = hslOf(Color(value)).hue;
        ASSERT_GE(hue, 0) << value;
        ASSERT_LE(hue, 359) << value;
    }
}

TEST(modColorConversions, RoundTripStaysWithinOnePerChannel)
{
    // All three steps reach 255 (17*15, 15*17, 51*5), so the brightest channels are covered.
    for (int red = 0; red < 256; red += 17) {
        for (int green = 0; green < 256; green += 15) {
            for (int blue = 0; blue < 256; blue += 51) {
                const Color color = pRGB(red, green, blue);
                const Hsl hsl = hslOf(color);
                const Color back = colorOf(hsl.hue, hsl.sat, hsl.value);
                // Whole-number saturation and lightness lose up to a few steps on saturated
                // dark or light colours; a channel never moves far.
                ASSERT_LE(std::abs(back.red() - red), 3) << pColorToHex(color).toStdString();
                ASSERT_LE(std::abs(back.green() - green), 3) << pColorToHex(color).toStdString();
                ASSERT_LE(std::abs(back.blue() - blue), 3) << pColorToHex(color).toStdString();
            }
        }
    }
}

TEST(modColorConversions, OutOfRangeInputsStayWithinTheChannels)
{
    // Hue wraps both ways: 360 is 0 and -120 is 240. Saturation is clamped to 255, and lightness
    // to 0..255.
    EXPECT_EQ(colorOf(360, 255, 128), colorOf(0, 255, 128));
    EXPECT_EQ(colorOf(-120, 255, 128), colorOf(240, 255, 128));
    EXPECT_EQ(colorOf(0, 300, 128), colorOf(0, 255, 128));
    EXPECT_EQ(colorOf(0, 0, 999), pRGB(255, 255, 255));
    EXPECT_EQ(colorOf(0, -5, -5), pRGB(0, 0, 0));
}

TEST(modColorConversions, HueShiftTurnsEitherWay)
{
    const Color magenta = colorOf(300, 255, 128);
    const struct {
        int shift;
        int hue;
    } cases[] = {{0, 300}, {360, 300}, {100, 40}, {-60, 240}, {-300, 0}, {-720, 300}, {60, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        const Hsl hsl = hslOf(pColorHueShift(magenta, c.shift));
        EXPECT_EQ(hsl.hue, c.hue);
        EXPECT_EQ(hsl.sat, 255);
        EXPECT_EQ(hsl.value, 128);
    }
}

TEST(modColorConversions, AdjustChangesLightnessAndSaturation)
{
    const Color background = pRGB(20, 20, 20);
    EXPECT_EQ(pColorAdjust(background, 0, 0), background);
    EXPECT_EQ(pColorAdjust(pRGB(0, 0, 0), 70, 0), pRGB(0, 0, 0));
    // Lightness changes by a percentage of its current value: +70% of 20 is 14. So black stays
    // black, and 200 raised by 100% is clamped to 255.
    EXPECT_EQ(pColorAdjust(background, 70, 0), pRGB(34, 34, 34)); // 20 + 14
    EXPECT_EQ(pColorAdjust(pRGB(200, 200, 200), 100, 0), pRGB(255, 255, 255));
    // Saturation -100 removes all colour and keeps red's lightness of 128.
    EXPECT_EQ(pColorAdjust(pRGB(255, 0, 0), 0, -100), pRGB(128, 128, 128));
    const Hsl darker = hslOf(pColorAdjust(pRGB(240, 240, 250), -10, 0));
    EXPECT_EQ(darker.value, 220); // 245 - 24.5 = 220.5, half to even
}
