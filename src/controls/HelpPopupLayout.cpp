// Sizing rules of the help pop-up.
#include "controls/HelpPopupLayout.h"

#include <algorithm>

namespace {
constexpr int MinWidth = 100, MaxWidth = 800, MinHeight = 50, MaxHeight = 700;
constexpr int ScrollBarWidth = 20;
} // namespace

HelpPopupLayout helpPopupLayout(QSize measuredText, QSize graphic)
{
    HelpPopupLayout layout;
    // The text box gets 10 pixels of padding over the measured size, and the picture box gets 4.
    layout.textWidth = measuredText.width() + 10;
    layout.textHeight = measuredText.height() + 10;
    if (!graphic.isEmpty()) {
        layout.graphicWidth = graphic.width() + 4;
        layout.graphicHeight = graphic.height() + 4;
    }
    const int gh = layout.graphicHeight;
    layout.textTop = gh + 20;
    int ww = std::max(layout.textWidth, layout.graphicWidth) + 6;
    int wh = gh + layout.textHeight + 23;
    // The overflow flags are taken before clamping, because after clamping the window never
    // exceeds the maximum.
    const bool tooWide = ww > MaxWidth;
    const bool tooHigh = wh > MaxHeight;
    ww = std::clamp(ww, MinWidth, MaxWidth);
    wh = std::clamp(wh, MinHeight, MaxHeight);
    if (tooWide)
        layout.textWidth = ww - 6;
    if (tooHigh) {
        // The text box shrinks to fit the clamped height. Text 800 high with no picture gives wh =
        // 833, clamped to 700, so textHeight = 677. The added scroll bar can take the window to
        // 820 wide.
        layout.textHeight = wh - gh - 23;
        layout.textWidth += ScrollBarWidth;
        ww += ScrollBarWidth;
        if (layout.graphicWidth > 0)
            layout.graphicWidth += ScrollBarWidth;
    }
    layout.windowWidth = ww;
    layout.windowHeight = wh;
    layout.verticalScrollBar = tooHigh;
    layout.horizontalScrollBar = tooWide;
    return layout;
}
