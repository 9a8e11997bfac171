// The Windows-like sheets of the larger windows' frame: title bar, edges, caption-button pieces,
// menu, stay-on-top, check mark and window icon.
#include "controls/art/ArtPaint.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/FrameSheetIds.h"
#include "controls/art/FrameSheets.h"

#include <QPainter>

namespace art {

namespace {

// Height of the title bar; its three cells are cut 21 rows tall, and the bar, the row-end corners
// and the icon all pass this span to the shading helpers.
constexpr int TitleRows = 21;
// Height of each caption-button cell: RowHeight - 1 = 18 body rows, then the dark line on row 18.
constexpr int RowHeight = 19;

void paintTitleBarWin(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    const Palette palette = paletteFor(style);
    // Rows 0 to 20 are what the cells cut; the band cell is stretched along X, so nothing drawn
    // over columns 5 to 322 may change from column to column.
    shadeTitle(p, QRect(0, 0, 328, TitleRows), palette, 0, TitleRows);
    // The rows below the bar are not cut; they hold a quieter copy for a reader of the sheet.
    shadeDown(p, QRect(0, TitleRows, 328, 43 - TitleRows), palette.barBottom, palette.frame);
    // The caps close the bar with a darker outer column.
    p.fillRect(QRect(0, 1, 1, TitleRows - 2), palette.barLine);
    // The cap marks touch only columns 0, 1 and 327, all inside the two cap cells.
    p.fillRect(QRect(327, 1, 1, TitleRows - 2), palette.barLine);
    p.fillRect(QRect(1, 1, 1, TitleRows - 2), palette.barTop.lighter(110));
}

void paintFrameWin(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    const Palette palette = paletteFor(style);
    // Side strips: dark outside, the frame colour, a light line against the window's content.
    const QColor across[3] = {palette.barLine, palette.frame, palette.frameLight};
    // Column i and its mirror 6 - i share a colour, so the left strip runs dark to light and the
    // right strip light to dark, each with its light line next to the content; column 3 lies
    // between the two cells and is left unpainted.
    for (int i = 0; i < 3; ++i) {
        p.fillRect(QRect(i, 0, 1, 31), across[i]);
        p.fillRect(QRect(6 - i, 0, 1, 31), across[i]);
    }
    // Bottom band and its corners: light inside, dark outside.
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRect(0, 32 + i, 15, 1), across[2 - i]);
    // After the corners, row 32's light line only spans columns 2 to 12, and each corner's outer
    // column is dark over all three rows, as in the strips above.
    p.fillRect(QRect(0, 32, 1, 3), palette.barLine);
    p.fillRect(QRect(1, 32, 1, 2), palette.frame);
    p.fillRect(QRect(14, 32, 1, 3), palette.barLine);
    p.fillRect(QRect(13, 32, 1, 2), palette.frame);
    // The grip: the frame colour with a triangle of dots.
    p.fillRect(QRect(0, 40, 18, 18), palette.frame);
    drawGlyph(p, QRect(0, 40, 18, 18), Glyph::Grip, palette.frameLight.lighter(130));
}

// The look of one piece of the caption-button row.
struct PieceLook {
    // False for an inactive window's greyed looks; pieceFill ignores it for the pressed state.
    bool active = true;
    int state = 0; // 0 normal, 1 hovered, 2 pressed
    bool close = false;
};

QColor pieceFill(const Palette& palette, const PieceLook& look)
{
    const QColor grey(0x9A, 0x9E, 0xA4);
    if (look.state == 2)
        return look.close ? palette.closeHover.darker(125) : palette.buttonDown;
    if (look.state == 1) {
        const QColor hover = look.close ? palette.closeHover : palette.buttonHover;
        return look.active ? hover : mix(hover, grey, 0.4);
    }
    return look.active ? palette.buttonFace : mix(palette.buttonFace, grey, 0.55);
}

// Row pieces hang from the top of the bar: the body, then a dark line along the bottom.
void paintPieceBody(QPainter& p, const QRect& cell, const QColor& fill, const Palette& palette)
{
    shadeTitle(p, cell, palette, 0, TitleRows);
    p.fillRect(QRect(cell.left(), cell.top(), cell.width(), RowHeight - 1), fill);
    p.fillRect(QRect(cell.left(), cell.top() + RowHeight - 1, cell.width(), 1), palette.barLine);
}

// Cell order of the row-end sheets, as CaptionButtonRow::endCell picks it: inactive and active
// normal, inactive and active hover, pressed, close hover inactive and active, and close pressed
// as the default.
PieceLook endPieceLook(int cell)
{
    switch (cell) {
    case 0: return {false, 0, false};
    case 1: return {true, 0, false};
    case 2: return {false, 1, false};
    case 3: return {true, 1, false};
    case 4: return {true, 2, false};
    case 5: return {false, 1, true};
    case 6: return {true, 1, true};
    default: return {true, 2, true};
    }
}

void paintEnd(QPainter& p, const SheetPlan& plan, const ArtStyle& style, bool left)
{
    const Palette palette = paletteFor(style);
    for (int cell = 0; cell < 8; ++cell) {
        const QRect r = plan.cellRect(cell);
        paintPieceBody(p, r, pieceFill(palette, endPieceLook(cell)), palette);
        // The left end's outer column is the cell's first, the right end's its last;
        // QRect::right() is left + width - 1, so it is x 8 for cell 0.
        const int outer = left ? r.left() : r.right();
        p.fillRect(QRect(outer, r.top(), 1, RowHeight - 1), palette.barLine);
        // The outer bottom corner is rounded off to the bar behind it.
        p.fillRect(QRect(outer, r.top() + RowHeight - 1, 1, 1),
                   titleRow(palette, RowHeight - 1, TitleRows));
    }
}

// Junction cells: the look of the left button a and of the right button b.
std::pair<PieceLook, PieceLook> junctionLooks(int cell)
{
    // Each inactive cell (0, 2, 5, 8, 11) is followed by its active twin; the pressed cells 4, 7,
    // 10 and 13 have only an active look.
    const bool active = cell != 0 && cell != 2 && cell != 5 && cell != 8 && cell != 11;
    PieceLook a{active, 0, false};
    PieceLook b{active, 0, false};
    // Same order as CaptionButtonRow::junctionCell: right button b before left button a, ordinary
    // buttons before close.
    switch (cell) {
    case 2: case 3: b.state = 1; break;
    case 4: b.state = 2; break;
    case 5: case 6: a.state = 1; break;
    case 7: a.state = 2; break;
    case 8: case 9: b = {active, 1, true}; break;
    case 10: b = {active, 2, true}; break;
    case 11: case 12: a = {active, 1, true}; break;
    case 13: a = {active, 2, true}; break;
    default: break;
    }
    return {a, b};
}

void paintInterSection(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    const Palette palette = paletteFor(style);
    for (int cell = 0; cell < 14; ++cell) {
        const QRect r = plan.cellRect(cell);
        const auto [a, b] = junctionLooks(cell);
        paintPieceBody(p, r, pieceFill(palette, a), palette);
        // a keeps columns 0 to 4, b takes 6 to 10 and column 5 becomes the divider, filling the
        // 11-wide cell.
        p.fillRect(QRect(r.left() + 6, r.top(), 5, RowHeight - 1), pieceFill(palette, b));
        // The divider covers rows 2 to 15 and is lighter only when both buttons are inactive.
        p.fillRect(QRect(r.left() + 5, r.top() + 2, 1, RowHeight - 5),
                   a.active || b.active ? palette.barLine : palette.barLine.lighter(120));
    }
}

// CaptionButtonRow::pieces asks for element int(kind), or 4 for a maximize button of a maximized
// window, so this numbering must match it and the sheet ids.
Glyph middleGlyph(int element)
{
    switch (element) {
    case 0: return Glyph::Help;
    case 1: return Glyph::Minimize;
    case 2: return Glyph::Maximize;
    case 3: return Glyph::Close;
    default: return Glyph::Restore;
    }
}

SheetPainter middlePainter(int element)
{
    return [element](QPainter& p, const SheetPlan& plan, const ArtStyle& style) {
        const Palette palette = paletteFor(style);
        // Same five-cell order as CaptionButtonRow::middleCell; only element 3 takes the close
        // colours.
        const PieceLook looks[5] = {{false, 0, false}, {true, 0, false}, {false, 1, false},
                                    {true, 1, false}, {true, 2, false}};
        for (int cell = 0; cell < 5; ++cell) {
            PieceLook look = looks[cell];
            look.close = element == 3;
            const QRect r = plan.cellRect(cell);
            paintPieceBody(p, r, pieceFill(palette, look), palette);
            // Only cell 0, inactive with no hover or press, gets the dim mark.
            const QColor mark = look.active || look.state > 0 ? palette.glyph : palette.glyphDim;
            drawGlyph(p, QRect(r.left(), r.top(), r.width(), RowHeight - 1),
                      middleGlyph(element), mark);
        }
    };
}

// A small button of its own: rounded body on the bar, a mark, four looks (active, active hover,
// inactive, inactive hover) stacked from the top.
SheetPainter smallButtonPainter(Glyph glyph, int lookCount)
{
    return [glyph, lookCount](QPainter& p, const SheetPlan& plan, const ArtStyle& style) {
        const Palette palette = paletteFor(style);
        for (int cell = 0; cell < lookCount; ++cell) {
            const QRect r = plan.cellRect(cell);
            // Cells 0 and 1 are active, odd cells hovered.
            const bool active = cell < 2;
            const bool hover = cell % 2 == 1;
            shadeTitle(p, r, palette, 0, r.height());
            // For a 49x19 menu image the body is 47x16 at (1, 1), its dark line falls on row 17,
            // and row 18 keeps only the shading.
            const QRect body = r.adjusted(1, 1, -1, -2);
            p.fillRect(body, pieceFill(palette, PieceLook{active, hover ? 1 : 0, false}));
            p.fillRect(QRect(body.left(), body.bottom() + 1, body.width(), 1), palette.barLine);
            drawGlyph(p, body, glyph, active || hover ? palette.glyph : palette.glyphDim);
        }
    };
}

void paintCheck(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    const Palette palette = paletteFor(style);
    for (int cell = 0; cell < 3; ++cell) {
        const QRect r = plan.cellRect(cell);
        // A dark one-pixel border; cell 1 has the hover fill inside, cells 0 and 2 the light fill,
        // and cell 2 gets no check.
        p.fillRect(r, palette.barLine);
        p.fillRect(r.adjusted(1, 1, -1, -1),
                   cell == 1 ? palette.buttonHover : QColor(0xF4, 0xF6, 0xF8));
        if (cell < 2)
            drawGlyph(p, r, Glyph::Check, QColor(0x1E, 0x3A, 0x64));
    }
}

SheetPlan titleBarPlan()
{
    SheetPlan plan{sheets::TitleBarWin, {328, 43}, {}, {}, {}, paintTitleBarWin};
    plan.cells = {{"leftCap", {0, 0, 5, 21}},
                  {"band", {5, 0, 318, 21}, CellUse::StretchX},
                  {"rightCap", {323, 0, 5, 21}}};
    return plan;
}

SheetPlan framePlan()
{
    // Rows 31 and 35 to 39 and column 3 belong to no cell.
    SheetPlan plan{sheets::FrameWin, {18, 58}, {}, {}, {}, paintFrameWin};
    plan.cells = {{"leftStrip", {0, 0, 3, 31}, CellUse::StretchY},
                  {"rightStrip", {4, 0, 3, 31}, CellUse::StretchY},
                  {"bottomLeft", {0, 32, 3, 3}},
                  {"bottomBand", {3, 32, 9, 3}, CellUse::StretchX},
                  {"bottomRight", {12, 32, 3, 3}},
                  {"grip", {0, 40, 18, 18}}};
    return plan;
}

SheetPlan rowEndPlan(const char* id, bool left)
{
    SheetPlan plan{id, {80, 19}, {}, {}, {}, [left](QPainter& p, const SheetPlan& s,
                                                    const ArtStyle& st) { paintEnd(p, s, st, left); }};
    // Eight 9-wide cells at pitch 10, cell 7 spanning x 70 to 78, matching EndWidth and EndPitch
    // in CaptionButtonRow.
    addCellRow(plan, "cell", 8, {0, 0}, 10, {9, 19});
    return plan;
}

SheetPlan middlePlan(int element)
{
    // Widths 26 and 12 match middleWidth in CaptionButtonRow::build, which cuts cell c at c *
    // (middle + 1); the last cell ends at x 63 or 133, inside each sheet.
    const int middle = element == 3 ? 26 : 12;
    const int width = element == 3 ? 135 : element == 4 ? 64 : 65;
    SheetPlan plan{QString(sheets::ButtonMidSectionPrefix) + QString::number(element),
                   {width, 19}, {}, {}, {}, middlePainter(element)};
    addCellRow(plan, "cell", 5, {0, 0}, middle + 1, {middle, 19});
    return plan;
}

SheetPlan stackedPlan(const char* id, QSize image, int count, SheetPainter paint)
{
    // Images sit one under another with no gap: four 49x19 menu images make a 49x76 sheet, image i
    // at y = 19 i.
    SheetPlan plan{id, {image.width(), image.height() * count}, {}, {}, {}, std::move(paint)};
    addCellColumn(plan, "image", count, {0, 0}, image.height(), image);
    return plan;
}

} // namespace

