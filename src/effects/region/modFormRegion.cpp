// Cutting the Swiss Cheeze holes: the window's shape is rebuilt from its rounded rectangle on
// every step, so a resized window's outline follows its current size.
#include "effects/region/modFormRegion.h"

#include "controls/frame/FormStyleLoaderPlan.h"
#include "effects/RandomSource.h"
#include "platform/Rounding.h"

void modFormRegion::pRegionAddHole(RegionWindow& window, int width, int height, int corner)
{
    if (m_state.HoleCount >= kMaxSteps)
        return;
    if (m_state.HoleCount == 0) {
        m_state.BaseWidth = width;
        m_state.BaseHeight = height;
        m_state.HoleMin = kHoleMin;
        m_state.HoleMax = kHoleMax;
        m_state.HoleRegion = newHole();
    }
    ++m_state.HoleCount;
    // A rounded rectangle over the whole window: the helper leaves out its right and bottom
    // edges, so it is given one pixel more each way.
    const QRegion outline = roundWindowRegion(width + 1, height + 1, corner);
    m_state.HoleRegion += newHole();
    m_state.WindowRegion = outline.subtracted(m_state.HoleRegion);
    window.setWindowShape(m_state.WindowRegion);
}

QRegion modFormRegion::newHole()
{
    const int d = roundHalfEven(m_state.HoleMin + m_random.next() * (m_state.HoleMax -
                                                                      m_state.HoleMin));
    const int x = roundHalfEven(m_random.next() * (m_state.BaseWidth - d));
    const int y = roundHalfEven(m_random.next() * (m_state.BaseHeight - d)) + kHoleDrop;
    return QRegion(x, y, d, d, QRegion::Ellipse);
}

void modFormRegion::pRegionRestore(RegionWindow& window)
{
    window.clearWindowShape();
}

void modFormRegion::pRegionCleanUp()
{
    m_state = RegionHoleState();
}
