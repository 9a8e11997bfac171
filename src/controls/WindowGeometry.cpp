// Window utilities that need no window: numbers in, numbers out.
#include "controls/WindowGeometry.h"

#include "platform/Rounding.h"

#include <algorithm>

namespace {

// Every design width and height in the table below is in pixels at this dpi, and dpiScaleFor
// divides a screen's dpi by it.
constexpr double kDesignDpi = 96.0;
constexpr int kPlacementMargin = 10; // pixels kept free at the screen's right and bottom

using V = ScaleVariant;

// windowDesignOf searches this table by exact, case-sensitive name, and the first match wins. An
// entry of 0 by 0 is one whose variant keeps the window's own size.
constexpr WindowDesign kWindowDesigns[] = {
    {"frmMessage", 440, 213, V::Core},
    {"frmFind", 243, 105, V::Core},
    {"frmDiag", 800, 533, V::Core},
    {"frmPreferences", 480, 668, V::Core},
    {"frmGeneralDiag", 673, 476, V::Core},
    {"frmCompilerSearch", 750, 349, V::Core},
    {"frmSystem", 800, 533, V::Core},
    {"frmSerialTerm", 630, 476, V::Core},
    {"frmEditorDiag", 673, 476, V::Core},
    {"frmEditorClipboards", 476, 476, V::Core},
    {"frmEditorOutline", 476, 476, V::Core},
    {"frmFileExplorer", 665, 568, V::Core},
    {"frmAiAssistant", 243, 105, V::Core},
    {"frmColorSchemeProps", 226, 513, V::Core},
    {"frmHealthItems", 243, 105, V::Core},
    {"frmStartupMsg", 586, 249, V::FixedHeightsShortTextBoxes},
    {"frmAboutQV", 586, 403, V::FixedHeightsShortTextBoxes},
    {"frmHealthBar", 350, 56, V::FixedHeightsShortTextBoxes},
    {"frmColorPicker", 187, 373, V::FixedHeightsNinePoint},
    {"frmSoundGen", 530, 391, V::FixedHeightsNinePoint},
    {"frmSoundProps", 250, 492, V::FixedHeightsNinePoint},
    {"frmEditorClipboardProps", 250, 333, V::FixedHeightsNinePoint},
    {"frmFileExplorerProps", 250, 200, V::FixedHeightsNinePoint},
    {"frmTerminalProps", 250, 136, V::FixedHeightsNinePoint},
    {"frmMain", 560, 357, V::FixedHeightsSingleLine},
    {"frmHelp", 700, 437, V::FixedHeightsSingleLine},
    {"frmWireDiagram", 0, 0, V::FormUnits},
    {"frmTerminal", 0, 0, V::FormUnits},
    {"frmHelpPopup", 0, 0, V::FormUnits},
    {"frmComm", 0, 0, V::FormUnits},
    {"frmPopUpBalloon", 0, 0, V::ControlsOnly},
};

// Both single-line and multi-line boxes count here, so the short-text-box rule in
// fixedControlHeight treats them alike.
bool isTextBox(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::MultiLineTextBox;
}

} // namespace

DpiScale dpiScaleFor(double dpiX, double dpiY)
{
    // A zero or negative dpi gives 1 rather than 0 or a negative factor, so a bad reading never
    // collapses or mirrors a layout. 120 dpi gives 1.25.
    const auto factor = [](double dpi) { return dpi > 0 ? float(dpi / kDesignDpi) : 1.0f; };
    return {factor(dpiX), factor(dpiY)};
}

// The product is formed in double before rounding, so a length of 13 at factor 1.25 is 16.25 and
// becomes 16.
int scaledLength(int length, float factor) { return roundHalfEven(double(length) * factor); }

// Each percent adds 2 to the alpha, so 50 % gives 155. Inputs of -20 and 300 are held to 0 and 100
// first, giving 55 and 255.
int transparencyAlpha(int Percent) { return 2 * std::clamp(Percent, 0, 100) + 55; }

QPoint toolDialogPos(const QRect& owner, int width, int PosX, int PosY, bool AlignToRight)
{
    // With AlignToRight, an owner at x 100 that is 400 wide and a dialog 150 wide put the dialog's
    // left at 350, so both right edges meet before PosX is added.
    const int left = AlignToRight ? owner.x() + owner.width() - width : owner.x();
    return QPoint(left + PosX, owner.y() + PosY);
}

