// Text measurement with the machine's real fonts (the substitutes for the Windows names).
#include "common/QtTextMeasure.h"
#include "platform/DesktopSetup.h"

#include <gtest/gtest.h>

namespace {

// Each test installs the font substitutes first. The Windows family names asked for here, such as
// Consolas and Arial, are then measured with the fonts this machine has.
class QtTextMeasureTest : public testing::Test {
protected:
    void SetUp() override { installFontSubstitutes(); }
    QtTextMeasure measure;
};

} // namespace

// An empty line has no width but the same height as "0". A caller can lay out an empty field one
// line high.
TEST_F(QtTextMeasureTest, EmptyTextIsOneLineHigh)
{
    const TextExtent empty = measure.lineExtent(QString(), "Consolas", 16, false);
    const TextExtent zero = measure.lineExtent("0", "Consolas", 16, false);
    EXPECT_EQ(empty.width, 0);
    EXPECT_GT(zero.width, 0);
    EXPECT_GE(zero.height, 16);
    EXPECT_EQ(empty.height, zero.height);
}

// In a fixed-pitch font "i" and "0" take the same cell, so ten characters measure exactly ten
// cells.
TEST_F(QtTextMeasureTest, FixedPitchFontMeasuresInWholeCells)
{
    const int cell = measure.lineExtent("0", "Consolas", 16, false).width;
    EXPECT_EQ(measure.lineExtent("0123456789", "Consolas", 16, false).width, 10 * cell);
    EXPECT_EQ(measure.lineExtent("iiiiiiiiii", "Consolas", 16, false).width, 10 * cell);
}

// The height tracks the pixel height requested, at least that many pixels and less than ten more.
// The screen's scaling plays no part.
TEST_F(QtTextMeasureTest, HeightFollowsThePixelHeightNotTheScreen)
{
    const int small = measure.lineExtent("Ab", "Arial", 10, false).height;
    const int large = measure.lineExtent("Ab", "Arial", 30, false).height;
    EXPECT_GE(small, 10);
    EXPECT_LT(small, 16);
    EXPECT_GE(large, 30);
    EXPECT_LT(large, 40);
}

TEST_F(QtTextMeasureTest, BoldIsAtLeastAsWideAsNormal)
{
    const int normal = measure.lineExtent("Abcdefghij", "Arial", 12, false).width;
    const int bold = measure.lineExtent("Abcdefghij", "Arial", 12, true).width;
    EXPECT_GT(normal, 0);
    EXPECT_GE(bold, normal);
}

// "\r\n", "\n" and a lone "\r" each end a line, so every sample is two lines high and as wide as
// "wide line". An empty block is still one line high.
TEST_F(QtTextMeasureTest, BlockCountsEveryLineAndTheWidestOne)
{
    const TextExtent line = measure.lineExtent("wide line", "Arial", 13, false);
    for (const char* text : {"wide line\r\nx", "x\nwide line", "x\rwide line"}) {
        SCOPED_TRACE(text);
        const TextExtent block = measure.blockExtent(text, "Arial", 13, false);
        EXPECT_EQ(block.width, line.width);
        EXPECT_EQ(block.height, 2 * line.height);
    }
    EXPECT_EQ(measure.blockExtent(QString(), "Arial", 13, false).height, line.height);
}

// A pixel height of 0 fails, and both extents come back as 0.
TEST_F(QtTextMeasureTest, HeightBelowOnePixelFails)
{
    const TextExtent extent = measure.lineExtent("x", "Arial", 0, false);
    EXPECT_EQ(extent.width, 0);
    EXPECT_EQ(extent.height, 0);
}

// measuredFont builds the font that lineExtent uses. QFontMetrics on it gives the same advance as
// lineExtent for "0123".
TEST_F(QtTextMeasureTest, MeasuredFontIsTheOneMeasured)
{
    const QFont font = measuredFont("Consolas", 16, true);
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance("0123"),
              measure.lineExtent("0123", "Consolas", 16, true).width);
}
