// The largest size a window may take during one move by its frame: never less than 1400 x 1000,
// more when the stored sizes ask for more. Stands in for the size-limit hook around a move.
#pragma once

#include <QSize>

#include <algorithm>

namespace modSubClass {

inline QSize pSubClass_MaxTrackSize(int width, int height)
{
    return {std::max(width, 1400), std::max(height, 1000)};
}

} // namespace modSubClass
