// Rounding of computed positions, sizes and percentages: to nearest, halves to even.
#pragma once

#include <cfenv>
#include <cmath>

inline int roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which we never change from to-nearest-even.
    return static_cast<int>(std::nearbyint(value));
}
