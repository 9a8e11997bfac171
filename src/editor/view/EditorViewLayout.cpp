// Layout arithmetic of the editor view.
#include "editor/view/EditorViewLayout.h"

#include "common/modTextSize.h"
#include "editor/view/EditorZoom.h"
#include "platform/Rounding.h"

#include <algorithm>

ViewScrollBarRect EditorViewLayout::horizontalBar() const
{
    return {horzBarNeeded, textLeft, textTop + textHeight, textWidth};
}

ViewScrollBarRect EditorViewLayout::verticalBar() const
{
    return {true, textLeft + textWidth, textTop, textHeight};
}

EditorViewLayout computeViewLayout(const TextMeasure& measure, int width, int height, int zoomIdx,
                                   bool horzBarNeeded)
{
    const modTextSize textSize(measure);
    EditorViewLayout v;
    v.clientWidth = width;
    v.clientHeight = height;
    v.horzBarNeeded = horzBarNeeded;
    v.zoomedFontHeight = EditorZoom::zoomedHeight(EditorViewLayout::kBaseFontHeight, zoomIdx);
    int w = 0, h = 0;
    textSize.pGetTextSize(QStringLiteral("0"), QStringLiteral("Consolas"), v.zoomedFontHeight,
                          false, w, h);
    v.charWidth = w > 0 ? w : 8;
    v.charHeight = h > 0 ? h : 12;
    v.gutterFontSize = std::max(v.zoomedFontHeight - 3, 7);
    v.gutterTextOffset = roundHalfEven(v.gutterFontSize / 2.0);
    int digitsWidth = 0;
    textSize.pGetTextSize(QStringLiteral("0000"), QStringLiteral("Arial Narrow"),
                          v.gutterFontSize, false, digitsWidth, h);
    v.gutterWidth = digitsWidth + 2 * v.gutterTextOffset;
    v.textLeft = v.gutterWidth + EditorViewLayout::kGutterLeft;
    v.textWidth = width - v.textLeft - (EditorViewLayout::kScrollBarSize + 4);
    const int below = EditorViewLayout::kStatusHeight +
                      (horzBarNeeded ? EditorViewLayout::kScrollBarSize : 0);
    v.textHeight = height - EditorViewLayout::kTextTop - below;
    v.gutterHeight = v.textHeight + 18;
    return v;
}