QPoint placeBesideOwner(const QRect& owner, const QSize& window, const QRect& screen,
                        bool PreferLeft)
{
    // Right and bottom edges here are exclusive, as a desktop rectangle's are.
    const int ownerRight = owner.x() + owner.width();
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    // This is the fallback when neither side fits: flush with the screen's right edge, with no
    // margin.
    int x = screenRight - window.width();
    // The test is strictly less-than, so the window goes right of the owner only when more than
    // the margin stays free. With a screen right of 1920, an owner right of 1400 and a window 500
    // wide, 1910 < 1920, so x is 1400.
    if (ownerRight + window.width() + kPlacementMargin < screenRight)
        x = ownerRight;
    else if (PreferLeft)
        x = owner.x() - window.width();
    // The vertical fallback keeps the margin free below the window, unlike the horizontal one.
    int y = screenBottom - window.height() - kPlacementMargin;
    if (owner.y() + window.height() + kPlacementMargin < screenBottom)
        y = owner.y();
    // The clamp comes last, so a window pushed left of the owner, or one taller than the screen,
    // still starts at the screen's left or top.
    return {std::max(x, screen.x()), std::max(y, screen.y())};
}

QPoint keepWithinArea(const QRect& window, const QRect& area)
{
    // When the window is wider than the area, the largest allowed left collapses to area.left(),
    // so clamp pins it there. The max also keeps std::clamp's low <= high. For an area 1920 wide
    // and a window 2000 wide, right = max(0, -80) = 0.
    const int right = std::max(area.left(), area.left() + area.width() - window.width());
    const int bottom = std::max(area.top(), area.top() + area.height() - window.height());
    return {std::clamp(window.x(), area.left(), right), std::clamp(window.y(), area.top(), bottom)};
}

QRect freeAreaUnder(const QRect& window, std::span<const QRect> areas)
{
    // How much of the window an area holds, and how far it is from one that holds none.
    const auto covered = [&](const QRect& area) {
        const QRect common = area.intersected(window);
        // The product is 64-bit so that large rectangles cannot overflow it. A non-overlapping
        // area intersects to an empty rectangle, which gives 0.
        return qint64(common.width()) * common.height();
    };
    const auto distance = [&](const QRect& area) {
        // This is the gap along each axis, 0 where the ranges overlap. It is measured with QRect's
        // inclusive right() and bottom().
        const qint64 dx = std::max({0, area.left() - window.right(), window.left() - area.right()});
        const qint64 dy = std::max({0, area.top() - window.bottom(), window.top() - area.bottom()});
        // A squared distance is enough for the comparison below, so no square root is taken.
        return dx * dx + dy * dy;
    };
    const QRect* best = nullptr;
    for (const QRect& area : areas) {
        // Once the best area covers some of the window, an area that covers none never replaces
        // it. Distance decides only between two areas that both cover nothing. Strict comparisons
        // keep the earlier of equals.
        if (!best || covered(area) > covered(*best) ||
            (covered(*best) == 0 && covered(area) == 0 && distance(area) < distance(*best)))
            best = &area;
    }
    // An empty span gives a null QRect, which callers test with isEmpty.
    return best ? *best : QRect();
}

QPoint keepOnScreens(const QRect& window, std::span<const QRect> areas)
{
    const QRect area = freeAreaUnder(window, areas);
    // With no screens, or a chosen area of zero size, the window stays at its own top-left.
    return area.isEmpty() ? window.topLeft() : keepWithinArea(window, area);
}

