// The Mac-like and Linux-like sheets of the larger windows' frame: one frame sheet each (title
// caps and band, side strips, bottom pieces, grip) and one sheet of round caption buttons.
#include "controls/art/ArtPaint.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/FrameSheetIds.h"
#include "controls/art/FrameSheets.h"

#include <QPainter>

namespace art {

namespace {

constexpr int TitleRows = 21;

void paintFrame(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    const Palette palette = paletteFor(style);
    // Title: caps and band share the shading; the caps add an outer column.
    shadeTitle(p, QRect(0, 0, 34, TitleRows), palette, 0, TitleRows);
    p.fillRect(QRect(0, 1, 1, TitleRows - 1), palette.barLine);
    p.fillRect(QRect(33, 1, 1, TitleRows - 1), palette.barLine);
    // Side strips, 4 wide: dark outside, frame colour, light inside.
    const QColor across[4] = {palette.barLine, palette.frame, palette.frame, palette.frameLight};
    for (int i = 0; i < 4; ++i) {
        p.fillRect(QRect(35 + i, 0, 1, 25), across[i]);
        p.fillRect(QRect(42 - i, 0, 1, 25), across[i]);
    }
    // Bottom pieces, 4 high: light inside (top), dark outside (bottom).
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(0, 22 + i, 34, 1), across[3 - i]);
    p.fillRect(QRect(0, 22, 1, 4), palette.barLine);
    p.fillRect(QRect(33, 22, 1, 4), palette.barLine);
    p.fillRect(QRect(45, 0, 18, 18), palette.frame);
    drawGlyph(p, QRect(45, 0, 18, 18), Glyph::Grip, palette.glyphDim);
}

SheetPlan framePlan(const char* id, Look look)
{
    // The Mac-like sheet is given as 42 x 25 in places, but its cuts reach x 62 and y 25; both
    // frame sheets are 63 x 26 so every cut lies inside.
    SheetPlan plan{id, {63, 26}, {}, {}, look, paintFrame};
    plan.cells = {{"titleLeft", {0, 0, 8, 21}},
                  {"titleBand", {9, 0, 16, 21}, CellUse::StretchX},
                  {"titleRight", {26, 0, 8, 21}},
                  {"leftStrip", {35, 0, 4, 25}, CellUse::StretchY},
                  {"rightStrip", {39, 0, 4, 25}, CellUse::StretchY},
                  {"bottomLeft", {0, 22, 8, 4}},
                  {"bottomBand", {9, 22, 16, 4}, CellUse::StretchX},
                  {"bottomRight", {26, 22, 8, 4}},
                  {"grip", {45, 0, 18, 18}}};
    return plan;
}

// One round button: its disc centred in the area, a mark on it when asked.
void paintRoundButton(QPainter& p, const QRect& area, int diameter, const QColor& fill,
                      const QColor& rim, std::optional<Glyph> glyph, const QColor& mark)
{
    const QRect disc(area.left() + (area.width() - diameter) / 2,
                     area.top() + (area.height() - diameter) / 2, diameter, diameter);
    drawDisc(p, disc, fill, rim);
    if (glyph)
        drawGlyph(p, disc.adjusted(0, 0, 1, 1), *glyph, mark);
}

struct ButtonColours {
    QColor close;
    QColor minimize;
    QColor help;
    QColor inactive;
    QColor mark;
};

// Cells are painted on the bar's own shading (the groups sit at y 1 of the bar), each disc
// centred in its cell so that the columns where cells touch stay plain bar.
void paintButtons(QPainter& p, const SheetPlan& plan, const ArtStyle& style,
                  const ButtonColours& colours, int diameter)
{
    const Palette palette = paletteFor(style);
    shadeTitle(p, QRect(QPoint(0, 0), plan.size), palette, 1, TitleRows);
    const QColor rim = palette.barLine;
    const auto cell = [&plan](const char* name) { return plan.cellRect(QString(name)); };
    const bool marked = style.look == Look::Linux;
    paintRoundButton(p, cell("first"), diameter, colours.close, rim,
                     marked ? std::optional(Glyph::Close) : std::nullopt, colours.mark);
    paintRoundButton(p, cell("second"), diameter, colours.minimize, rim,
                     marked ? std::optional(Glyph::Minimize) : std::nullopt, colours.mark);
    paintRoundButton(p, cell("inactive"), diameter, colours.inactive, rim, std::nullopt, {});
    paintRoundButton(p, cell("firstHover"), diameter, colours.close.lighter(112), rim,
                     Glyph::Close, colours.mark);
    paintRoundButton(p, cell("secondHover"), diameter, colours.minimize.lighter(112), rim,
                     Glyph::Minimize, colours.mark);
    paintRoundButton(p, cell("right"), diameter, colours.help, rim,
                     marked ? std::optional(Glyph::Help) : std::nullopt, colours.mark);
    paintRoundButton(p, cell("rightHover"), diameter, colours.help.lighter(112), rim,
                     Glyph::Help, colours.mark);
}

void paintMacButtons(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    paintButtons(p, plan, style,
                 {QColor(0xE0, 0x62, 0x56), QColor(0xE6, 0xB0, 0x3C), QColor(0x7A, 0x9C, 0xD6),
                  QColor(0xC4, 0xC4, 0xC4), QColor(0x50, 0x30, 0x28)},
                 12);
}

void paintLinuxButtons(QPainter& p, const SheetPlan& plan, const ArtStyle& style)
{
    const Palette palette = paletteFor(style);
    paintButtons(p, plan, style,
                 {QColor(0xE9, 0x54, 0x20), palette.buttonFace, palette.buttonFace,
                  palette.buttonDown, palette.glyph},
                 14);
}

SheetPlan macButtonsPlan()
{
    SheetPlan plan{sheets::MacButtons, {148, 20}, {}, {}, Look::Mac, paintMacButtons};
    plan.cells = {{"first", {0, 0, 22, 20}},       {"second", {22, 0, 22, 20}},
                  {"inactive", {42, 0, 22, 20}},   {"fixed", {64, 0, 22, 20}},
                  {"firstHover", {86, 0, 14, 20}}, {"secondHover", {100, 0, 14, 20}},
                  {"right", {114, 0, 20, 20}},     {"rightHover", {134, 0, 14, 20}}};
    return plan;
}

SheetPlan linuxButtonsPlan()
{
    SheetPlan plan{sheets::LinuxButtons, {156, 20}, {}, {}, Look::Linux, paintLinuxButtons};
    plan.cells = {{"first", {0, 0, 22, 20}},       {"second", {22, 0, 22, 20}},
                  {"inactive", {42, 0, 22, 20}},   {"fixed", {61, 0, 22, 20}},
                  {"firstHover", {82, 0, 17, 20}}, {"secondHover", {99, 1, 17, 17}},
                  {"right", {116, 0, 22, 20}},     {"rightHover", {139, 0, 17, 20}}};
    return plan;
}

} // namespace

void addFormStyleMacLinuxSheets(ArtRegistry& registry)
{
    registry.add(framePlan(sheets::MacFrame, Look::Mac));
    registry.add(framePlan(sheets::LinuxFrame, Look::Linux));
    registry.add(macButtonsPlan());
    registry.add(linuxButtonsPlan());
}

} // namespace art
