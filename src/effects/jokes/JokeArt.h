// Artwork of the assistant and the health items window, drawn in code at the sizes their
// layouts fix.
#pragma once

#include <QImage>

namespace JokeArt {

constexpr int kBannerWidth = 355;
constexpr int kBannerHeight = 84;
constexpr int kItemSize = 48;

// The assistant's banner: a friendly robot face on a blue-violet gradient with sparkles.
QImage assistantBanner();
// The health items, side by side: a heart, a potion and a shield, each 48 x 48.
QImage healthItems();

} // namespace JokeArt