DockedPlaces dockBesideOwner(const QRect& Owner, const QSize& Window, DockSide Side,
                             std::span<const QRect> areas, bool MayMoveOwner)
{
    // Lengths along the docking line: x for a window at the right, y for one below.
    const bool across = Side == DockSide::Right;
    // These helpers let one code path serve both sides. For Right, "along" is x and the length is
    // the width; for Below, they are y and the height.
    const auto along = [across](const QPoint& p) { return across ? p.x() : p.y(); };
    const auto alongSize = [across](const QSize& s) { return across ? s.width() : s.height(); };
    const auto at = [&](int start, const QPoint& owner) {
        return across ? QPoint(start, owner.y()) : QPoint(owner.x(), start);
    };
    const int ownerStart = along(Owner.topLeft());
    const int ownerLength = alongSize(Owner.size());
    const int length = alongSize(Window);
    // In the usual place the window starts where the owner ends along the line and shares its
    // other coordinate.
    const QPoint usual = at(ownerStart + ownerLength, Owner.topLeft());

    // The owner's screen, not the window's, decides whether the usual place fits.
    const QRect area = freeAreaUnder(Owner, areas);
    const int areaStart = along(area.topLeft());
    const int areaEnd = areaStart + alongSize(area.size());
    const auto fits = [&](int start) { return start >= areaStart && start + length <= areaEnd; };
    const auto onOwnersScreen = [&](const QPoint& place) {
        return keepWithinArea(QRect(place, Window), area);
    };
    // The alternatives are tried only when the usual place overhangs the owner's screen. Without
    // screens, control goes straight to the final keepOnScreens.
    if (!area.isEmpty() && !fits(along(usual))) {
        // On the opposite side the window ends exactly where the owner starts.
        if (fits(ownerStart - length))
            return {onOwnersScreen(at(ownerStart - length, Owner.topLeft())), Owner.topLeft()};
        // This condition guarantees areaEnd - ownerLength - length >= areaStart, which std::clamp
        // requires. For an area from 0 to 1920, an owner at 1200 of length 600 and a window of
        // 400, clamp(1200, 0, 920) moves the owner to 920 and the window to 1520.
        if (MayMoveOwner && ownerLength + length <= areaEnd - areaStart) {
            const int start = std::clamp(ownerStart, areaStart, areaEnd - ownerLength - length);
            const QPoint owner = at(start, Owner.topLeft());
            return {onOwnersScreen(at(start + ownerLength, owner)), owner};
        }
    }
    // In the fallback the owner stays put, and the usual place may end up over the owner once it
    // is pulled on-screen.
    return {keepOnScreens(QRect(usual, Window), areas), Owner.topLeft()};
}

QSize requestedWindowSize(const QSize& current, int Width, int Height)
{
    // A zero or negative side keeps the current one, so (0, 300) on a 640 by 480 window gives 640
    // by 300.
    return {Width < 1 ? current.width() : Width, Height < 1 ? current.height() : Height};
}

Qt::CursorShape cursorShapeForPointer(int Pointer)
{
    // Any value not listed, including 0, 1 and 4, falls to the arrow, and 5 and 15 give the same
    // shape.
    switch (Pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

const WindowDesign* windowDesignOf(QStringView name)
{
    // An empty name returns at once; no entry has an empty name.
    if (name.isEmpty())
        return nullptr;
    for (const WindowDesign& design : kWindowDesigns) {
        if (name == QLatin1String(design.name))
            return &design;
    }
    return nullptr;
}

QRect scaledControlRect(const QRect& rect, const DpiScale& scale, ControlKind kind)
{
    // Only a combo box's height passes through unscaled. Its position and width still scale.
    const int height =
        kind == ControlKind::ComboBox ? rect.height() : scaledLength(rect.height(), scale.y);
    return {scaledLength(rect.x(), scale.x), scaledLength(rect.y(), scale.y),
            scaledLength(rect.width(), scale.x), height};
}

int fixedControlHeight(ScaleVariant variant, ControlKind kind, int DesignHeight)
{
    switch (variant) {
    case V::FixedHeightsShortTextBoxes:
        if (isTextBox(kind))
            return DesignHeight < 40 ? 20 : 0;
        return kind == ControlKind::ComboBox ? 23 : kind == ControlKind::OptionButton ? 17 : 0;
    case V::FixedHeightsNinePoint:
    case V::FixedHeightsSingleLine:
        // The nine-point and single-line variants differ only for multi-line text boxes.
        if (kind == ControlKind::TextBox)
            return 19;
        if (kind == ControlKind::MultiLineTextBox)
            return variant == V::FixedHeightsNinePoint ? 19 : 0;
        if (kind == ControlKind::ComboBox)
            return 23;
        return kind == ControlKind::CheckBox ? 13 : kind == ControlKind::OptionButton ? 17 : 0;
    default:
        // Core, FormUnits and ControlsOnly fix no heights.
        return 0;
    }
}

bool usesNinePointTextBoxes(ScaleVariant variant)
{
    return variant == V::FixedHeightsNinePoint || variant == V::FixedHeightsSingleLine;
}
