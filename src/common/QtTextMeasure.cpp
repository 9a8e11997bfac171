// Extents from QFontMetrics: advance widths, and the font's ascent plus descent per line.
#include "common/QtTextMeasure.h"

#include <QFont>
#include <algorithm>

namespace {

// A program measures a handful of fonts; far more than that means sizes are being generated,
// and the cache starts again rather than grow without end.
constexpr qsizetype kMaxCachedFonts = 64;

} // namespace

QFont measuredFont(const QString& fontName, int pixelHeight, bool bold)
{
    QFont font(fontName);
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    // Hinted glyphs advance in whole pixels, as the cells of the editor and the terminal assume.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

const QFontMetrics* QtTextMeasure::metricsFor(const QString& fontName, int pixelHeight,
                                              bool bold) const
{
    if (pixelHeight < 1)
        return nullptr;
    const QString key = fontName + QLatin1Char('/') + QString::number(pixelHeight)
                        + (bold ? QLatin1String("/b") : QLatin1String("/n"));
    auto found = m_metrics.constFind(key);
    if (found != m_metrics.constEnd())
        return found->get();
    if (m_metrics.size() >= kMaxCachedFonts)
        m_metrics.clear();
    auto metrics = std::make_shared<QFontMetrics>(measuredFont(fontName, pixelHeight, bold));
    m_metrics.insert(key, metrics);
    return metrics.get();
}

TextExtent QtTextMeasure::lineExtent(const QString& text, const QString& fontName,
                                     int pixelHeight, bool bold) const
{
    const QFontMetrics* metrics = metricsFor(fontName, pixelHeight, bold);
    if (metrics == nullptr)
        return {};
    return {metrics->horizontalAdvance(text), metrics->height()};
}

TextExtent QtTextMeasure::blockExtent(const QString& text, const QString& fontName,
                                      int pixelHeight, bool bold) const
{
    const QFontMetrics* metrics = metricsFor(fontName, pixelHeight, bold);
    if (metrics == nullptr)
        return {};
    const QStringList lines = textLines(text);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics->horizontalAdvance(line));
    return {width, int(lines.size()) * metrics->height()};
}
