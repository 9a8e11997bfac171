// The help pop-up's size from its measured text and optional picture.
#pragma once

#include <QSize>

struct HelpPopupLayout {
    int textLeft = 3;
    int textTop = 20;
    int textWidth = 0;
    int textHeight = 0;
    int graphicWidth = 0; // picture box, 0 without a picture
    int graphicHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    bool verticalScrollBar = false;
    bool horizontalScrollBar = false;
};

// The text's measured size in pixels, and the picture's size (empty for none). The window stays
// within 100..800 x 50..700, plus 20 in width for a vertical scroll bar.
HelpPopupLayout helpPopupLayout(QSize measuredText, QSize graphic);
