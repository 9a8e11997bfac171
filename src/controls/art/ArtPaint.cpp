// Flat shading and the button marks, drawn with plain lines and rectangles.
#include "controls/art/ArtPaint.h"

#include <QPainter>
#include <QPainterPath>

namespace art {

QColor mix(const QColor& from, const QColor& to, double amount)
{
    // Each channel is mixed linearly, and +0.5 rounds to nearest because amounts from 0 to 1 keep
    // the values non-negative. 10 to 21 at 0.5 gives 16. Alpha is not carried over, so the result
    // is opaque.
    const auto channel = [amount](int a, int b) { return int(a + (b - a) * amount + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

QColor titleRow(const Palette& palette, int row, int rows)
{
    // The edge rows are tested first, so the middle branch runs only when rows is at least 3 and
    // never divides by zero. With rows of 1, every row at or below 0 gets the top line.
    if (row <= 0)
        return palette.barTop.lighter(118);
    if (row >= rows - 1)
        return palette.barLine;
    // Row 2 of 5 mixes halfway (amount 0.5), and row 1 of 5 mixes a quarter.
    return mix(palette.barTop, palette.barBottom, double(row) / (rows - 1));
}

void shadeTitle(QPainter& painter, const QRect& area, const Palette& palette, int firstRow,
                int rows)
{
    // One-pixel rows are offset by firstRow, so a piece whose top sits at bar row 6 paints bar
    // rows 6, 7 and so on, matching the bar behind it.
    for (int i = 0; i < area.height(); ++i)
        painter.fillRect(QRect(area.left(), area.top() + i, area.width(), 1),
                         titleRow(palette, firstRow + i, rows));
}

void shadeDown(QPainter& painter, const QRect& area, const QColor& top, const QColor& bottom)
{
    const int rows = area.height();
    for (int row = 0; row < rows; ++row) {
        // A one-row area takes the top colour alone, and an area with no height draws nothing.
        const double amount = rows > 1 ? double(row) / (rows - 1) : 0.0;
        painter.fillRect(QRect(area.left(), area.top() + row, area.width(), 1),
                         mix(top, bottom, amount));
    }
}

void shadeAcross(QPainter& painter, const QRect& area, const QColor& left, const QColor& right)
{
    const int columns = area.width();
    for (int column = 0; column < columns; ++column) {
        // This is the same rule turned sideways: one column takes the left colour, and no width
        // draws nothing.
        const double amount = columns > 1 ? double(column) / (columns - 1) : 0.0;
        painter.fillRect(QRect(area.left() + column, area.top(), 1, area.height()),
                         mix(left, right, amount));
    }
}

namespace {

void drawHelpMark(QPainter& painter, const QPoint& c, const QColor& color)
{
    // A question mark built from blocks: hook, stem and dot.
    painter.fillRect(QRect(c.x() - 3, c.y() - 5, 6, 2), color);
    painter.fillRect(QRect(c.x() + 2, c.y() - 4, 2, 3), color);
    painter.fillRect(QRect(c.x(), c.y() - 2, 2, 2), color);
    painter.fillRect(QRect(c.x() - 1, c.y() - 1, 2, 2), color);
    painter.fillRect(QRect(c.x() - 1, c.y() + 3, 2, 2), color);
    painter.fillRect(QRect(c.x() - 4, c.y() - 4, 2, 2), color);
}

void drawCross(QPainter& painter, const QPoint& c, int half, const QColor& color)
{
    // i runs from -half to half, giving 2 × half + 1 steps. Each step is a 2-pixel dash on both
    // diagonals, and they cross at c.
    for (int i = -half; i <= half; ++i) {
        painter.fillRect(QRect(c.x() + i, c.y() + i, 2, 1), color);
        painter.fillRect(QRect(c.x() + i, c.y() - i, 2, 1), color);
    }
}

} // namespace

void drawGlyph(QPainter& painter, const QRect& area, Glyph glyph, const QColor& color)
{
    // Integer halving picks the lower-right of the two middle pixels when a side is even.
    const QPoint c(area.left() + area.width() / 2, area.top() + area.height() / 2);
    // save and restore keep the hint, pen and brush changes below from reaching the caller's
    // painter.
    painter.save();
    // Antialiasing is off so that every block lands on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    switch (glyph) {
    case Glyph::Help:
        drawHelpMark(painter, c, color);
        break;
    case Glyph::Minimize:
        painter.fillRect(QRect(c.x() - 4, c.y() + 2, 8, 2), color);
        break;
    case Glyph::Maximize:
        // The bar is 9 wide because drawRect with a one-pixel pen covers width + 1 pixels, so the
        // thick top matches the 8-wide outline below it.
        painter.fillRect(QRect(c.x() - 4, c.y() - 4, 9, 2), color);
        painter.setPen(color);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(c.x() - 4, c.y() - 4, 8, 8));
        break;
    case Glyph::Restore:
        // The back window shows only its top and right side behind the front one.
        painter.fillRect(QRect(c.x() - 2, c.y() - 5, 7, 2), color);
        painter.fillRect(QRect(c.x() + 4, c.y() - 5, 1, 6), color);
        // This is 7 wide for the same reason: the 6-wide outline drawn below covers 7 pixels.
        painter.fillRect(QRect(c.x() - 5, c.y() - 2, 7, 2), color);
        painter.setPen(color);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(c.x() - 5, c.y() - 2, 6, 6));
        break;
    case Glyph::Close:
        // The dashes are 2 wide, so shifting the centre one pixel left makes the cross span c.x -
        // 5 to c.x + 4.
        drawCross(painter, c - QPoint(1, 0), 4, color);
        break;
    case Glyph::Menu:
        // The three bars sit at -4, 0 and +4, each 2 high starting one row above its offset.
        for (int row = -4; row <= 4; row += 4)
            painter.fillRect(QRect(c.x() - 6, c.y() + row - 1, 12, 2), color);
        break;
    case Glyph::Pin:
        painter.fillRect(QRect(c.x() - 4, c.y() - 6, 8, 2), color);
        painter.fillRect(QRect(c.x() - 2, c.y() - 4, 4, 5), color);
        painter.fillRect(QRect(c.x() - 5, c.y() + 1, 10, 2), color);
        painter.fillRect(QRect(c.x(), c.y() + 3, 1, 4), color);
        break;
    case Glyph::Check:
        // A short stroke of 3 columns steps down, then a long stroke of 6 columns steps up from
        // c.x - 1. Each dash is 2 high, so the two strokes join.
        for (int i = 0; i < 3; ++i)
            painter.fillRect(QRect(c.x() - 4 + i, c.y() + i - 1, 1, 2), color);
        for (int i = 0; i < 6; ++i)
            painter.fillRect(QRect(c.x() - 1 + i, c.y() + 1 - i, 1, 2), color);
        break;
    case Glyph::Grip:
        // Dots are 2 by 2 on a 4-pixel pitch, anchored 3 pixels in from the area's bottom-right.
        // Row r, counted upward, holds r + 1 dots ending in the right column, 10 dots in all.
        for (int row = 0; row < 4; ++row) {
            for (int column = 3 - row; column < 4; ++column)
                painter.fillRect(QRect(area.right() - 3 - 4 * (3 - column),
                                       area.bottom() - 3 - 4 * row, 2, 2), color);
        }
        break;
    }
    painter.restore();
}

void drawDisc(QPainter& painter, const QRect& area, const QColor& fill, const QColor& rim)
{
    painter.save();
    // Unlike the glyphs, the disc is antialiased so that its curved rim is smooth.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(rim, 1.0));
    painter.setBrush(fill);
    // The half-pixel inset keeps the one-pixel rim stroke, which is centred on the outline, inside
    // the area.
    painter.drawEllipse(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void drawProgramIcon(QPainter& painter, const QRect& area)
{
    const QRect page = area.adjusted(2, 1, -2, -1);
    painter.fillRect(page, QColor(0x2B, 0x5C, 0xB8));
    // Filling an inner rectangle over the first fill leaves a one-pixel border in the first
    // colour.
    painter.fillRect(page.adjusted(1, 1, -1, -1), QColor(0x3E, 0x7B, 0xE0));
    const QPoint c(page.left() + 4, page.top() + page.height() / 2);
    // The two dashes of each step run down-right and up-right from c and meet at c.x + 2, forming
    // a ">" mark. The bar drawn after it sits to its right, below the centre.
    for (int i = 0; i < 3; ++i) {
        painter.fillRect(QRect(c.x() + i, c.y() - 3 + i, 2, 1), QColor(0x9C, 0xF2, 0x6B));
        painter.fillRect(QRect(c.x() + i, c.y() + 3 - i, 2, 1), QColor(0x9C, 0xF2, 0x6B));
    }
    painter.fillRect(QRect(c.x() + 5, c.y() + 2, 5, 2), QColor(0xF0, 0xF0, 0xF0));
}

} // namespace art
