// Places the texts of a status strip (the editor's and the terminal's) so that none runs into the
// next one or under the buttons at the strip's right end, however long its numbers grow.
#pragma once

#include <vector>

struct StatusStripItem {
    int x = 0;     // where the item stands when there is room: its left edge in pixels
    int width = 0; // its measured width
};

// The left edge of each item, in order. An item stays at its x unless the one before it would
// reach into it; it then follows that one after gap pixels. When the last item would pass
// rightLimit, the items move left as far as their gaps allow; what still does not fit keeps its
// order and runs past the limit.
std::vector<int> layOutStatusStrip(const std::vector<StatusStripItem>& items, int rightLimit,
                                   int gap);
