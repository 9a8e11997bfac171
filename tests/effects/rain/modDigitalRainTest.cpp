// The digital rain: the columns' characters, one more column a frame, the head's way down and
// its restart, the colours of the tail, and the restarts of a grown area.
#include "effects/rain/modDigitalRain.h"

#include "fakes/RecordingSurface.h"
#include "fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

class DigitalRainTest : public testing::Test {
protected:
    ScriptedRandom random;
    modDigitalRain rain{random};
    RecordingSurface surface;

    // Each frame clears the recorded draws, sets the area and a 13-wide character cell, and then
    // draws, which also steps the rain by one row.
    void frame(int left, int top, int width, int height, int rowHeight = 13)
    {
        surface.ops.clear();
        rain.pRainSetArea(left, top, width, height);
        rain.pRainSetCharSize(13, rowHeight);
        rain.pRainDraw(surface);
    }
};

TEST_F(DigitalRainTest, TheColumnsTakeTheSourceTextInTurn)
{
    // The source text is 296 characters long. Each column takes the next 99 from it, wrapping to
    // the start, and ends with a 0.
    const std::string text = modDigitalRain::pRainText();
    ASSERT_EQ(text.size(), 296u);
    EXPECT_EQ(text.substr(0, 12), "from matplot");
    EXPECT_EQ(text.substr(285), "plt.show() ");
    rain.pRainInit();
    const auto chars = [&](int column, int from, int count) {
        const auto& c = rain.column(column).Chars;
        return std::string(c.begin() + from, c.begin() + from + count);
    };
    EXPECT_EQ(chars(0, 0, 99), text.substr(0, 99));
    EXPECT_EQ(chars(1, 0, 99), text.substr(99, 99));
    // Column 2 gets the last 98 characters and then the first one again, since 198 + 98 = 296.
    EXPECT_EQ(chars(2, 0, 99), text.substr(198, 98) + text[0]);
    EXPECT_EQ(rain.column(2).Chars[99], 0);
    EXPECT_EQ(rain.column(2).FillLen, 99);
    EXPECT_EQ(rain.column(50).FillLen, 0) << "columns past 49 stay empty";
    // A column index past the used range, or an empty text, fills nothing.
    EXPECT_EQ(rain.pRainColumnFill(70, text, 5), 0);
    EXPECT_EQ(rain.pRainColumnFill(3, std::string(), 5), 0);
}

TEST_F(DigitalRainTest, OneMoreColumnJoinsEachFrameUntilFiftyFall)
{
    // Column n joins on frame n, and from the 50th frame on the count stays at 50.
    for (int n = 1; n <= 60; ++n) {
        frame(40, 50, 800, 650);
        EXPECT_EQ(rain.activeColumns(), std::min(n, 50));
    }
    EXPECT_FALSE(rain.column(50).Active);
}

TEST_F(DigitalRainTest, AHeadRunsDownEveryRowThenShowsAtTheTopAndStartsElsewhere)
{
    // The first draw, 0.25, places column 0 at 40 + 0.25 * 800 = 240, and the second, 0.75, is
    // left for its restart.
    random.script({0.25, 0.75});
    frame(40, 50, 800, 650); // 650 / 13 = 50 rows
    EXPECT_EQ(rain.rows(), 50);
    const int firstX = rain.column(0).X;
    EXPECT_EQ(firstX, 40 + 200);
    for (int row = 1; row <= 50; ++row) {
        if (row > 1)
            frame(40, 50, 800, 650);
        EXPECT_EQ(rain.column(0).DrawnLen, row);
    }
    // The 51st step passes the 50th row, so the column stops running, its length falls back to 1,
    // and the head is drawn white at row 1, y = 50 + 13.
    frame(40, 50, 800, 650);
    EXPECT_EQ(rain.column(0).DrawnLen, 1);
    EXPECT_FALSE(rain.column(0).Running);
    int headY = -1;
    for (const auto& op : surface.texts())
        if (op.x == firstX && op.color == Color::fromRgb(255, 255, 255))
            headY = op.y;
    EXPECT_EQ(headY, 50 + 13) << "the head shows at row 1 once more, where it was";
    // The next frame starts the column again at a new x.
    frame(40, 50, 800, 650);
    EXPECT_EQ(rain.column(0).DrawnLen, 2);
    EXPECT_NE(rain.column(0).X, firstX) << "and then falls from a new place";
}

// Column 0 comes first in every frame; its blanks are not drawn, but every other character of
// its 26 rows shows in the colour of its place behind the head.
TEST_F(DigitalRainTest, TheTailFadesFromWhiteThroughGreenAndShowsAtMostTwentySix)
{
    for (int n = 0; n < 40; ++n)
        frame(0, 0, 1, 650); // every column at x 0
    // After 40 frames the head stands at row 40, so row 40 - place holds the character at each
    // place behind it.
    const int head = rain.column(0).DrawnLen;
    ASSERT_EQ(head, 40);
    const auto& chars = rain.column(0).Chars;
    // 256 marks the white head. Places 1 to 3 are full green at 255, and from place 4 the green
    // falls by 10 a place, down to 35 at place 25.
    const std::vector<int> expected = {256, 255, 255, 255, 245, 235, 225, 215, 205, 195, 185,
                                       175, 165, 155, 145, 135, 125, 115, 105, 95,  85,  75,
                                       65,  55,  45,  35};
    std::vector<int> wanted, drawn;
    for (int place = 0; place < int(expected.size()); ++place)
        if (chars[std::size_t(head - place)] != ' ')
            wanted.push_back(expected[std::size_t(place)]);
    const auto texts = surface.texts();
    // Column 0 draws first, so the first texts are its tail, and y / 13 gives the row that indexes
    // its characters.
    for (int i = 0; i < int(wanted.size()) && i < texts.size(); ++i) {
        const auto& op = texts[i];
        EXPECT_EQ(op.text, QString(QLatin1Char(char(chars[std::size_t(op.y / 13)]))));
        drawn.push_back(op.color == Color::fromRgb(255, 255, 255) ? 256 : op.color.green());
    }
    EXPECT_EQ(drawn, wanted);
    EXPECT_EQ(modDigitalRain::greenAt(26), -1) << "the 27th place shows nothing";
}

