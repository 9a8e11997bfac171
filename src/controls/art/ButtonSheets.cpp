// The button row's sheets: faces of four heights in three states, tick glyphs, the small
// picture buttons, the small-icon strips and the large icons.
#include "controls/art/ArtPaint.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/ButtonGroupModel.h"

#include <QPainter>

namespace art {

namespace {

// Each entry is {y, height} of one face height; every row starts one pixel below the end of the
// one before (0+21 → 22, 22+19 → 42, 42+27 → 70), so each pair of rows has a one-pixel gap between
// them. Both the painter and the cell cuts read this table, so editing a row moves the painted
// face and its cut together.
constexpr int FaceRows[4][2] = {{0, 21}, {22, 19}, {42, 27}, {70, 31}}; // y, height
// Faces are 14 wide with a one-pixel gap, so states 0, 1 and 2 start at x 0, 15 and 30; the last
// one ends at x 43, inside the 45-pixel sheet.
constexpr int StateColumn = 15;
// The last face row covers y 70..100 and y 101 is a gap, so the tick row spans y 102..116; that is
// why the sheet is 117 high.
constexpr int GlyphRow = 102;
const QColor White(255, 255, 255);

// The three colours one face needs: the two ends of its vertical gradient and its one-pixel
// border.
struct FaceColors {
    QColor top, bottom, edge;
};

// State 1 lightens both gradient ends and keeps the border. State 2 darkens them, swaps top and
// bottom so the gradient runs the other way, and darkens the border. Any other state gets the base
// colours.
FaceColors faceColors(bool green, int state)
{
    const QColor top = green ? QColor(0xB4, 0xE0, 0xA8) : QColor(0xF4, 0xF4, 0xF2);
    const QColor bottom = green ? QColor(0x6C, 0xB0, 0x5C) : QColor(0xC8, 0xC8, 0xC6);
    const QColor edge = green ? QColor(0x3A, 0x6C, 0x30) : QColor(0x70, 0x70, 0x70);
    if (state == 1)
        return {top.lighter(106), bottom.lighter(112), edge};
    if (state == 2)
        return {bottom.darker(108), top.darker(112), edge.darker(120)};
    return {top, bottom, edge};
}

// One face: 4-pixel caps around a 4-pixel middle slice that only changes from top to bottom.
void paintFace(QPainter& p, QRect column, const FaceColors& colors)
{
    // The gradient is drawn first and the border over it. The gradient leaves out the first and
    // last rows, which the two horizontal lines then fill.
    shadeDown(p, column.adjusted(0, 1, 0, -1), colors.top, colors.bottom);
    p.fillRect(QRect(column.left(), column.top(), column.width(), 1), colors.edge);
    p.fillRect(QRect(column.left(), column.bottom(), column.width(), 1), colors.edge);
    // The side lines start one row down and are two rows shorter, so they stop at the horizontal
    // lines and leave the corner pixels to them.
    p.fillRect(QRect(column.left(), column.top() + 1, 1, column.height() - 2), colors.edge);
    p.fillRect(QRect(column.right(), column.top() + 1, 1, column.height() - 2), colors.edge);
}

void paintButtonSheet(QPainter& p, const SheetPlan& plan, bool green)
{
    // The grey fill is what shows in the gap columns (x 14, 29, 44) and gap rows between faces. No
    // cell covers those gaps.
    p.fillRect(QRect(QPoint(0, 0), plan.size), QColor(0x80, 0x80, 0x80));
    for (const auto& row : FaceRows) {
        for (int state = 0; state < 3; ++state) {
            // For example, state 2 in the last row gives QRect(30, 70, 14, 31).
            const QRect column(state * StateColumn, row[0], 14, row[1]);
            paintFace(p, column, faceColors(green, state));
        }
    }
    // Tick boxes: empty, unticked and ticked; white is transparent around them.
    p.fillRect(QRect(0, GlyphRow, plan.size.width(), 15), White);
    // Box x is kind * 15 + 1 and box y is 104, so each 11 x 11 box sits in its 14 x 15 tick cell
    // with one pixel to its left and two above. Only kind 2 gets a mark.
    for (int kind = 0; kind < 3; ++kind) {
        const QRect box(kind * StateColumn + 1, GlyphRow + 2, 11, 11);
        p.fillRect(box, QColor(0x40, 0x40, 0x40));
        // The light 9 x 9 fill leaves a one-pixel dark border, and the check is drawn inside that
        // fill.
        p.fillRect(box.adjusted(1, 1, -1, -1), QColor(0xFC, 0xFC, 0xF8));
        if (kind == 2)
            drawGlyph(p, box.adjusted(1, 1, -1, -1), Glyph::Check, QColor(0x20, 0x70, 0x20));
    }
}

SheetPlan buttonSheet(const QString& id, bool green)
{
    // The key is white, so the white behind the tick boxes becomes transparent. The grey face
    // background is not white and stays opaque.
    SheetPlan plan{id, QSize(45, 117), {}, Color(0xFFFFFF), Look::Windows, {}};
    for (int r = 0; r < 4; ++r) {
        for (int state = 0; state < 3; ++state) {
            const int x = state * StateColumn;
            const QString cell = QStringLiteral("style%1.state%2.").arg(r).arg(state);
            const int y = FaceRows[r][0], h = FaceRows[r][1];
            // Each face gives 4-pixel left and right cuts at x and x+10, plus a horizontally
            // stretched middle cut at x+5. Columns x+4 and x+9 are in no cut. For state 1 in row 0
            // the cuts are (15,0,4,21), (20,0,4,21) and (25,0,4,21).
            plan.cells.push_back({cell + "left", QRect(x, y, 4, h)});
            plan.cells.push_back({cell + "middle", QRect(x + 5, y, 4, h), CellUse::StretchX});
            plan.cells.push_back({cell + "right", QRect(x + 10, y, 4, h)});
        }
    }
    // Three tick cells, 14 x 15, starting at (0, 102) and 15 apart, cover the three painted boxes.
    addCellRow(plan, QStringLiteral("tick"), 3, QPoint(0, GlyphRow), StateColumn, QSize(14, 15));
    // green is captured by value so the painter can run after this call returns. The ArtStyle
    // argument is ignored, so these faces do not change with the style.
    plan.paint = [green](QPainter& p, const SheetPlan& s, const ArtStyle&) {
        paintButtonSheet(p, s, green);
    };
    return plan;
}

// Small picture buttons, 21 x 17: three rows of buttons, each in three states.
SheetPlan customSheet(const QString& id, int kind)
{
    // The three 22-pixel columns and three 18-pixel rows end at 44+21 = 65 and 36+17 = 53, which
    // gives the sheet size. No key colour is set.
    SheetPlan plan{id, QSize(65, 53), {}, {}, Look::Windows, {}};
    for (int row = 0; row < 3; ++row)
        addCellRow(plan, QStringLiteral("button%1.state").arg(row), 3, QPoint(0, 18 * row), 22,
                   QSize(21, 17));
    plan.paint = [kind](QPainter& p, const SheetPlan& s, const ArtStyle&) {
        // For kinds 0 and 1, rows 0 and 1 choose their glyph by state column and row 2 always
        // shows Close. Kind 2 shows Close in every cell.
        const Glyph glyphs[3][3] = {{Glyph::Menu, Glyph::Minimize, Glyph::Maximize},
                                    {Glyph::Menu, Glyph::Minimize, Glyph::Maximize},
                                    {Glyph::Close, Glyph::Close, Glyph::Close}};
        for (int row = 0; row < 3; ++row) {
            for (int state = 0; state < 3; ++state) {
                // This name has to match the names the cells were given when they were added.
                const QRect r = s.cellRect(QStringLiteral("button%1.state%2").arg(row).arg(state));
                paintFace(p, r, faceColors(kind == 1, state));
                // A 21 x 17 cell minus 5 pixels on each side and 4 above and below leaves an 11 x
                // 9 glyph area.
                drawGlyph(p, r.adjusted(5, 4, -5, -4), glyphs[kind == 2 ? 2 : row][state],
                          QColor(0x30, 0x30, 0x30));
            }
        }
    };
    return plan;
}

// Small icons in three variants side by side: normal, hover, pressed.
SheetPlan smallIconSheet(const QString& id, int firstType, int height, int width)
{
    SheetPlan plan{id, QSize(width, height), {}, {}, Look::Windows, {}};
    // firstType and the two types after it each get their own row of three state cells. The row
    // starts at the sprite's x, at y 0, with cells one pixel wider apart than the sprite.
    for (int type = firstType; type < firstType + 3; ++type) {
        IconSprite sprite;
        // Only the sprite's x, width and height are used; every cell is placed at y 0.
        modUserCtrls::pGetSmallIconSprite(type, sprite);
        addCellRow(plan, QStringLiteral("type%1.state").arg(type), 3, QPoint(sprite.x, 0),
                   sprite.width + 1, QSize(sprite.width, sprite.height));
    }
    plan.paint = [](QPainter& p, const SheetPlan& s, const ArtStyle&) {
        p.fillRect(QRect(QPoint(0, 0), s.size), QColor(0xD8, 0xD8, 0xD6));
        // The cells start empty and are added in groups of three, one group per type, so i % 3 is
        // the state of each cell.
        for (std::size_t i = 0; i < s.cells.size(); ++i) {
            const QColor tone[3] = {QColor(0x2C, 0x5C, 0xA8), QColor(0x3C, 0x7C, 0xE0),
                                    QColor(0x1C, 0x3C, 0x70)};
            drawDisc(p, s.cells[i].rect, tone[i % 3], tone[i % 3].darker(140));
        }
    };
    return plan;
}

SheetPlan largeIconSheet()
{
    SheetPlan plan{sheet::BtnIcons, QSize(412, 27), {}, {}, Look::Windows, {}};
    // The geometry of all 19 icons, including y, comes from pGetIconSprite.
    for (int type = 0; type < 19; ++type) {
        IconSprite s;
        modUserCtrls::pGetIconSprite(type, s);
        plan.cells.push_back({QStringLiteral("icon%1").arg(type), QRect(s.x, s.y, s.width, s.height)});
    }
    plan.paint = [](QPainter& p, const SheetPlan& s, const ArtStyle&) {
        p.fillRect(QRect(QPoint(0, 0), s.size), QColor(0xD8, 0xD8, 0xD6));
        // The five marks repeat, so icon 5 shows the same mark as icon 0.
        const Glyph marks[] = {Glyph::Menu, Glyph::Check, Glyph::Close, Glyph::Help, Glyph::Pin};
        for (std::size_t i = 0; i < s.cells.size(); ++i) {
            const QRect r = s.cells[i].rect;
            // The light fill leaves a one-pixel ring of the background, and the glyph is inset one
            // pixel more.
            p.fillRect(r.adjusted(1, 1, -1, -1), QColor(0xE8, 0xEC, 0xF4));
            drawGlyph(p, r.adjusted(2, 2, -2, -2), marks[i % 5], QColor(0x28, 0x50, 0x90));
        }
    };
    return plan;
}

} // namespace

// Both face sheets come in plain and green. The picture sheets use kinds 0, 1 and 2. The
// small-icon sheets take types 0–2 at 12 high and 89 wide, and types 3–5 at 15 high and 122 wide.
void addButtonSheets(ArtRegistry& registry)
{
    registry.add(buttonSheet(sheet::SrcButton, false));
    registry.add(buttonSheet(sheet::SrcButtonGreen, true));
    registry.add(customSheet(sheet::SrcBtnCustom, 0));
    registry.add(customSheet(sheet::SrcBtnCustomGreen, 1));
    registry.add(customSheet(sheet::SrcBtnCustomClose, 2));
    registry.add(smallIconSheet(sheet::SrcBtnIcons12H, 0, 12, 89));
    registry.add(smallIconSheet(sheet::SrcBtnIcons15H, 3, 15, 122));
    registry.add(largeIconSheet());
}

} // namespace art
