// QPainter drawing for the editor view; text in the font the measurement used, so glyphs stand
// on the measured cell grid.
#include "editor/ui/QtDrawSurface.h"

#include "common/QtTextMeasure.h"
#include "platform/QtColor.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>

#include <memory>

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
    const QStaticText& laidOut = staticText(text);
    const int left = align == Align::Right ? x - int(laidOut.size().width()) : x;
    m_painter.drawStaticText(left, y, laidOut);
}

// Laying a text out costs more than drawing it, and a view shows the same words and numbers
// again and again: each text is laid out once in each font and kept, up to a bound.
const QStaticText& QtDrawSurface::staticText(const QString& text)
{
    // Single characters (the digital rain draws some thousand a frame) are found by their code
    // in the font's table, without building a key.
    if (text.size() == 1 && text.front().unicode() < 256) {
        std::optional<QStaticText>& kept = m_fontTexts->characters[text.front().unicode()];
        if (!kept) {
            kept.emplace(text);
            kept->setTextFormat(Qt::PlainText);
            kept->prepare(QTransform(), m_painter.font());
        }
        return *kept;
    }
    static constexpr int kKeptTexts = 8192;
    static QHash<QString, QStaticText> kept;
    if (kept.size() >= kKeptTexts)
        kept.clear();
    const QString key = m_fontTexts->key + text;
    auto it = kept.find(key);
    if (it == kept.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), m_painter.font());
        it = kept.insert(key, laidOut);
    }
    return *it;
}

void QtDrawSurface::selectFont(const SurfaceFont& font)
{
    if (font.pixelHeight == m_font.pixelHeight && font.bold == m_font.bold &&
        font.name == m_font.name)
        return;
    m_font = font;
    m_painter.setFont(measuredFont(font.name, font.pixelHeight, font.bold));
    // The font's key is built here, once for each change of font, not for every text drawn.
    const QString key = font.name + QLatin1Char('/') + QString::number(font.pixelHeight) +
                        (font.bold ? QLatin1String("b/") : QLatin1String("/"));
    static QHash<QString, std::shared_ptr<FontTexts>> fonts;
    std::shared_ptr<FontTexts>& texts = fonts[key];
    if (!texts)
        texts = std::make_shared<FontTexts>(FontTexts{key, {}});
    m_fontTexts = texts.get();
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
