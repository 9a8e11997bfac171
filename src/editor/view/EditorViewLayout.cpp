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
                                   bool horzBarNeeded, int lineCnt)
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
    const int below = EditorViewLayout::kStatusHeight +
                      (horzBarNeeded ? EditorViewLayout::kScrollBarSize : 0);
    v.textHeight = height - EditorViewLayout::kTextTop - below;
    // The gutter is as wide as the largest number it can show (the view scrolls two lines past
    // the text, and the rows below the text are numbered too), and at least four digits wide.
    const int largest = std::max(lineCnt, 0) + 2 + v.textHeight / v.charHeight + 1;
    const int digits = std::max(4, int(QString::number(largest).size()));
    int digitsWidth = 0;
    textSize.pGetTextSize(QString(digits, QLatin1Char('0')), QStringLiteral("Arial Narrow"),
                          v.gutterFontSize, false, digitsWidth, h);
    v.gutterWidth = digitsWidth + 2 * v.gutterTextOffset;
    v.textLeft = v.gutterWidth + EditorViewLayout::kGutterLeft;
    v.textWidth = width - v.textLeft - (EditorViewLayout::kScrollBarSize + 4);
    v.gutterHeight = v.textHeight + 18;
    return v;
}
