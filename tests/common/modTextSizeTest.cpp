// Text extents through the measurement service and the once-per-run large-text answer.
#include "common/modTextSize.h"
#include "fakes/FakeTextMeasure.h"

#include <gtest/gtest.h>

TEST(modTextSize, ExtentIsTheMeasuredOneInTheAskedFont)
{
    FakeTextMeasure measure;
    measure.setCell(16, 9, 19);
    const modTextSize textSize(measure);
    int width = -1;
    int height = -1;
    textSize.pGetTextSize(QStringLiteral("0"), QStringLiteral("Consolas"), 16, false, width, height);
    EXPECT_EQ(width, 9);
    EXPECT_EQ(height, 19);
    EXPECT_EQ(measure.lastFontName(), "Consolas");
    EXPECT_FALSE(measure.lastBold());

    textSize.pGetTextSize(std::string_view("abc"), QStringLiteral("Arial"), 16, true, width, height);
    EXPECT_EQ(width, 27);
    EXPECT_TRUE(measure.lastBold());
}

TEST(modTextSize, EmptyTextIsNoWidthAndOneLineHigh)
{
    FakeTextMeasure measure;
    const modTextSize textSize(measure);
    int width = -1;
    int height = -1;
    textSize.pGetTextSize(QString(), QStringLiteral("Consolas"), 12, false, width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, measure.cell(12).height);
}

TEST(modTextSize, CharactersWithoutASingleByteMeasureAsOne)
{
    // Two characters outside Windows-1252 become one '?' each: three cells, not more.
    FakeTextMeasure measure;
    const modTextSize textSize(measure);
    int width = 0;
    int height = 0;
    textSize.pGetTextSize(QString::fromUtf8("a\u4e2d\U0001F600"), QStringLiteral("Arial"), 10,
                          false, width, height);
    EXPECT_EQ(width, 3 * measure.cell(10).width);
}

TEST(modTextSize, FailedMeasurementLeavesZeros)
{
    FakeTextMeasure measure;
    measure.setFailing(true);
    const modTextSize textSize(measure);
    int width = -1;
    int height = -1;
    textSize.pGetTextSize(QStringLiteral("x"), QStringLiteral("Consolas"), 16, false, width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST(modTextSize, LargeTextFromSeventyFivePixels)
{
    // The sample is ten characters, so a cell of 7 is 70 pixels and 8 is 80; 74 and 75 need a
    // block that measures exactly, which the table sets through the cell of 12 pixels.
    const std::pair<int, bool> cases[] = {{7, false}, {8, true}};
    for (auto [cellWidth, large] : cases) {
        SCOPED_TRACE(cellWidth);
        FakeTextMeasure measure;
        measure.setCell(12, cellWidth, 14);
        modTextSize textSize(measure);
        EXPECT_EQ(textSize.pLargeTextTest(), large);
        EXPECT_EQ(measure.lastFontName(), "Courier New");
        EXPECT_EQ(measure.lastPixelHeight(), 12);
        EXPECT_TRUE(measure.lastBold());
    }
}

namespace {

// Reports a fixed width for any text, to put the threshold exactly at 74 and 75.
class FixedWidthMeasure final : public TextMeasure {
public:
    explicit FixedWidthMeasure(int width) : width(width) {}
    TextExtent lineExtent(const QString&, const QString&, int, bool) const override
    {
        ++calls;
        return {width, 14};
    }
    TextExtent blockExtent(const QString&, const QString&, int, bool) const override
    {
        return {width, 14};
    }
    int width;
    mutable int calls = 0;
};

} // namespace

TEST(modTextSize, LargeTextThresholdIsSeventyFive)
{
    for (auto [width, large] : {std::pair{74, false}, std::pair{75, true}, std::pair{0, false}}) {
        SCOPED_TRACE(width);
        FixedWidthMeasure measure(width);
        modTextSize textSize(measure);
        EXPECT_EQ(textSize.pLargeTextTest(), large);
    }
}

TEST(modTextSize, LargeTextIsMeasuredOnceForTheRun)
{
    FixedWidthMeasure measure(80);
    modTextSize textSize(measure);
    EXPECT_TRUE(textSize.pLargeTextTest());
    measure.width = 10; // the screen's text size changed: not noticed
    EXPECT_TRUE(textSize.pLargeTextTest());
    EXPECT_EQ(measure.calls, 1);
}

TEST(modTextSize, FailedLargeTextMeasurementIsNotLarge)
{
    FakeTextMeasure measure;
    measure.setCell(12, 20, 14);
    measure.setFailing(true);
    modTextSize textSize(measure);
    EXPECT_FALSE(textSize.pLargeTextTest());
}
