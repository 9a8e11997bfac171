// The small pictures of the menu bar and the context menus, painted here in code: one set of 84,
// chosen by index from the menus' item tables.
#pragma once

#include <QImage>
#include <QSize>

namespace MenuIcons {

// The pictures are numbered 0 to 83.
constexpr int kCount = 84;

// The size of picture index: between 11 x 12 and 18 x 20 pixels; an empty size for an index outside
// the set.
QSize size(int index);

// Picture index on a transparent background; a null image for an index outside the set.
QImage picture(int index);

} // namespace MenuIcons
