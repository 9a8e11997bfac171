// A host window for the frame controls as plain data: a rectangle, a cursor and a log of what the
// frame did to it.
#pragma once

#include "controls/frame/FormHost.h"

#include <QString>
#include <QStringList>

class FakeFormHost final : public FormHost {
public:
    QRect rect{100, 100, 704, 400};
    bool visible = true;
    QPoint cursor;
    QRect work{0, 0, 1280, 1000};
    QRect desktop{0, 0, 1280, 1024};
    // The largest size the window accepts unless a move raises it; bigger requests are cut.
    QSize maximum{100000, 100000};
    FramePointer pointer = FramePointer::Default;
    std::optional<bool> topmost;
    std::optional<int> opacity;
    QRegion shape;
    QStringList log;

    QRect hostRect() const override { return rect; }
    bool hostVisible() const override { return visible; }
    QPoint cursorPos() const override { return cursor; }
    QRect workArea() const override { return work; }
    QRect desktopRect() const override { return desktop; }

    void moveHost(const QRect& target, std::optional<QSize> maximumDuringMove) override
    {
        const QSize limit = maximumDuringMove ? maximumDuringMove->expandedTo(maximum) : maximum;
        rect = QRect(target.topLeft(), target.size().boundedTo(limit));
        log << QString("move %1,%2 %3x%4%5")
                   .arg(target.x())
                   .arg(target.y())
                   .arg(target.width())
                   .arg(target.height())
                   .arg(maximumDuringMove ? " raised" : "");
    }
    void moveHostTo(QPoint topLeft) override
    {
        rect.moveTopLeft(topLeft);
        log << QString("moveTo %1,%2").arg(topLeft.x()).arg(topLeft.y());
    }
    void setHostPointer(FramePointer value) override { pointer = value; }
    void minimizeHost() override { log << "minimize"; }
    void hideHost() override
    {
        visible = false;
        log << "hide";
    }
    void unloadHost() override { log << "unload"; }
    void clearHost() override { log << "clear"; }
    void setHostTopmost(bool value) override { topmost = value; }
    void setHostOpacity(int alpha) override { opacity = alpha; }
    void setHostShape(const QRegion& region) override { shape = region; }
};
