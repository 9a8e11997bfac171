// The duck's artwork, drawn in code on black (the transparent colour): the duck itself, 143 x 151
// pixels, and its sheet of bill frames, 117 x 147 pixels with frames of 58 x 36 in two columns
// of four, frame k of a column at y = 37 k.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace DuckArt {

constexpr int kDuckWidth = 143;
constexpr int kDuckHeight = 151;
constexpr int kSheetWidth = 117;
constexpr int kSheetHeight = 147;
constexpr int kFrameWidth = 58;
constexpr int kFrameHeight = 36;
constexpr QPoint kBillAt{45, 54}; // where a bill frame goes in the duck picture

// pctSrcDuck: the duck with its bill closed.
QImage duck();
// pctSrcBill: frames 0 (closed) to 6 (wide open); frame 7 is never shown.
QImage billSheet();
// Where frame f lies in the sheet: (0, 37 f) for 0 to 3, (59, 37 (f - 4)) from 4 on.
QRect frameRect(int frame);
// The duck picture with bill frame f copied in, as the window shows it.
QImage duckWithBill(const QImage& duck, const QImage& sheet, int frame);

} // namespace DuckArt
