// Text measurement with Qt's font metrics; needs a running QGuiApplication.
#pragma once

#include "common/TextMeasure.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <memory>

// The font that QtTextMeasure measures with. Draw text in this font too: its glyphs advance in
// whole pixels, so text drawn at a cell position stays on the measured cell grid.
QFont measuredFont(const QString& fontName, int pixelHeight, bool bold);

class QtTextMeasure final : public TextMeasure {
public:
    TextExtent lineExtent(const QString& text, const QString& fontName, int pixelHeight,
                          bool bold) const override;
    TextExtent blockExtent(const QString& text, const QString& fontName, int pixelHeight,
                           bool bold) const override;

private:
    // Null for a height below one pixel. Metrics are kept per font because layouts measure
    // the same few fonts again on every zoom step and resize.
    const QFontMetrics* metricsFor(const QString& fontName, int pixelHeight, bool bold) const;

    mutable QHash<QString, std::shared_ptr<QFontMetrics>> m_metrics;
};
