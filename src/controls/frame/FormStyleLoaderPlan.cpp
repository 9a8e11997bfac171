// Layout of the launcher's frame: 33-pixel tiles, keyed bezel corners, a rounded shape.
#include "controls/frame/FormStyleLoaderPlan.h"

#include "controls/art/FrameSheetIds.h"

namespace {

// Width of a top or bottom tile and height of a side tile, and also the width of each bezel
// corner, so the tiles along the top start at x = Tile.
constexpr int Tile = 33;
constexpr int StripHeight = 28;

} // namespace

// The two 33-wide corners take 66 pixels, and the tiles fill the gap between them, with one more
// tile whose overhang the right corner covers. For width 200: 134 / 33 = 4, plus 1 gives 5 tiles
// at x 33..197, under a corner at 167. Width 0 gives -1, and the loops then draw no tile.
int loaderTopTiles(int width) { return (width - 66) / Tile + 1; }

// The top corner is 53 tall and the bottom one 33, so 86 pixels are left out. For height 150: 64 /
// 33 = 1, plus 1 gives 2 tiles at y 53 and 86, and the bottom corner at 117 covers the overhang.
int loaderSideTiles(int height) { return (height - 86) / Tile + 1; }

LoaderFrame layOutLoader(int width, int height, int rowWidth, const art::ArtStyle& style)
{
    namespace s = art::sheets;
    LoaderFrame frame;
    frame.width = width;
    frame.height = height;
    // Left end of the button row, 14 pixels in from the right edge; the other controls step
    // leftward from it with 8-pixel gaps. For width 300 and rowWidth 60: row 226, stay-on-top 189,
    // check 174, menu 138.
    const int right = width - 14 - rowWidth;
    frame.rowPos = {right, 6};
    frame.stayOnTopPos = {right - 8 - 29, 7};
    frame.checkPos = {right - 8 - 44, 10};
    frame.menuPos = {right - 8 - 29 - 8 - 43, 6};
    // One more than the window's size, because roundWindowRegion leaves out the right and bottom
    // edges.
    frame.shape = roundWindowRegion(width + 1, height + 1, 10);
    // Each target is as large as its source, so every loader piece is copied unstretched.
    const auto add = [&style](BlitList& list, const char* sheet, QRect source, QPoint at,
                              bool keyed = false) {
        list.push_back({sheet, style, source, QRect(at, source.size()), keyed});
    };
    const int top = loaderTopTiles(width);
    const int side = loaderSideTiles(height);
    // The corners are 53 rows tall, but the strip shows only its top 28 rows. The right corner is
    // added after the top tiles so that it lies over the last tile's overhang.
    add(frame.strip, s::BezelCorners, {0, 0, 33, 53}, {0, 0}, true);
    for (int k = 0; k < top; ++k)
        add(frame.strip, s::LoaderFrameTop, {0, 0, 33, 34}, {Tile + Tile * k, 0});
    add(frame.strip, s::BezelCorners, {34, 0, 33, 53}, {width - Tile, 0}, true);
    add(frame.strip, s::LoaderIcons, {68, 1, 18, 18}, {12, 5});
    for (int k = 0; k < side; ++k)
        add(frame.edges, s::LoaderFrameLeft, {0, 0, 13, 33}, {0, 53 + Tile * k});
    for (int k = 0; k < top; ++k)
        add(frame.edges, s::LoaderFrameBottom, {0, 0, 33, 13}, {Tile + Tile * k, height - 13});
    for (int k = 0; k < side; ++k)
        add(frame.edges, s::LoaderFrameRight, {0, 0, 13, 33}, {width - 13, 53 + Tile * k});
    // The corners are added again after the edge tiles so that they cover the overhang of the last
    // side and bottom tiles. The bottom corners come from row 54 of the sheet.
    add(frame.edges, s::BezelCorners, {0, 0, 33, 53}, {0, 0}, true);
    add(frame.edges, s::BezelCorners, {34, 0, 33, 53}, {width - Tile, 0}, true);
    add(frame.edges, s::BezelCorners, {0, 54, 33, 33}, {0, height - Tile}, true);
    add(frame.edges, s::BezelCorners, {34, 54, 33, 33}, {width - Tile, height - Tile}, true);
    return frame;
}

QRegion roundWindowRegion(int width, int height, int radius)
{
    // The region covers x 0..width-1 and y 0..height-1, like a rounded rectangle whose right
    // and bottom edges are left out, so a caller passes one more than the window's size.
    const int w = width - 1;
    const int h = height - 1;
    const int d = 2 * radius;
    // A shape no larger than one corner circle is a plain rectangle, clamped at zero. With radius
    // 10, w and h must both exceed 20 to be rounded.
    if (w <= d || h <= d)
        return QRegion(0, 0, std::max(w, 0), std::max(h, 0));
    // A vertical and a horizontal band cover everything but the four corner squares, and the four
    // circles of diameter d round those squares. For w 200 and radius 10, the band runs over x
    // 10..189 and the right-hand circles over x 180..199.
    QRegion shape(radius, 0, w - d, h);
    shape += QRegion(0, radius, w, h - d);
    shape += QRegion(0, 0, d, d, QRegion::Ellipse);
    shape += QRegion(w - d, 0, d, d, QRegion::Ellipse);
    shape += QRegion(0, h - d, d, d, QRegion::Ellipse);
    shape += QRegion(w - d, h - d, d, d, QRegion::Ellipse);
    return shape;
}
