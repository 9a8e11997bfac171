// The Digital Rain effect: instead of the document's text the editor view shows up to 50
// columns of characters falling from the top of the text area, each with a white head, three
// bright green characters behind it and a tail fading to dark green. The characters come from a
// short built-in Python plotting program.
#pragma once

#include "editor/view/DrawSurface.h"

#include <array>
#include <cstdint>
#include <string>

class RandomSource;

class modDigitalRain final {
public:
    static constexpr int kColumnCount = 70;   // records in the table
    static constexpr int kColumnsInUse = 50;  // columns 0 to 49 take part; the rest never do
    static constexpr int kCharsPerColumn = 100;
    static constexpr int kFillLen = 99;       // characters filled from the source; byte 99 is 0
    static constexpr int kDefaultRowHeight = 13;
    static constexpr int kGrowthReset = 100;  // growth over the remembered height that restarts
    static constexpr int kNewColumnLimit = 2;
    static constexpr int kMaxShown = 26;      // characters of one column at most: head and tail

    struct DigitalRainColumn {
        std::array<std::uint8_t, kCharsPerColumn> Chars{}; // top row first; Chars[99] is 0
        int FillLen = 0;   // characters filled from the source
        int X = 0;         // left edge in pixels
        int Y = 0;         // top of the column: the text area's top
        int StepY = 0;     // row height in pixels
        int DrawnLen = 0;  // row of the head, 1..MaxLen
        int MaxLen = 0;    // rows the head travels before the column restarts
        bool Active = false;  // the column takes part
        bool Running = false; // the column is falling
    };

    explicit modDigitalRain(RandomSource& random) : m_random(random) {}

    // The one-time set-up: the source text and every column's characters; later calls do nothing.
    void pRainInit();
    // Every column in use becomes inactive; they join again one per frame. The smallest height
    // seen is forgotten, so the next area's height becomes it.
    void pRainReset();
    // The text area in pixels. A smaller height becomes the remembered one; a growth of more
    // than 100 pixels over it restarts the rain.
    void pRainSetArea(int left, int top, int width, int height);
    void pRainSetCharSize(int fontHeight, int rowHeight);
    // One frame: one more column joins, every falling column moves one row and is drawn.
    void pRainDraw(DrawSurface& surface);
    // The frame's two halves: the columns join and move (the effect timer's tick), and the
    // columns of the last step are drawn (every repaint, which moves nothing).
    void pRainStep();
    void pRainDrawShown(DrawSurface& surface);

    // Fills one column from the source from position pos; returns the position after it, or 0
    // for a column outside the table or an empty source.
    int pRainColumnFill(int column, const std::string& text, int pos);
    // The source text as the columns take it: 296 characters.
    static std::string pRainText();

    const DigitalRainColumn& column(int index) const { return m_columns[std::size_t(index)]; }
    int rows() const { return m_rows; }
    // The smallest area height since the last reset; -1 until an area has been set.
    int rememberedHeight() const { return m_rememberedHeight; }
    // Columns taking part in the rain now.
    int activeColumns() const;

    // The colour of the character k places behind the head (the head is 0), or -1 when the
    // column shows no character there.
    static int greenAt(int placeBehindHead);

private:
    void pRainColumnStep(int column);
    void pRainColumnDraw(DrawSurface& surface, int column);
    void startColumn(DigitalRainColumn& column);

    RandomSource& m_random;
    std::array<DigitalRainColumn, kColumnCount> m_columns{};
    std::array<bool, kColumnCount> m_shown{}; // moved by the last step: drawn until the next one
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    int m_rowHeight = kDefaultRowHeight;
    int m_rememberedHeight = -1;
    int m_fontHeight = 13;
    int m_rows = 100;
    bool m_initialised = false;
    bool m_geometryChanged = false;
    SurfaceFont m_font;
};
