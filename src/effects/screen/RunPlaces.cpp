// The runs' places between ticks, and the rectangle each tick changes.
#include "effects/screen/RunPlaces.h"

#include <algorithm>

void RunPlaces::clear()
{
    for (Run& run : m_runs)
        run.placed = false;
    m_count = 0;
    m_known = false;
}

// Each pass measures the cell again, so a zoomed view's runs are measured at their new size.
void RunPlaces::startPass()
{
    m_count = 0;
    m_known = true;
    m_charWidth = 0;
    m_rowHeight = 0;
}

QPoint RunPlaces::place(int x, int y, int chars, int index, const Step& step)
{
    if (index < 0)
        return step(x, y, chars, index);
    if (std::size_t(index) >= m_runs.size())
        m_runs.resize(std::size_t(index) + 1);
    learnCellSize(index, x, y);
    Run& run = m_runs[std::size_t(index)];
    run.cellX = x;
    run.cellY = y;
    run.chars = chars;
    m_count = std::max(m_count, index + 1);
    if (!run.placed) {
        run.at = step(x, y, chars, index);
        run.placed = true;
    }
    return run.at;
}

// The cell is not told; it follows from the runs of a line, which stand one after the other,
// and from the lines, which stand one row apart (or a few, past empty lines).
void RunPlaces::learnCellSize(int index, int x, int y)
{
    if (index == 0 || std::size_t(index) > m_runs.size())
        return;
    const Run& before = m_runs[std::size_t(index) - 1];
    if (before.cellY == y && before.chars > 0 && x > before.cellX)
        m_charWidth = std::max(m_charWidth, (x - before.cellX) / before.chars);
    else if (y > before.cellY && (m_rowHeight == 0 || y - before.cellY < m_rowHeight))
        m_rowHeight = y - before.cellY;
}

QRect RunPlaces::runRect(QPoint at, int chars) const
{
    const int charWidth = m_charWidth > 0 ? m_charWidth : kDefaultCharWidth;
    const int rowHeight = m_rowHeight > 0 ? m_rowHeight : kDefaultRowHeight;
    return QRect(at.x(), at.y(), std::max(chars, 1) * charWidth, rowHeight)
        .adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

QRect RunPlaces::tick(const Step& step)
{
    QRect changed;
    for (int index = 0; index < m_count; ++index) {
        Run& run = m_runs[std::size_t(index)];
        const QPoint before = run.at;
        run.at = step(run.cellX, run.cellY, run.chars, index);
        // A run first placed by this tick had no place on the view before it.
        if (run.placed)
            changed |= runRect(before, run.chars);
        changed |= runRect(run.at, run.chars);
        run.placed = true;
    }
    return changed;
}
