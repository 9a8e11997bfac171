// Small drawing helpers shared by the sheet painters: flat shading and the button marks.
#pragma once

#include "controls/art/ArtStyle.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace art {

// Shading that changes only from top to bottom, so the area may be stretched sideways.
void shadeDown(QPainter& painter, const QRect& area, const QColor& top, const QColor& bottom);
// Shading that changes only from left to right, so the area may be stretched up and down.
void shadeAcross(QPainter& painter, const QRect& area, const QColor& left, const QColor& right);

// The marks drawn on buttons and small pictures.
enum class Glyph { Help, Minimize, Maximize, Restore, Close, Menu, Pin, Check, Grip };

// Draws the mark centred in the area, in one colour, with square ends.
void drawGlyph(QPainter& painter, const QRect& area, Glyph glyph, const QColor& color);

// A filled disc that fits the area, with a one-pixel rim.
void drawDisc(QPainter& painter, const QRect& area, const QColor& fill, const QColor& rim);

// The program's own small picture: a blue page with a green prompt mark.
void drawProgramIcon(QPainter& painter, const QRect& area);

QColor mix(const QColor& from, const QColor& to, double amount);

// The colour of row `row` of a title bar `rows` high: a light top line, the shading, a dark
// bottom line.
QColor titleRow(const Palette& palette, int row, int rows);
// Fills the area with title-bar rows firstRow, firstRow + 1, ... so a piece placed at that height
// on the bar blends with it.
void shadeTitle(QPainter& painter, const QRect& area, const Palette& palette, int firstRow,
                int rows);

} // namespace art