TEST_F(DigitalRainTest, PastTheHundredthRowTheHeadShowsNothingButTheTailStillDoes)
{
    random.script({0.0, 0.5}); // column 0 at x 0, every other one elsewhere
    // A row height of 10 over 1300 pixels makes 130 rows, more than the 99 characters a column
    // holds.
    frame(0, 0, 800, 130 * 10, 10); // 130 rows
    for (int n = 1; n < 105; ++n)
        frame(0, 0, 800, 130 * 10, 10);
    ASSERT_EQ(rain.column(0).DrawnLen, 105);
    int rowsOfColumn0 = 0, deepest = 0;
    for (const auto& op : surface.texts()) {
        if (op.x != 0)
            continue;
        ++rowsOfColumn0;
        deepest = std::max(deepest, op.y / 10);
    }
    EXPECT_LE(deepest, 98) << "row 99 holds the column's closing 0 and rows past it nothing";
    EXPECT_GT(rowsOfColumn0, 0);
}

TEST_F(DigitalRainTest, AShrunkAreaLowersTheRememberedHeightAndAGrownOneRestarts)
{
    // After ten frames and the 500-high one, 11 columns fall, and shrinking the area only lowers
    // the remembered height.
    for (int n = 0; n < 10; ++n)
        frame(0, 0, 800, 650);
    frame(0, 0, 800, 500);
    EXPECT_EQ(rain.rememberedHeight(), 500);
    frame(0, 0, 800, 600);
    EXPECT_EQ(rain.activeColumns(), 11 + 1) << "100 pixels more is no restart";
    // 601 is more than 100 above the remembered 500, so the rain restarts and remembers 601.
    frame(0, 0, 800, 601);
    EXPECT_EQ(rain.activeColumns(), 1) << "a restart, then the frame's one new column";
    EXPECT_EQ(rain.rememberedHeight(), 601);
}

TEST_F(DigitalRainTest, ATallTextAreaDoesNotRestartTheRainEveryFrame)
{
    // 1400 pixels hold more than 99 rows of 13, yet the columns still reach 50, so no frame
    // restarted the rain.
    for (int n = 1; n <= 60; ++n)
        frame(0, 0, 2000, 1400);
    EXPECT_EQ(rain.activeColumns(), 50);
}

TEST_F(DigitalRainTest, DrawingWithoutAStepShowsTheSameFrameAndMovesNothing)
{
    for (int n = 0; n < 30; ++n)
        frame(40, 50, 800, 650);
    const auto stepped = surface.texts();
    const int head = rain.column(0).DrawnLen;
    surface.ops.clear();
    // pRainDrawShown repeats the last frame's draws without stepping. Two calls give exactly twice
    // the texts, the first half matching, and neither the head nor the column count moves.
    rain.pRainDrawShown(surface);
    rain.pRainDrawShown(surface);
    const auto repainted = surface.texts();
    ASSERT_EQ(repainted.size(), 2 * stepped.size());
    for (int i = 0; i < stepped.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(repainted[i].text, stepped[i].text);
        EXPECT_EQ(QPoint(repainted[i].x, repainted[i].y), QPoint(stepped[i].x, stepped[i].y));
        EXPECT_EQ(repainted[i].color, stepped[i].color);
    }
    EXPECT_EQ(rain.column(0).DrawnLen, head);
    EXPECT_EQ(rain.activeColumns(), 30);
}

TEST_F(DigitalRainTest, AColumnThatFinishesIsShownOnceMoreAtRowOne)
{
    random.script({0.25, 0.75});
    for (int n = 0; n < 51; ++n)
        frame(40, 50, 800, 650); // 50 rows: the 51st step ends column 0
    ASSERT_FALSE(rain.column(0).Running);
    surface.ops.clear();
    // Drawing without a step still shows the finished column's white head at row 1, at (240, 63).
    rain.pRainDrawShown(surface);
    bool headAtRowOne = false;
    for (const auto& op : surface.texts())
        headAtRowOne = headAtRowOne || (op.x == 40 + 200 && op.y == 50 + 13 &&
                                         op.color == Color::fromRgb(255, 255, 255));
    EXPECT_TRUE(headAtRowOne);
}

TEST_F(DigitalRainTest, ARowHeightOfZeroCountsAsThirteen)
{
    // A row height of 0 falls back to 13, so 650 pixels give 50 rows and each column steps by 13.
    frame(0, 0, 800, 650, 0);
    EXPECT_EQ(rain.rows(), 50);
    EXPECT_EQ(rain.column(0).StepY, 13);
}

TEST_F(DigitalRainTest, TheRainIsDrawnInBoldConsolasInsideTheTextArea)
{
    // Each text is drawn in bold Consolas and clipped to the area given to pRainSetArea.
    frame(40, 50, 800, 650);
    ASSERT_FALSE(surface.texts().isEmpty());
    const auto op = surface.texts().front();
    EXPECT_EQ(op.font.name, "Consolas");
    EXPECT_TRUE(op.font.bold);
    EXPECT_EQ(op.clip, QRect(40, 50, 800, 650));
}

} // namespace
