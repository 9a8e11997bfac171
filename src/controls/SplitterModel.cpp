// The splitter bar's limits, drag arithmetic and grip position.
#include "controls/SplitterModel.h"

#include "platform/Rounding.h"

#include <algorithm>

void SplitterModel::pSetLimits(int limitLeft, int limitRight)
{
    // Both limits are floored at 5, so 0 or a negative limit becomes 5.
    m_limitLeft = std::max(5, limitLeft);
    m_limitRight = std::max(5, limitRight);
}

void SplitterModel::press(int holdingWidth, int barLeft, int cursorX)
{
    m_holdingWidth = holdingWidth;
    m_pressLeft = barLeft;
    m_pressCursorX = cursorX;
    m_dragging = true;
}

std::optional<int> SplitterModel::dragTo(int cursorX) const
{
    if (!m_dragging)
        return std::nullopt;
    // The bar moves by the cursor's offset since the press, so where on the bar it was grabbed
    // does not matter.
    int left = m_pressLeft + (cursorX - m_pressCursorX);
    if (left < m_limitLeft)
        left = m_limitLeft;
    // The right limit is applied last, so it wins in a narrow window. Width 30 with both limits at
    // 20 gives rightMost = 4, below limitLeft.
    const int rightMost = m_holdingWidth - (m_limitRight + BarWidth);
    if (left > rightMost)
        left = rightMost;
    return left;
}

std::optional<int> SplitterModel::gripY(int barHeight)
{
    // The grip is centred. A bar 40 high gives 4; a bar 32 high gives 0, so no grip is drawn.
    const int y = roundHalfEven((barHeight - GripHeight) / 2.0);
    if (y > 0)
        return y;
    return std::nullopt;
}
