// Window routines used across the program: transparency, placement beside an owner, the screen
// and work-area size, the mouse pointer, the screen text-size factors and a window's pixel size.
#pragma once

#include "controls/WindowGeometry.h"

#include <QSizeF>
#include <functional>
#include <optional>

class QWidget;

class modWinAPIProcedures {
public:
    // Reads the screen's logical dots per inch (width for x, height for y).
    using DpiReader = std::function<QSizeF()>;

    // Reads the primary screen.
    modWinAPIProcedures();
    explicit modWinAPIProcedures(DpiReader readDpi) : m_readDpi(std::move(readDpi)) {}

    // Window opacity from Percent: 0 % is still faintly visible (alpha 55), 100 % is opaque.
    // Needs a compositor to show.
    void pSetWindowTransparency(QWidget* window, int Percent) const;

    // Where Window goes beside Owner within Owner's screen; moves nothing.
    void pPlaceBesideOwner(const QWidget* Owner, const QWidget* window, int& PosX, int& PosY,
                           bool PreferLeft) const;

    // Right and bottom (exclusive) of the primary screen's work area and of the whole screen.
    void pGetWorkAreaSize(int& Right, int& Bottom) const;
    void pGetScreenSize(int& Right, int& Bottom) const;

    // Sets Form's mouse pointer to Pointer (cursorShapeForPointer) unless that is the pointer
    // last set on this same window. Each window remembers its own, so one window's pointer never
    // stops another window from getting the same pointer.
    void pSetMousePointer(QWidget* Form, int Pointer) const;

    // The screen's text-size factors, logical dpi / 96: 1 and 1 on a standard screen, where no
    // window scales anything. Read at the first call and kept for the run.
    void pGetDpiScale(float& ScaleX, float& ScaleY);
    DpiScale dpiScale();

    // Sets a window's size in pixels, keeping its place; Width or Height below 1 keeps that side.
    void pSetWindowSizePx(QWidget* window, int Width, int Height) const;

private:
    DpiReader m_readDpi;
    std::optional<DpiScale> m_scale; // the factors, once read
};
