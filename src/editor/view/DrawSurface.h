// The one drawing surface the editor view paints through: filled rectangles, lines and text in
// a named font. The window implements it over QPainter; tests record what was drawn.
#pragma once

#include "platform/Color.h"

#include <QRect>
#include <QString>

// A font as the drawing names it: the windows name ("Consolas", "Arial Narrow"), a character
// height in pixels and normal or bold weight, as the text measurement takes it.
struct SurfaceFont {
    QString name;
    int pixelHeight = 0;
    bool bold = false;
};

class DrawSurface {
public:
    enum class Align { Left, Right };

    virtual ~DrawSurface() = default;

    // Clears the whole surface to black before a repaint composes it anew.
    virtual void clear() = 0;
    virtual void fillRect(const QRect& rect, Color color) = 0;
    // A line one pixel wide from (x1, y1) to (x2, y2), both ends drawn.
    virtual void line(int x1, int y1, int x2, int y2, Color color) = 0;
    // Text with the top of its line box at y; x is its left edge, or its right edge for
    // Align::Right. The background stays as it is (transparent text).
    virtual void text(int x, int y, const QString& text, const SurfaceFont& font, Color color,
                      Align align = Align::Left) = 0;
    // Drawing outside rect is dropped until the clip is reset.
    virtual void setClip(const QRect& rect) = 0;
    virtual void resetClip() = 0;
};
