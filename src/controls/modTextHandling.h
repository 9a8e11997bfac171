// Text extents in a named font for the pop-ups that size themselves to their text, and the
// conversion of font points to pixels.
#pragma once

#include <QString>

class TextMeasure;

namespace modTextHandling {

// The pixel extent of Text, which may hold line breaks: the widest line and every line's
// height. FontSize is in points when SizeInPoints, else a character height in pixels. False
// when the font cannot be made; Width and Height are then 0.
bool pMeasureText(const TextMeasure& measure, const QString& Text, const QString& FontName,
                  int FontSize, bool Bold, bool SizeInPoints, int& Width, int& Height);

// Points as pixels of our 96-dpi layouts: Points x 96 / 72, rounded half to even.
int pPointsToPixels(int Points);

} // namespace modTextHandling
