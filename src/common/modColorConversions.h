// Colour conversions: channel packing, colour texts "#RRGGBB", and hue, saturation and
// lightness, with shifts of hue and changes of lightness and saturation. No state.
#pragma once

#include "platform/Color.h"

#include <QString>
#include <optional>

namespace modColorConversions {

// Red + 256 x Green + 65536 x Blue.
Color pRGB(int Red, int Green, int Blue);

// Six upper-case hexadecimal digits, red first, without a number sign: "141414".
QString pColorToHex(Color color);

// The reader of colour texts: an optional "#", then exactly six hexadecimal digits of either
// case, red first. Nothing for any other text.
std::optional<Color> pHexToColor(const QString& Text);

// The six digits read as one plain number, the first digit most significant (so red lands in
// the high byte); -1 for a text that is not an optional "#" and six hexadecimal digits.
int pHexToLong(const QString& Text);

// Hue 0..359 degrees, saturation 0..255 and lightness (Value) 0..255 of a colour, each rounded
// half to even. With IsBGR the colour holds red in its third byte instead of its low byte.
// Returns 0.
int pColorToHSV(Color color, int& Hue, int& Sat, int& Value, bool IsBGR);

// The colour of a hue, saturation and lightness. A hue outside 0..359 is taken modulo 360, and
// saturation and lightness are held within 0..255. Returns 0.
int pHSVToColor(int Hue, int Sat, int Value, Color& out);

// The colour with its hue turned by Shift degrees, either way; lightness and saturation kept.
Color pColorHueShift(Color color, int Shift);

// The colour with its lightness and saturation changed by the given percentages, each result
// held within 0..255; the hue is kept.
Color pColorAdjust(Color color, int ValuePercent, int SatPercent);

} // namespace modColorConversions
