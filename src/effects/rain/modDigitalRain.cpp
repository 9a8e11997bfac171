// The rain's columns: filled once from the source text, restarted at a random place each time
// their head reaches the bottom, drawn one character at a time.
#include "effects/rain/modDigitalRain.h"

#include "effects/RandomSource.h"
#include "platform/Rounding.h"

#include <QRect>

namespace {

// Eight lines of a small plotting program, each piece ending in one blank.
constexpr const char* kSourcePieces[] = {
    "from matplotlib import pyplot as plt  # library needed for plotting ",
    "import math  # needed for pi, sine ",
    "for x in range(0, 360, 10): ",
    "    y = 5 * math.sin(x * math.pi/180)  # pi/180 for degrees to radians ",
    "    print('x', x, '   y', y) ",
    "    plt.scatter(x, y, s=5, c='r') ",
    "    plt.pause(0.05) ",
    "plt.show() ",
};

constexpr int kBrightPlaces = 3; // characters right behind the head in full green
constexpr int kFadeStep = 10;    // green lost by each further character
constexpr int kLastGreen = 30;   // a tail ends before its green would fall to this

// The text of one character, made once for each byte: the rain draws some 1,300 a frame.
const QString& characterText(std::uint8_t byte)
{
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> made;
        for (std::size_t b = 0; b < made.size(); ++b)
            made[b] = QString(QLatin1Char(char(b)));
        return made;
    }();
    return texts[byte];
}

} // namespace

std::string modDigitalRain::pRainText()
{
    std::string text;
    for (const char* piece : kSourcePieces)
        text += piece;
    return text;
}

int modDigitalRain::pRainColumnFill(int column, const std::string& text, int pos)
{
    if (column < 0 || column >= kColumnCount || text.empty())
        return 0;
    DigitalRainColumn& c = m_columns[std::size_t(column)];
    const int length = int(text.size());
    for (int row = 0; row < kFillLen; ++row) {
        if (pos >= length)
            pos = 0;
        c.Chars[std::size_t(row)] = std::uint8_t(text[std::size_t(pos)]);
        ++pos;
    }
    c.Chars[kFillLen] = 0;
    c.FillLen = kFillLen;
    return pos;
}

void modDigitalRain::pRainInit()
{
    if (m_initialised)
        return;
    m_initialised = true;
    // The area and the character size keep what the repaint set before the first frame.
    m_columns = {};
    const std::string text = pRainText();
    int pos = 0;
    for (int column = 0; column < kColumnsInUse; ++column)
        pos = pRainColumnFill(column, text, pos);
}

void modDigitalRain::pRainReset()
{
    pRainInit();
    // Forgetting the height, rather than going back to a fixed 1000 pixels, keeps a text area
    // taller than 1100 pixels from counting as grown, and restarting the rain, on every frame.
    m_rememberedHeight = -1;
    m_shown = {};
    for (int column = 0; column < kColumnsInUse; ++column) {
        m_columns[std::size_t(column)].Active = false;
        m_columns[std::size_t(column)].Running = false;
    }
}

void modDigitalRain::pRainSetArea(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    if (m_rememberedHeight < 0 || height < m_rememberedHeight) {
        m_rememberedHeight = height;
    } else if (height > m_rememberedHeight + kGrowthReset) {
        pRainReset();
        m_rememberedHeight = height;
    }
    m_geometryChanged = true;
}

void modDigitalRain::pRainSetCharSize(int fontHeight, int rowHeight)
{
    m_fontHeight = fontHeight;
    m_rowHeight = rowHeight;
    m_geometryChanged = true;
}

int modDigitalRain::activeColumns() const
{
    int count = 0;
    for (int column = 0; column < kColumnsInUse; ++column)
        count += m_columns[std::size_t(column)].Active ? 1 : 0;
    return count;
}

void modDigitalRain::startColumn(DigitalRainColumn& column)
{
    column.Y = m_top;
    column.X = m_left + roundHalfEven(m_random.next() * m_width);
    column.MaxLen = m_rows;
    column.StepY = m_rowHeight;
    column.Running = true;
}

void modDigitalRain::pRainDraw(DrawSurface& surface)
{
    pRainStep();
    pRainDrawShown(surface);
}

void modDigitalRain::pRainStep()
{
    pRainInit();
    if (m_geometryChanged) {
        m_geometryChanged = false;
        if (m_rowHeight == 0)
            m_rowHeight = kDefaultRowHeight;
        m_rows = roundHalfEven(double(m_height) / m_rowHeight);
    }
    int inactive = 0;
    for (int index = 0; index < kColumnsInUse; ++index) {
        DigitalRainColumn& column = m_columns[std::size_t(index)];
        m_shown[std::size_t(index)] = false;
        if (!column.Active) {
            ++inactive;
            if (inactive < kNewColumnLimit) {
                column.Active = true;
                startColumn(column);
            }
        } else if (!column.Running) {
            startColumn(column);
        }
        if (column.Running)
            pRainColumnStep(index);
    }
}

// Drawing changes nothing, so a repaint between two steps shows the same frame.
void modDigitalRain::pRainDrawShown(DrawSurface& surface)
{
    m_font = SurfaceFont{QStringLiteral("Consolas"), m_fontHeight, true};
    surface.setClip(QRect(m_left, m_top, m_width, m_height));
    for (int index = 0; index < kColumnsInUse; ++index)
        if (m_shown[std::size_t(index)])
            pRainColumnDraw(surface, index);
    surface.resetClip();
}

int modDigitalRain::greenAt(int placeBehindHead)
{
    if (placeBehindHead < 0)
        return -1;
    if (placeBehindHead <= kBrightPlaces)
        return 255;
    const int green = 255 - kFadeStep * (placeBehindHead - kBrightPlaces);
    return green > kLastGreen ? green : -1;
}

// The head moves one row; past the last row it goes back to row 1 and the column stops, still
// shown in this frame.
void modDigitalRain::pRainColumnStep(int index)
{
    if (index < 0 || index >= kColumnCount)
        return;
    DigitalRainColumn& column = m_columns[std::size_t(index)];
    ++column.DrawnLen;
    if (column.DrawnLen > column.MaxLen) {
        column.DrawnLen = 1;
        column.Running = false;
    }
    m_shown[std::size_t(index)] = true;
}

void modDigitalRain::pRainColumnDraw(DrawSurface& surface, int index)
{
    if (index < 0 || index >= kColumnCount)
        return;
    const DigitalRainColumn& column = m_columns[std::size_t(index)];
    for (int place = 0; place <= column.DrawnLen; ++place) {
        const int green = greenAt(place);
        if (green < 0)
            break;
        const int charIndex = column.DrawnLen - place;
        // Rows past the column's characters keep their place but show nothing.
        if (charIndex >= kCharsPerColumn)
            continue;
        // A blank shows nothing on the transparent background, so it is not drawn at all.
        const std::uint8_t byte = column.Chars[std::size_t(charIndex)];
        if (byte == 0 || byte == ' ')
            continue;
        const Color color = place == 0 ? Color::fromRgb(255, 255, 255)
                                       : Color::fromRgb(0, green, 0);
        surface.text(column.X, column.Y + column.StepY * charIndex, characterText(byte), m_font,
                     color);
    }
}
