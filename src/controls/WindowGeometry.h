// The arithmetic of the window utilities: screen text-size factors, layered transparency,
// placement beside an owner, mouse-pointer values, and how each window's controls scale.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>
#include <Qt>

#include <span>

// The screen's text-size factors: logical dots per inch / 96, so 1 and 1 on a standard screen
// and 1.25 at 120 dpi. Layouts are drawn for 96 dpi and grow by these factors.
struct DpiScale {
    float x = 1.0f;
    float y = 1.0f;
    // True on a standard screen: windows keep their design layout untouched.
    bool isIdentity() const { return x == 1.0f && y == 1.0f; }
};

// The factors of a screen's logical dpi; a dpi that is not positive counts as 96.
DpiScale dpiScaleFor(double dpiX, double dpiY);

// A length in 96-dpi pixels on this screen, rounded half to even.
int scaledLength(int length, float factor);

// The alpha of a layered window at Percent opacity: Percent held within 0..100, then
// 2 x Percent + 55, so 55 (0 %) to 255 (100 %).
int transparencyAlpha(int Percent);

// Where a window of size Window goes beside Owner on a screen: to the owner's right when it fits
// 10 pixels short of the screen's right, else (PreferLeft) to the owner's left, else against the
// screen's right; at the owner's top when it fits 10 pixels short of the bottom, else 10 pixels
// above the bottom. Never left of or above the screen.
QPoint placeBesideOwner(const QRect& owner, const QSize& window, const QRect& screen,
                        bool PreferLeft);

// Where a small tool dialog of the given width goes by its pShow(OwnerForm, PosX, PosY,
// AlignToRight): the owner's left edge, or with AlignToRight its right edge less the dialog's
// width, plus PosX; the owner's top plus PosY.
QPoint toolDialogPos(const QRect& owner, int width, int PosX, int PosY, bool AlignToRight);

// Where a window goes when the program places it: its usual place Window, moved the least
// distance that brings it whole within Area, a screen's free area (the screen less its panels).
// A window longer than the area on a side keeps its top or left edge on the area's, so its title
// bar stays within reach.
QPoint keepWithinArea(const QRect& window, const QRect& area);

// The free area of the screen a window at Window would stand on, out of every screen's: the one
// it covers most, or where it covers none, the nearest (the first of equals). Empty without
// screens.
QRect freeAreaUnder(const QRect& window, std::span<const QRect> areas);

// keepWithinArea on the free area the window would stand on; without screens it stays.
QPoint keepOnScreens(const QRect& window, std::span<const QRect> areas);

// Which edge of its owner a docked window stands at.
enum class DockSide { Right, Below };

// Where a docked window and its owner stand.
struct DockedPlaces {
    QPoint window; // the docked window's top-left corner
    QPoint owner;  // the owner's, moved only where that makes room for the window
};

// Where a window of size Window docks at Side of Owner, among the screens' free areas. Its usual
// place is against that edge, at the owner's top (Right) or left (Below). Where the usual place
// leaves the owner's screen and the opposite edge (left, above) has room, it docks there instead,
// so it covers none of the owner. Where neither has room but the two fit side by side on that
// screen and MayMoveOwner, the owner moves the least that makes room at the usual edge. Else the
// usual place is kept whole on the screens, as keepOnScreens does. Across the docking line the
// window stays whole on the owner's screen.
DockedPlaces dockBesideOwner(const QRect& Owner, const QSize& Window, DockSide Side,
                             std::span<const QRect> areas, bool MayMoveOwner);

// The size a window takes from a requested pixel size: a Width or Height below 1 keeps that
// side as it is.
QSize requestedWindowSize(const QSize& current, int Width, int Height);

// The mouse-pointer values of the windows (0 default, 3 I-beam, 7 north-south, 8 north-west to
// south-east, 9 west-east, 11 hourglass, ...) as Qt cursor shapes; unknown values are the arrow.
Qt::CursorShape cursorShapeForPointer(int Pointer);

// How a window's copy of the control scaling treats its controls.
enum class ScaleVariant {
    Core,                       // every control scaled, then the window's design size
    FixedHeightsShortTextBoxes, // short text boxes 20, combo boxes 23, option buttons 17
    FixedHeightsNinePoint,      // text boxes 9-point and 19 high, combo 23, check 13, option 17
    FixedHeightsSingleLine,     // as nine-point, but only single-line text boxes get 19
    FormUnits,                  // the window's own size scaled; text boxes from a reference font
    ControlsOnly,               // every control scaled, the window's size left alone
};

// The kinds of control that some variants size apart.
enum class ControlKind { Other, TextBox, MultiLineTextBox, ComboBox, CheckBox, OptionButton };

// A window's layout as it was designed at 96 dpi.
struct WindowDesign {
    const char* name = ""; // the window's name, "frmMessage"
    int width = 0;         // design width in pixels; 0 where the variant keeps the window's own
    int height = 0;
    ScaleVariant variant = ScaleVariant::Core;
};

// The design of a window by its name; nullptr for a window that scales no controls.
const WindowDesign* windowDesignOf(QStringView name);

// A control's rectangle on this screen: left and width by the x factor, top and height by the
// y factor; a combo box keeps its height, which follows its font.
QRect scaledControlRect(const QRect& rect, const DpiScale& scale, ControlKind kind);

// The fixed outer height a variant gives a control after scaling, in 96-dpi pixels (the caller
// scales it like every other length); 0 when the control keeps its scaled height.
// DesignHeight is the control's height before scaling, which decides what a "short" text box is.
int fixedControlHeight(ScaleVariant variant, ControlKind kind, int DesignHeight);

// Whether the variant sets text boxes in its 9-point text (12 pixels at 96 dpi).
bool usesNinePointTextBoxes(ScaleVariant variant);
constexpr int kNinePointPixels = 12;
