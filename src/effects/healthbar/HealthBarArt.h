// The health bar's picture: its two icons, drawn on black (the transparent colour) in one
// 38 x 21 sheet, and the whole window as one drawing pass paints it.
#pragma once

#include <QImage>

class HealthBarModel;
class QPainter;

namespace HealthBarArt {

constexpr int kSheetWidth = 38;
constexpr int kSheetHeight = 21;

// pctSrcIcons: a white shield of 18 x 21 at (0, 0) and a white cross of 19 x 21 at (19, 0).
QImage iconSheet();
// One drawing pass of the window into its 350 x 56 picture.
void paint(QPainter& painter, const HealthBarModel& model);

} // namespace HealthBarArt
