// Zoom levels as a table.
#include "editor/view/EditorZoom.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <array>

namespace EditorZoom {

namespace {

// Entry i is the factor of level i for 0 to kZoomMax; negative levels never index it.
constexpr std::array<double, kZoomMax + 1> kFactors = {1, 1.15, 1.25, 1.5, 1.75, 2, 2.5, 3};

int held(int zoomIdx) { return std::clamp(zoomIdx, kZoomMin, kZoomMax); }

} // namespace

double factor(int zoomIdx)
{
    const int level = held(zoomIdx);
    // Below 0 the level itself comes back, so factor(-3) is -3, which zoomedHeight adds as pixels.
    return level < 0 ? double(level) : kFactors[std::size_t(level)];
}

QString label(int zoomIdx)
{
    const int level = held(zoomIdx);
    // Level -5 gives 100 × 8 / 13 = 61.54, shown as "62%"; level 3 gives 150, shown as "150%".
    const int percent = level < 0 ? int(roundHalfEven(100.0 * (13 + level) / 13.0))
                                  : int(roundHalfEven(100.0 * factor(level)));
    return QString::number(percent) + QLatin1Char('%');
}

int zoomedHeight(int baseHeight, int zoomIdx)
{
    const double f = factor(zoomIdx);
    // With base 14: level -2 gives 12, level 1 gives 16.1, rounded to 16, and level 3 gives 21.
    return f < 1 ? baseHeight + int(f) : int(roundHalfEven(baseHeight * f));
}

} // namespace EditorZoom
