// The launcher's sheets: the bezel corners (black is transparent), the edge tiles, the strip icon
// and the menu pictures.
#include "controls/art/ArtPaint.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/FrameSheetIds.h"
#include "controls/art/FrameSheets.h"

#include <QPainter>

namespace art {

namespace {

constexpr int StripRows = 28; // the visible height of the title strip
constexpr int Edge = 13;      // the thickness of the side and bottom edges
constexpr int Radius = 10;    // the rounding of the window's shape

// Edge colours from outside in: a dark line, the frame, a light line, a dark line at the content.
QColor edgeColour(const Palette& palette, int fromOutside)
{
    // Of the 13 edge columns, the outermost (0) and the innermost (12) are dark and column 11 is
    // light. Columns 1..10 blend frame and barBottom with weight i / 13; column 5, for example,
    // gets 5/13 ≈ 0.38.
    if (fromOutside == 0 || fromOutside == Edge - 1)
        return palette.barLine;
    if (fromOutside == Edge - 2)
        return palette.frameLight;
    return mix(palette.frame, palette.barBottom, double(fromOutside) / Edge);
}

// Paints a 33 x 53 top corner whose outer side is at x `outer` (0 for the left, 32 for the right):
// the strip on top, the side edge below, the rest black (transparent), rounded outside.
void paintTopCorner(QPainter& p, const QRect& cell, bool left, const Palette& palette)
{
    // The strip covers the full cell width and rows 0..27. The side edge fills the 53 − 28 = 25
    // rows below it.
    shadeTitle(p, QRect(cell.left(), cell.top(), cell.width(), StripRows), palette, 0, StripRows);
    for (int i = 0; i < Edge; ++i) {
        const int x = left ? cell.left() + i : cell.right() - i;
        p.fillRect(QRect(x, cell.top() + StripRows, 1, cell.height() - StripRows),
                   edgeColour(palette, i));
    }
    // Pure black outside the rounding: those pixels are cut away when drawn.
    for (int y = 0; y < Radius; ++y) {
        const double dy = Radius - y - 0.5;
        for (int x = 0; x < Radius; ++x) {
            const double dx = Radius - x - 0.5;
            if (dx * dx + dy * dy > Radius * Radius)
                p.fillRect(QRect(left ? cell.left() + x : cell.right() - x, cell.top() + y, 1, 1),
                           Qt::black);
        }
    }
}

void paintBottomCorner(QPainter& p, const QRect& cell, bool left, const Palette& palette)
{
    // The side columns stop 13 rows above the bottom. Band i fills the whole width at row bottom −
    // i, so the lowest 13 rows are horizontal bands only.
    for (int i = 0; i < Edge; ++i) {
        const int x = left ? cell.left() + i : cell.right() - i;
        p.fillRect(QRect(x, cell.top(), 1, cell.height() - Edge), edgeColour(palette, i));
        p.fillRect(QRect(cell.left(), cell.bottom() - i, cell.width(), 1), edgeColour(palette, i));
    }
    for (int y = 0; y < Radius; ++y) {
        const double dy = Radius - y - 0.5;
        for (int x = 0; x < Radius; ++x) {
            const double dx = Radius - x - 0.5;
            // The same cut as the top corners, mirrored onto the bottom rows.
            if (dx * dx + dy * dy > Radius * Radius)
                p.fillRect(QRect(left ? cell.left() + x : cell.right() - x, cell.bottom() - y, 1, 1),
                           Qt::black);
        }
    }
}

void paintBezel(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    // All colours come from paletteFor(style), so this sheet follows the current style.
    const Palette palette = paletteFor(style);
    // The cells are looked up by name, so these names must match the bezel cells registered below.
    paintTopCorner(p, plan.cellRect(u"topLeft"), true, palette);
    paintTopCorner(p, plan.cellRect(u"topRight"), false, palette);
    paintBottomCorner(p, plan.cellRect(u"bottomLeft"), true, palette);
    paintBottomCorner(p, plan.cellRect(u"bottomRight"), false, palette);
}

void paintTop(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    const Palette palette = paletteFor(style);
    // The 28 strip rows are followed by rows 28..34 shading from frame to barLine. The tile cut
    // keeps rows 0..33.
    shadeTitle(p, QRect(0, 0, 33, StripRows), palette, 0, StripRows);
    shadeDown(p, QRect(0, StripRows, 33, 35 - StripRows), palette.frame, palette.barLine);
}

void paintSide(QPainter& p, const SheetPlan& plan, const ArtStyle& style, bool left)
{
    const Palette palette = paletteFor(style);
    // Column i counts from the outer side: x = i on the left, mirrored to x = 12 − i on the right.
    for (int i = 0; i < Edge; ++i)
        p.fillRect(QRect(left ? i : Edge - 1 - i, 0, 1, plan.size.height()),
                   edgeColour(palette, i));
}

void paintBottom(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    const Palette palette = paletteFor(style);
    // The outermost band (i = 0) lands on the bottom row, y 12.
    for (int i = 0; i < Edge; ++i)
        p.fillRect(QRect(0, Edge - 1 - i, 33, 1), edgeColour(palette, i));
}

SheetPlan tilePlan(const char* id, QSize size, QRect tile, SheetPainter paint)
{
    // Every tile sheet gets one repeated cell named "tile", with no key and the default look.
    SheetPlan plan{id, size, {}, {}, {}, std::move(paint)};
    plan.cells = {{"tile", tile, CellUse::Tile}};
    return plan;
}

void paintLauncherMenu(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    const Palette palette = paletteFor(style);
    // Odd cells use the hover fill. The glyph is dimmed only in cell 2, since cells 0 and 1 are
    // below 2 and cell 3 is a hover cell.
    for (int cell = 0; cell < 4; ++cell) {
        // The cell is found by index, so this depends on the order in which addCellColumn adds the
        // four cells.
        const QRect r = plan.cellRect(cell);
        shadeTitle(p, r, palette, 5, StripRows);
        const bool hover = cell % 2 == 1;
        p.fillRect(r.adjusted(1, 1, -1, -1), hover ? palette.buttonHover : palette.buttonFace);
        drawGlyph(p, r, Glyph::Menu, cell < 2 || hover ? palette.glyph : palette.glyphDim);
    }
}

} // namespace

void addFormStyleLoaderSheets(ArtRegistry& registry)
{
    // The key is black, so the black pixels outside the rounding are cut away. The corners are 33
    // wide, with a one-pixel gap at x 33 and y 53.
    SheetPlan bezel{sheets::BezelCorners, {229, 87}, {}, Color(0), {}, paintBezel};
    bezel.cells = {{"topLeft", {0, 0, 33, 53}},
                   {"topRight", {34, 0, 33, 53}},
                   {"bottomLeft", {0, 54, 33, 33}},
                   {"bottomRight", {34, 54, 33, 33}}};
    registry.add(std::move(bezel));
    registry.add(tilePlan(sheets::LoaderFrameTop, {33, 35}, {0, 0, 33, 34}, paintTop));
    registry.add(tilePlan(sheets::LoaderFrameLeft, {14, 33}, {0, 0, 13, 33},
                          [](QPainter& p, const SheetPlan& s, const ArtStyle& st) {
                              paintSide(p, s, st, true);
                          }));
    registry.add(tilePlan(sheets::LoaderFrameRight, {13, 34}, {0, 0, 13, 33},
                          [](QPainter& p, const SheetPlan& s, const ArtStyle& st) {
                              paintSide(p, s, st, false);
                          }));
    registry.add(tilePlan(sheets::LoaderFrameBottom, {33, 13}, {0, 0, 33, 13}, paintBottom));
    SheetPlan icons{sheets::LoaderIcons, {148, 21}, {}, {}, {},
                    [](QPainter& p, const SheetPlan& s, const ArtStyle& style) {
                        // The whole icon strip gets the title shading offset by four rows, and the
                        // program icon is drawn in the 18 x 18 cell at (68, 1).
                        shadeTitle(p, QRect(0, 0, 148, 21), paletteFor(style), 4, StripRows);
                        drawProgramIcon(p, s.cellRect(u"icon"));
                    }};
    icons.cells = {{"icon", {68, 1, 18, 18}}};
    registry.add(std::move(icons));
    SheetPlan menu{sheets::LoaderMenuPic, {43, 68}, {}, {}, {}, paintLauncherMenu};
    // Four 43 x 17 images sit at y 0, 17, 34 and 51; 51 + 17 = 68 is the sheet height.
    addCellColumn(menu, "image", 4, {0, 0}, 17, {43, 17});
    registry.add(std::move(menu));
}

} // namespace art
