// The tab strip's, scroll bars', splitter's and balloon's sheets, and the registration of every
// control sheet.
#include "controls/art/ArtPaint.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"

#include <QPainter>

namespace art {

void addButtonSheets(ArtRegistry& registry);
void addColorPickerSheets(ArtRegistry& registry);

namespace {

SheetPlan tabSheet()
{
    // A sheet of the Windows look only; its painter is set once the cells are laid out.
    SheetPlan plan{sheet::SrcTab, QSize(71, 37), {}, {}, Look::Windows, {}};
    for (int row = 0; row < 2; ++row) {
        // Row 0 covers rows 0 to 16 and row 1 rows 18 to 36; row 17 is not cut.
        const int y = row == 0 ? 0 : 18, h = row == 0 ? 17 : 19;
        for (int state = 0; state < 3; ++state) {
            const QString name = QStringLiteral("row%1.state%2.").arg(row).arg(state);
            const int x = state * 24;
            // Each state spans 24 columns: left at x, middle at x + 8 and right at x + 16, each 7
            // wide with a one-column gap between; state 2 ends at column 70, the sheet's last.
            plan.cells.push_back({name + "left", QRect(x, y, 7, h)});
            plan.cells.push_back({name + "middle", QRect(x + 8, y, 7, h), CellUse::StretchX});
            plan.cells.push_back({name + "right", QRect(x + 16, y, 7, h)});
        }
    }
    plan.paint = [](QPainter& p, const SheetPlan& s, const ArtStyle&) {
        // Background for the gap columns and row 17, which no cell uses.
        p.fillRect(QRect(QPoint(0, 0), s.size), QColor(170, 170, 170));
        for (int row = 0; row < 2; ++row) {
            const int y = row == 0 ? 0 : 18, h = row == 0 ? 17 : 19;
            for (int state = 0; state < 3; ++state) {
                const QColor top = row == 1 ? QColor(0x3C, 0x5A, 0x88) : QColor(0x5A, 0x5A, 0x5E);
                // State 1 is lighter, state 2 darker; row 1 starts from a blue, row 0 from a grey.
                const QColor face = state == 1 ? top.lighter(125) : state == 2 ? top.darker(125) : top;
                const QRect r(state * 24, y, 23, h);
                shadeDown(p, r, face.lighter(115), face.darker(115));
                p.fillRect(QRect(r.left(), r.top(), r.width(), 1), face.lighter(150));
                // The dark edges fall on the first and last column of each 23-wide state, inside
                // the left and right cells, so the middle cell gets no edge marks.
                p.fillRect(QRect(r.left(), r.top(), 1, h), QColor(0x30, 0x30, 0x30));
                p.fillRect(QRect(r.right(), r.top(), 1, h), QColor(0x30, 0x30, 0x30));
            }
        }
    };
    return plan;
}

SheetPlan tabDiscSheet()
{
    SheetPlan plan{sheet::SrcTabDisc, QSize(33, 11), {}, {}, Look::Windows, {}};
    // Three 11x11 cells with no gap; disc0 keeps only the background.
    addCellRow(plan, QStringLiteral("disc"), 3, QPoint(0, 0), 11, QSize(11, 11));
    plan.paint = [](QPainter& p, const SheetPlan& s, const ArtStyle&) {
        p.fillRect(QRect(QPoint(0, 0), s.size), QColor(0x5A, 0x5A, 0x5E));
        drawDisc(p, s.cellRect(u"disc1").adjusted(1, 1, -1, -1), QColor(0x60, 0xC0, 0x60),
                 QColor(0x20, 0x50, 0x20));
        drawDisc(p, s.cellRect(u"disc2").adjusted(1, 1, -1, -1), QColor(0xF0, 0x70, 0x30),
                 QColor(0x70, 0x28, 0x08));
    };
    return plan;
}

SheetPlan tabMenuSheet()
{
    SheetPlan plan{sheet::SrcTabMenu, QSize(47, 11), {}, {}, Look::Windows, {}};
    // Four 11x11 cells at pitch 12: cell 3 spans x 36 to 46 of the 47 columns.
    addCellRow(plan, QStringLiteral("menu"), 4, QPoint(0, 0), 12, QSize(11, 11));
    plan.paint = [](QPainter& p, const SheetPlan& s, const ArtStyle&) {
        const QColor back[4] = {QColor(0x5A, 0x5A, 0x5E), QColor(0x3C, 0x5A, 0x88),
                                QColor(0x5C, 0x82, 0xC0), QColor(0x24, 0x38, 0x58)};
        for (int i = 0; i < 4; ++i) {
            const QRect r = s.cellRect(i);
            p.fillRect(r, back[i]);
            drawGlyph(p, r.adjusted(2, 2, -2, -2), Glyph::Menu, QColor(0xE8, 0xE8, 0xE8));
        }
    };
    return plan;
}

// Vertical scroll sheets; a horizontal sheet is the same turned, so both share one painter that
// works in (along, across) coordinates.
SheetPlan scrollSheet(int skin, bool vertical)
{
    // Start and length along the bar of arrow1, page1, thumbTop, thumbMiddle, thumbBottom, page2,
    // arrow2 and grip; arrow2 ends at 103 and the grip at 112, which give the two sheet lengths.
    constexpr int Offsets[8][2] = {{0, 18},  {19, 17}, {37, 8},  {46, 12},
                                   {59, 8},  {68, 17}, {86, 18}, {105, 8}};
    const char* names[8] = {"arrow1", "page1", "thumbTop", "thumbMiddle",
                            "thumbBottom", "page2", "arrow2", "grip"};
    // Skins 1 and 3 are 17 across, the rest 18; only skins outside 1 to 3 get the grip piece and
    // the length of 113.
    const int w = skin == 1 || skin == 3 ? 17 : 18;
    const bool plain = skin < 1 || skin > 3;
    const int length = plain ? 113 : 104;
    // Three state bands at pitch w + 1: for w = 18 they start at 0, 19 and 38, and the last ends
    // at 55, so 56 across.
    const int across = 3 * w + 2;
    SheetPlan plan{sheet::scrollBar(skin, vertical),
                   vertical ? QSize(across, length) : QSize(length, across), {}, {},
                   Look::Windows, {}};
    // Maps (along, across) onto the sheet: a vertical sheet puts along on y, a horizontal one on
    // x, so with skin 1 vertical, state1.page1 becomes QRect(18, 19, 17, 17).
    const auto rect = [vertical](int along, int acrossAt, int alongLen, int acrossLen) {
        return vertical ? QRect(acrossAt, along, acrossLen, alongLen)
                        : QRect(along, acrossAt, alongLen, acrossLen);
    };
    for (int state = 0; state < 3; ++state) {
        for (int piece = 0; piece < (plain ? 8 : 7); ++piece) {
            const bool grip = piece == 7;
            // Page1, thumbMiddle and page2 stretch along the bar; the grip is 8 across instead of
            // w.
            const bool stretch = piece == 1 || piece == 3 || piece == 5;
            plan.cells.push_back(
                {QStringLiteral("state%1.%2").arg(state).arg(QLatin1String(names[piece])),
                 rect(Offsets[piece][0], state * (w + 1), Offsets[piece][1], grip ? 8 : w),
                 stretch ? (vertical ? CellUse::StretchY : CellUse::StretchX) : CellUse::Piece});
        }
    }
    // rect is captured by value, so the painter maps coordinates with the same orientation as the
    // cells.
    plan.paint = [skin, plain, w, rect](QPainter& p, const SheetPlan& s, const ArtStyle&) {
        const QColor track = skin == 3 ? QColor(0x18, 0x18, 0x18) : QColor(0xE4, 0xE4, 0xE2);
        const QColor thumb = skin == 3 ? QColor(0x50, 0x70, 0x50) : QColor(0x9A, 0x9A, 0xA2);
        p.fillRect(QRect(QPoint(0, 0), s.size), track);
        for (int state = 0; state < 3; ++state) {
            const int at = state * (w + 1);
            const QColor t = state == 1 ? thumb.lighter(120) : state == 2 ? thumb.darker(125) : thumb;
            // Thumb fills stay 3 pixels in from each side of the state band; the plain track
            // colour elsewhere is what the page cells show.
            p.fillRect(rect(37 + 2, at + 3, 6, w - 6), t);
            p.fillRect(rect(46, at + 3, 12, w - 6), t);
            p.fillRect(rect(59, at + 3, 6, w - 6), t);
            const QRect a1 = rect(2, at + 2, 14, w - 4), a2 = rect(88, at + 2, 14, w - 4);
            p.fillRect(a1, t.lighter(130));
            p.fillRect(a2, t.lighter(130));
            drawGlyph(p, a1.adjusted(3, 3, -3, -3), Glyph::Maximize, t.darker(160));
            drawGlyph(p, a2.adjusted(3, 3, -3, -3), Glyph::Minimize, t.darker(160));
            // Grip dots are drawn only on sheets that have the grip cell.
            if (plain)
                p.fillRect(rect(105 + 2, at + 2, 4, 4), t.darker(150));
        }
    };
    return plan;
}

SheetPlan splitterSheet()
{
    SheetPlan plan{sheet::Src6W, QSize(6, 65), {}, {}, Look::Windows, {}};
    // Row 32 lies between slice and grip and is not cut.
    plan.cells.push_back({QStringLiteral("slice"), QRect(0, 0, 6, 32), CellUse::StretchY});
    plan.cells.push_back({QStringLiteral("grip"), QRect(0, 33, 6, 32)});
    plan.paint = [](QPainter& p, const SheetPlan& s, const ArtStyle&) {
        shadeAcross(p, QRect(0, 0, 6, 65), QColor(0xB8, 0xB8, 0xB8), QColor(0x88, 0x88, 0x88));
        // Seven 2x2 dots at y 37, 41, up to 61, all inside the grip cell, so the stretched slice
        // stays free of them.
        for (int y = 37; y < 62; y += 4)
            p.fillRect(QRect(2, y, 2, 2), QColor(0x40, 0x40, 0x40));
    };
    return plan;
}

SheetPlan messageIconSheet()
{
    // The image starts filled with the key colour, so the corners the disc leaves uncovered stay
    // transparent where the icon is drawn.
    SheetPlan plan{sheet::MessageIcons, QSize(32, 32), {}, Color(0xE2DFE0), Look::Windows, {}};
    plan.cells.push_back({QStringLiteral("icon"), QRect(0, 0, 32, 32)});
    plan.paint = [](QPainter& p, const SheetPlan&, const ArtStyle&) {
        drawDisc(p, QRect(1, 1, 30, 30), QColor(0xFF, 0xD0, 0x20), QColor(0x60, 0x40, 0x00));
        p.fillRect(QRect(14, 7, 4, 12), QColor(0x20, 0x20, 0x20));
        p.fillRect(QRect(14, 22, 4, 4), QColor(0x20, 0x20, 0x20));
    };
    return plan;
}

} // namespace

QString sheet::scrollBar(int skin, bool vertical)
{
    const QString base = vertical ? QStringLiteral("frmArtScrolls/pctScrollVert")
                                  : QStringLiteral("frmArtScrolls/pctScrollHorz");
    // Skin 1 adds Mac, 2 Linux, 3 Term; any other skin, 0 included, keeps the base id.
    switch (skin) {
    case 1: return base + QStringLiteral("Mac");
    case 2: return base + QStringLiteral("Linux");
    case 3: return base + QStringLiteral("Term");
    default: return base;
    }
}

void addControlSheets(ArtRegistry& registry)
{
    addButtonSheets(registry);
    registry.add(tabSheet());
    registry.add(tabDiscSheet());
    registry.add(tabMenuSheet());
    // Eight scroll sheets: both orientations of skins 0 to 3.
    for (int skin = 0; skin <= 3; ++skin) {
        registry.add(scrollSheet(skin, true));
        registry.add(scrollSheet(skin, false));
    }
    registry.add(splitterSheet());
    registry.add(messageIconSheet());
    addColorPickerSheets(registry);
}

} // namespace art
