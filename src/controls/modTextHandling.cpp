// Multi-line extents through the measurement service. Layouts are in 96-dpi pixels, so a point
// is always 96/72 pixels here whatever the screen's text size.
#include "controls/modTextHandling.h"

#include "common/TextMeasure.h"
#include "platform/Rounding.h"

namespace modTextHandling {

namespace {

constexpr int kLayoutDpi = 96;
constexpr int kPointsPerInch = 72;

} // namespace

bool pMeasureText(const TextMeasure& measure, const QString& Text, const QString& FontName,
                  int FontSize, bool Bold, bool SizeInPoints, int& Width, int& Height)
{
    const int pixelHeight = SizeInPoints ? pPointsToPixels(FontSize) : FontSize;
    const TextExtent extent = measure.blockExtent(Text, FontName, pixelHeight, Bold);
    Width = extent.width;
    Height = extent.height;
    return extent.height > 0;
}

int pPointsToPixels(int Points)
{
    return roundHalfEven(double(Points) * kLayoutDpi / kPointsPerInch);
}

} // namespace modTextHandling
