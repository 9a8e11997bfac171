// What a frame control needs from the window it dresses: its rectangle on the screen, the cursor,
// the work area, and the few things it does to the window. A test gives a recording fake.
#pragma once

#include "controls/frame/FormEdgeTracker.h"

#include <QRect>
#include <QRegion>
#include <QSize>

#include <optional>

class FormHost {
public:
    virtual ~FormHost() = default;

    // The host's outer rectangle on the screen, pixels.
    virtual QRect hostRect() const = 0;
    virtual bool hostVisible() const = 0;
    virtual QPoint cursorPos() const = 0;
    // The desktop less its panels, and the whole desktop.
    virtual QRect workArea() const = 0;
    virtual QRect desktopRect() const = 0;

    // Moves and sizes the host. With `maximumDuringMove` the host's largest size is raised to at
    // least that for this one move, so a window may be made larger than the screen.
    virtual void moveHost(const QRect& rect, std::optional<QSize> maximumDuringMove) = 0;
    // Moves the host, keeping its size and stacking.
    virtual void moveHostTo(QPoint topLeft) = 0;
    // The pointer shown over the host (and over the frame's edges).
    virtual void setHostPointer(FramePointer pointer) = 0;
    virtual void minimizeHost() = 0;
    virtual void hideHost() = 0;
    virtual void unloadHost() = 0;
    // Clears what was drawn on the host so it paints afresh.
    virtual void clearHost() = 0;
    virtual void setHostTopmost(bool topmost) = 0;
    // 55 (almost clear) to 255 (solid).
    virtual void setHostOpacity(int alpha) = 0;
    // The host's shape; an empty region gives it back its whole rectangle.
    virtual void setHostShape(const QRegion& shape) = 0;
};