void addFormStyleSheets(ArtRegistry& registry)
{
    registry.add(titleBarPlan());
    registry.add(framePlan());
    registry.add(rowEndPlan(sheets::ButtonLeft, true));
    registry.add(rowEndPlan(sheets::ButtonRight, false));
    SheetPlan junction{sheets::ButtonInterSection, {168, 19}, {}, {}, {}, paintInterSection};
    // Fourteen 11-wide cells at pitch 12, as JunctionWidth and JunctionPitch expect; cell 13 spans
    // x 156 to 166.
    addCellRow(junction, "cell", 14, {0, 0}, 12, {11, 19});
    registry.add(std::move(junction));
    for (int element = 0; element < 5; ++element)
        registry.add(middlePlan(element));
    // Picture arrays are one sheet each, their images stacked from the top in element order.
    registry.add(stackedPlan(sheets::MenuPic, {49, 19}, 4, smallButtonPainter(Glyph::Menu, 4)));
    registry.add(stackedPlan(sheets::StayOnTop, {29, 21}, 4, smallButtonPainter(Glyph::Pin, 4)));
    registry.add(stackedPlan(sheets::CheckPic, {13, 13}, 3, paintCheck));
    SheetPlan icon{sheets::Icon, {20, 18}, {}, {}, {},
                   [](QPainter& p, const SheetPlan&, const ArtStyle& style) {
                       // Passes 1 where the bar passes 0, then draws the program icon on top.
                       shadeTitle(p, QRect(0, 0, 20, 18), paletteFor(style), 1, TitleRows);
                       drawProgramIcon(p, QRect(0, 0, 20, 18));
                   }};
    icon.cells = {{"icon", {0, 0, 20, 18}}};
    registry.add(std::move(icon));
    addFormStyleMacLinuxSheets(registry);
}

void addFrameSheets(ArtRegistry& registry)
{
    // Larger windows first, then the launcher, then the tool windows.
    addFormStyleSheets(registry);
    addFormStyleLoaderSheets(registry);
    addFormSmallStyleSheets(registry);
}

} // namespace art
