// A text measurement with fixed cells: every character of a font height is one cell wide and
// every line one cell high, so layouts come out in round numbers on any machine.
#pragma once

#include "common/TextMeasure.h"

#include <QMap>
#include <QStringList>
#include <algorithm>

class FakeTextMeasure final : public TextMeasure {
public:
    // The cell of a font height: set by setCell, else half the height wide (at least 1) and
    // the height plus a quarter high. Bold cells are the same as normal ones.
    struct Cell {
        int width = 0;
        int height = 0;
    };

    void setCell(int pixelHeight, int width, int height) { m_cells[pixelHeight] = {width, height}; }
    Cell cell(int pixelHeight) const
    {
        if (m_cells.contains(pixelHeight))
            return m_cells.value(pixelHeight);
        return {std::max(1, pixelHeight / 2), pixelHeight + pixelHeight / 4};
    }

    // Every measurement fails ({0, 0}) while set, as a font that cannot be made.
    void setFailing(bool failing) { m_failing = failing; }

    TextExtent lineExtent(const QString& text, const QString& fontName, int pixelHeight,
                          bool bold) const override
    {
        record(fontName, pixelHeight, bold);
        if (m_failing || pixelHeight < 1)
            return {};
        const Cell c = cell(pixelHeight);
        return {int(text.size()) * c.width, c.height};
    }

    TextExtent blockExtent(const QString& text, const QString& fontName, int pixelHeight,
                           bool bold) const override
    {
        record(fontName, pixelHeight, bold);
        if (m_failing || pixelHeight < 1)
            return {};
        const QStringList lines = textLines(text);
        qsizetype longest = 0;
        for (const QString& line : lines)
            longest = std::max(longest, line.size());
        const Cell c = cell(pixelHeight);
        return {int(longest) * c.width, int(lines.size()) * c.height};
    }

    // What was asked: the number of measurements and the font of the last one.
    int calls() const { return m_calls; }
    QString lastFontName() const { return m_lastFontName; }
    int lastPixelHeight() const { return m_lastPixelHeight; }
    bool lastBold() const { return m_lastBold; }

private:
    void record(const QString& fontName, int pixelHeight, bool bold) const
    {
        ++m_calls;
        m_lastFontName = fontName;
        m_lastPixelHeight = pixelHeight;
        m_lastBold = bold;
    }

    QMap<int, Cell> m_cells;
    bool m_failing = false;
    mutable int m_calls = 0;
    mutable QString m_lastFontName;
    mutable int m_lastPixelHeight = 0;
    mutable bool m_lastBold = false;
};
