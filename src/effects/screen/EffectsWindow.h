// What the screen effects ask of the main window: its effect timer, a repaint of the editor
// view, and its size and shape for the Swiss Cheeze holes. The main window implements it.
#pragma once

#include "effects/region/modFormRegion.h"

#include <QRect>
#include <QSize>

class EffectsWindow : public RegionWindow {
public:
    // frmWireDiagram.pTimerEffects: with show true the timer's interval becomes intervalMs; the
    // timer then runs exactly when show is true. Each tick calls ScreenEffects::pEditor_EffectsTick.
    virtual void pTimerEffects(bool show, int intervalMs) = 0;
    // modEditor.pEditor_Redraw: the central repaint of the editor view.
    virtual void pEditor_Redraw() = 0;
    // A repaint of only this part of the editor view (main-window pixels), which an effect's
    // tick changed; the rest of the window stays as it is.
    virtual void pEditor_RedrawArea(const QRect& area) = 0;
    // The window's outer size in pixels, its drawn title bar included.
    virtual QSize windowSize() const = 0;
};
