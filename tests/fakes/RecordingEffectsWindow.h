// A main window for the screen effects that records the timer, the repaints and its shape.
#pragma once

#include "effects/screen/EffectsWindow.h"

#include <QList>
#include <QRect>
#include <QStringList>

class RecordingEffectsWindow final : public EffectsWindow {
public:
    void pTimerEffects(bool show, int intervalMs) override
    {
        if (show)
            timerInterval = intervalMs;
        timerRunning = show;
    }
    void pEditor_Redraw() override { ++redraws; }
    void pEditor_RedrawArea(const QRect& area) override { areas.push_back(area); }
    QSize windowSize() const override { return size; }
    void setWindowShape(const QRegion& region) override
    {
        shape = region;
        shaped = true;
        ++shapeChanges;
    }
    void clearWindowShape() override
    {
        shape = QRegion();
        shaped = false;
        ++shapeChanges;
    }

    bool timerRunning = false;
    int timerInterval = 45; // the designed interval
    int redraws = 0;
    QList<QRect> areas; // the parts of the view repainted alone, in order
    QSize size{800, 600};
    QRegion shape;
    bool shaped = false;
    int shapeChanges = 0;
};
