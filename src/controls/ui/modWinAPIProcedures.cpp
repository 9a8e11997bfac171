// Window routines over QWidget and QScreen.
#include "controls/ui/modWinAPIProcedures.h"

#include "controls/ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {

// The property in which each window keeps the pointer value last set on it.
constexpr char kLastPointerProperty[] = "qvcLastMousePointer";

// With no primary screen this reports 96 by 96, the standard screen's dpi, so the factors come out
// as 1 and 1 and no window scales.
QSizeF primaryScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {96.0, 96.0};
    return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

// Uses the widget's own screen, or the primary one when the widget is null or has none. When there
// is no screen at all it gives an empty rect.
QRect screenOf(const QWidget* widget)
{
    const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect();
}

// QRect::right() is x + width - 1. This returns the corner one past it instead, so a 1920-wide
// screen at x 0 gives 1920.
QPoint bottomRightExclusive(const QRect& rect)
{
    return {rect.x() + rect.width(), rect.y() + rect.height()};
}

} // namespace

modWinAPIProcedures::modWinAPIProcedures() : m_readDpi(primaryScreenDpi) {}

void modWinAPIProcedures::pSetWindowTransparency(QWidget* window, int Percent) const
{
    if (window != nullptr)
        window->setWindowOpacity(transparencyAlpha(Percent) / 255.0);
}

void modWinAPIProcedures::pPlaceBesideOwner(const QWidget* Owner, const QWidget* window,
                                            int& PosX, int& PosY, bool PreferLeft) const
{
    // When either widget is null, PosX and PosY keep whatever values the caller passed in.
    if (Owner == nullptr || window == nullptr)
        return;
    const QPoint place = placeBesideOwner(windowPlace(*Owner), windowPlace(*window).size(),
                                          screenOf(Owner), PreferLeft);
    PosX = place.x();
    PosY = place.y();
}

void modWinAPIProcedures::pGetWorkAreaSize(int& Right, int& Bottom) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the empty rect yields 0 and 0.
    const QPoint corner = bottomRightExclusive(screen ? screen->availableGeometry() : QRect());
    Right = corner.x();
    Bottom = corner.y();
}

void modWinAPIProcedures::pGetScreenSize(int& Right, int& Bottom) const
{
    const QPoint corner = bottomRightExclusive(screenOf(nullptr));
    Right = corner.x();
    Bottom = corner.y();
}

void modWinAPIProcedures::pSetMousePointer(QWidget* Form, int Pointer) const
{
    if (Form == nullptr)
        return;
    // A window that never had a pointer set has the default one, value 0.
    if (Form->property(kLastPointerProperty).toInt() == Pointer)
        return;
    // The value is stored before the cursor is set, so a repeated call with the same Pointer
    // returns at the check above.
    Form->setProperty(kLastPointerProperty, Pointer);
    Form->setCursor(cursorShapeForPointer(Pointer));
}

void modWinAPIProcedures::pGetDpiScale(float& ScaleX, float& ScaleY)
{
    const DpiScale scale = dpiScale();
    ScaleX = scale.x;
    ScaleY = scale.y;
}

DpiScale modWinAPIProcedures::dpiScale()
{
    // The reader runs only on the first call. Later dpi changes are not picked up for the rest of
    // the run.
    if (!m_scale) {
        const QSizeF dpi = m_readDpi();
        m_scale = dpiScaleFor(dpi.width(), dpi.height());
    }
    return *m_scale;
}

void modWinAPIProcedures::pSetWindowSizePx(QWidget* window, int Width, int Height) const
{
    if (window != nullptr)
        window->resize(requestedWindowSize(window->size(), Width, Height));
}
