// The terminal's scroll strips and wheel: their ranges are the text's, and they move the view
// through every line stored and sideways to the end of the longest line.
#include "run/TerminalCore.h"

#include <algorithm>

namespace {

constexpr int kStripThickness = 17;

std::size_t stripIndex(bool vertical) { return vertical ? 0 : 1; }

// Where the view stands along a strip: its first line, or its first column.
int viewStart(const clsTermText& text, bool vertical)
{
    return vertical ? text.pFirstVisibleLine() : text.pFirstColumn();
}

} // namespace

std::optional<TerminalCore::ScrollLayout> TerminalCore::pViewScrollsLayout(int width, int height,
                                                                           int eventType)
{
    if (eventType == 3 || eventType == 4)
        return std::nullopt;
    ScrollLayout layout;
    layout.vertical.place =
        QRect(width - clsTermText::kVerticalStripInset, 21, kStripThickness, height - 60);
    layout.horizontal.place = QRect(3, height - 38, width - 23, kStripThickness);
    layout.statusBar = QRect(3, height - 20, width - 6, kStatusLineHeight);
    if (eventType == kLayoutReset) {
        m_text.pScrollEvent(0, true);
        m_text.pScrollEvent(0, false);
    }
    const auto fill = [this](ScrollBar& bar, bool vertical) {
        const clsTermText::ScrollRange range = m_text.pScrollRange(vertical);
        bar.maximum = range.maximum;
        bar.value = viewStart(m_text, vertical);
        bar.viewRatio = range.total > range.view ? float(range.view) / float(range.total) : 1.0f;
    };
    fill(layout.vertical, true);
    fill(layout.horizontal, false);
    return layout;
}

void TerminalCore::pScrollStripPress(bool vertical, int part)
{
    m_pressedPart[stripIndex(vertical)] = part;
}

int TerminalCore::pScrollStripMoved(bool vertical, int stripValue, bool thumbDrag)
{
    int& part = m_pressedPart[stripIndex(vertical)];
    const int current = viewStart(m_text, vertical);
    int next = current;
    if (part == 1 || part == 5)
        next = current + (part == 1 ? -1 : 1);
    else if (part == 2 || part == 4 || (part == 0 && thumbDrag))
        next = stripValue;
    // A press on the thumb itself moves nothing: the thumb's pixel is coarser than a line.
    part = 0;
    if (next != current)
        m_text.pScrollEvent(next, vertical);
    return viewStart(m_text, vertical);
}

bool TerminalCore::pMouseScrollWheel(int delta, bool horizontal)
{
    int& rest = m_wheelRest[stripIndex(!horizontal)];
    rest += delta;
    const int lines = rest / kWheelUnitsPerLine;
    rest -= lines * kWheelUnitsPerLine;
    if (lines == 0)
        return false;
    const int current = viewStart(m_text, !horizontal);
    m_text.pScrollEvent(current - lines, !horizontal);
    return viewStart(m_text, !horizontal) != current;
}
