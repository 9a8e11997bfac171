// QPainter drawing for the editor view; text in the font the measurement used, so glyphs stand
// on the measured cell grid.
#include "editor/ui/QtDrawSurface.h"

#include "common/QtTextMeasure.h"
#include "platform/QtColor.h"

#include <QFontMetrics>
#include <QPainter>

void QtDrawSurface::clear()
{
    const QRect all = m_painter.window();
    m_painter.fillRect(all, Qt::black);
}

void QtDrawSurface::fillRect(const QRect& rect, Color color)
{
    m_painter.fillRect(rect, toQColor(color));
}

void QtDrawSurface::line(int x1, int y1, int x2, int y2, Color color)
{
    m_painter.setPen(QPen(toQColor(color), 1));
    m_painter.drawLine(x1, y1, x2, y2);
}

void QtDrawSurface::text(int x, int y, const QString& text, const SurfaceFont& font, Color color,
                         Align align)
{
    if (text.isEmpty() || font.pixelHeight < 1)
        return;
    selectFont(font);
    m_painter.setPen(toQColor(color));
    const int left = align == Align::Right ? x - m_painter.fontMetrics().horizontalAdvance(text)
                                           : x;
    m_painter.drawText(left, y + m_ascent, text);
}

void QtDrawSurface::selectFont(const SurfaceFont& font)
{
    if (font.pixelHeight == m_font.pixelHeight && font.bold == m_font.bold &&
        font.name == m_font.name)
        return;
    m_font = font;
    m_painter.setFont(measuredFont(font.name, font.pixelHeight, font.bold));
    m_ascent = m_painter.fontMetrics().ascent();
}

void QtDrawSurface::setBounds(const QRect& bounds)
{
    m_bounds = bounds;
    resetClip();
}

void QtDrawSurface::setClip(const QRect& rect)
{
    m_painter.setClipRect(m_bounds.isEmpty() ? rect : rect.intersected(m_bounds));
}

void QtDrawSurface::resetClip()
{
    if (m_bounds.isEmpty())
        m_painter.setClipping(false);
    else
        m_painter.setClipRect(m_bounds);
}
