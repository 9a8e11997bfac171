// The tool windows' sheets: stretched title bars for the help, plain, alert and error looks, the
// tiled properties bar, the edges of each look, the close button and the (hidden) help button.
#include "controls/art/ArtPaint.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/FrameSheetIds.h"
#include "controls/art/FrameSheets.h"

#include <QPainter>

namespace art {

namespace {

// Three bars stacked at y 0, 21 and 42 end at 63, which is the bar sheet's height.
constexpr int TitleRows = 21;

// The colours of one look of the tool-window frame.
Palette lookPalette(QColor top, QColor bottom)
{
    // Only five colours are set here; every other Palette field keeps its default.
    Palette palette;
    palette.barTop = top;
    palette.barBottom = bottom;
    // barLine is the bottom colour darkened and frameLight the top colour lightened. The bar side
    // lines and the outer and inner edges use them.
    palette.barLine = bottom.darker(160);
    palette.frame = bottom;
    palette.frameLight = top.lighter(130);
    return palette;
}

// Rows of the bar sheet and blocks of the edge sheet, in sheet order: plain (also help), alert,
// error.
Palette rowPalette(int row)
{
    // Rows 1 and 2 get their own colours; row 0 and any other value get the default ones.
    switch (row) {
    case 1: return lookPalette(QColor(0xD8, 0x94, 0x2A), QColor(0xA0, 0x62, 0x10));
    case 2: return lookPalette(QColor(0xC8, 0x44, 0x3A), QColor(0x8C, 0x22, 0x1C));
    default: return lookPalette(QColor(0x52, 0x6E, 0x9C), QColor(0x34, 0x4C, 0x74));
    }
}

void paintTitleBars(QPainter& p, const SheetPlan& plan, const ArtStyle&)
{
    for (int row = 0; row < 3; ++row) {
        const Palette palette = rowPalette(row);
        const int y = row * TitleRows;
        // Each bar is 164 wide. Its dark side lines at x 0 and 163 leave the first and last rows
        // as plain shading.
        shadeTitle(p, QRect(0, y, 164, TitleRows), palette, 0, TitleRows);
        p.fillRect(QRect(0, y + 1, 1, TitleRows - 2), palette.barLine);
        p.fillRect(QRect(163, y + 1, 1, TitleRows - 2), palette.barLine);
    }
}

void paintPropsBar(QPainter& p, const SheetPlan& plan, const ArtStyle&)
{
    // The plain bar is shaded over x 0..73, which covers leftCap, plainTile and rightCap.
    // captionTile (x 74..135) is shaded on its own in the darker colours.
    const Palette plain = lookPalette(QColor(0x3E, 0x8C, 0x8A), QColor(0x24, 0x62, 0x60));
    const Palette caption = lookPalette(QColor(0x2C, 0x6C, 0x6A), QColor(0x18, 0x48, 0x46));
    shadeTitle(p, QRect(0, 0, 74, TitleRows), plain, 0, TitleRows);
    shadeTitle(p, plan.cellRect(u"captionTile"), caption, 0, TitleRows);
    p.fillRect(QRect(0, 1, 1, TitleRows - 2), plain.barLine);
    p.fillRect(QRect(73, 1, 1, TitleRows - 2), plain.barLine);
}

void paintEdges(QPainter& p, const SheetPlan& plan, const ArtStyle&)
{
    // Blocks start at x 0, 16 and 32. Columns c..c+2 and c+6..c+4 get dark, frame and light from
    // the outside in, and column c+3 is left unpainted. Rows 32..34 run light, frame, dark from
    // the top down.
    for (int block = 0; block < 3; ++block) {
        const Palette palette = rowPalette(block);
        const int c = block * 16;
        const QColor across[3] = {palette.barLine, palette.frame, palette.frameLight};
        for (int i = 0; i < 3; ++i) {
            p.fillRect(QRect(c + i, 0, 1, 31), across[i]);
            p.fillRect(QRect(c + 6 - i, 0, 1, 31), across[i]);
            p.fillRect(QRect(c, 32 + i, 15, 1), across[2 - i]);
        }
        // The dark end columns at c and c+14 in the bottom rows close the band at its outer
        // corners.
        p.fillRect(QRect(c, 32, 1, 3), palette.barLine);
        p.fillRect(QRect(c + 14, 32, 1, 3), palette.barLine);
    }
}

// A dark one-pixel border goes around the gradient, and the white cross is drawn over the whole 42
// x 18 rect.
void paintClose(QPainter& p, const SheetPlan& plan, const ArtStyle&)
{
    const QRect r(0, 0, 42, 18);
    p.fillRect(r, QColor(0x6A, 0x1C, 0x18));
    shadeDown(p, r.adjusted(1, 1, -1, -1), QColor(0xE0, 0x5A, 0x4C), QColor(0xB0, 0x30, 0x26));
    drawGlyph(p, r, Glyph::Close, Qt::white);
}

void paintHelp(QPainter& p, const SheetPlan& plan, const ArtStyle&)
{
    // The help button is drawn in the plain look's colours, on bar shading offset by one row.
    const Palette palette = rowPalette(0);
    shadeTitle(p, QRect(0, 0, 20, 21), palette, 1, TitleRows);
    drawDisc(p, QRect(3, 4, 14, 14), QColor(0x7A, 0x9C, 0xD6), palette.barLine);
    drawGlyph(p, QRect(3, 4, 15, 15), Glyph::Help, Qt::white);
}

} // namespace

void addFormSmallStyleSheets(ArtRegistry& registry)
{
    // The fields are, in order: id, size, cells, key, look and painter. These sheets set no key
    // and no look.
    SheetPlan bars{sheets::SmallTitleBars, {164, 63}, {}, {}, {}, paintTitleBars};
    const char* rows[3] = {"plain", "alert", "error"};
    for (int row = 0; row < 3; ++row) {
        const int y = row * TitleRows;
        const QString look(rows[row]);
        // For each look: left cap x 0..4, a horizontally stretched middle x 5..158 and right cap x
        // 159..163, all at that look's row.
        bars.cells.push_back({look + "LeftCap", {0, y, 5, 21}});
        bars.cells.push_back({look + "Middle", {5, y, 154, 21}, CellUse::StretchX});
        bars.cells.push_back({look + "RightCap", {159, y, 5, 21}});
    }
    registry.add(std::move(bars));

    SheetPlan props{sheets::SmallTitleBarProps, {136, 21}, {}, {}, {}, paintPropsBar};
    // The two 6-pixel caps enclose plainTile. captionTile sits to the right of the plain bar, and
    // both tiles repeat.
    props.cells = {{"leftCap", {0, 0, 6, 21}},
                   {"plainTile", {6, 0, 62, 21}, CellUse::Tile},
                   {"rightCap", {68, 0, 6, 21}},
                   {"captionTile", {74, 0, 62, 21}, CellUse::Tile}};
    registry.add(std::move(props));

    SheetPlan edges{sheets::SmallFrame, {47, 39}, {}, {}, {}, paintEdges};
    for (int block = 0; block < 3; ++block) {
        const int c = block * 16;
        const QString look(rows[block]);
        // The cuts match the painted columns: strips at c..c+2 and c+4..c+6, and bottom pieces at
        // c..c+2, c+3..c+11 and c+12..c+14 in rows 32..34.
        edges.cells.push_back({look + "LeftStrip", {c, 0, 3, 31}, CellUse::StretchY});
        edges.cells.push_back({look + "RightStrip", {c + 4, 0, 3, 31}, CellUse::StretchY});
        edges.cells.push_back({look + "BottomLeft", {c, 32, 3, 3}});
        edges.cells.push_back({look + "BottomBand", {c + 3, 32, 9, 3}, CellUse::StretchX});
        edges.cells.push_back({look + "BottomRight", {c + 12, 32, 3, 3}});
    }
    registry.add(std::move(edges));

    SheetPlan close{sheets::SmallClose, {42, 18}, {}, {}, {}, paintClose};
    close.cells = {{"close", {0, 0, 42, 18}}};
    registry.add(std::move(close));
    SheetPlan help{sheets::SmallHelp, {20, 21}, {}, {}, {}, paintHelp};
    help.cells = {{"help", {0, 0, 20, 21}}};
    registry.add(std::move(help));
}

} // namespace art
