// The thirteen zoom levels of the editor view: factor, status-strip label and font height.
#pragma once

#include <QString>

namespace EditorZoom {

constexpr int kZoomMin = -5;
constexpr int kZoomMax = 7;

// The factor of a level: below 0 the level itself (a number of pixels taken off the height),
// else 1, 1.15, 1.25, 1.5, 1.75, 2, 2.5, 3. Levels outside the range are held at its ends.
double factor(int zoomIdx);
// "62%" to "92%" below 0 ((13 + level) / 13 as a whole percentage), "100%" to "300%" above.
QString label(int zoomIdx);
// The font height of a level for a base height: base + factor when zooming out, else
// base × factor rounded to the nearest pixel, halves to even.
int zoomedHeight(int baseHeight, int zoomIdx);

} // namespace EditorZoom
