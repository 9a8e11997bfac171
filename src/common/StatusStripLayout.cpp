// The status strip's placement of its texts.
#include "common/StatusStripLayout.h"

#include <algorithm>

std::vector<int> layOutStatusStrip(const std::vector<StatusStripItem>& items, int rightLimit,
                                   int gap)
{
    const std::size_t n = items.size();
    // left: each item at its place or behind the one before; right: the places that end the last
    // item at the limit with the smallest gaps.
    std::vector<int> left(n), right(n), x(n);
    for (std::size_t i = 0; i < n; ++i)
        left[i] = i == 0 ? items[i].x
                         : std::max(items[i].x, left[i - 1] + items[i - 1].width + gap);
    for (std::size_t i = n; i-- > 0;)
        right[i] = i + 1 == n ? rightLimit - items[i].width : right[i + 1] - gap - items[i].width;
    for (std::size_t i = 0; i < n; ++i) {
        const int floor = i == 0 ? 0 : x[i - 1] + items[i - 1].width + gap;
        x[i] = std::max(std::min(left[i], right[i]), floor);
    }
    return x;
}
