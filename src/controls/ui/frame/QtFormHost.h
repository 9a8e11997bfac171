// The frame controls' host services on a real top-level QWidget.
#pragma once

#include "controls/frame/FormHost.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QtFormHost final : public FormHost {
public:
    explicit QtFormHost(QWidget* host) : m_host(host) {}

    // Where the cursor is; the screen's cursor unless a test says otherwise.
    void setCursorSource(std::function<QPoint()> source) { m_cursorSource = std::move(source); }
    QWidget* widget() const { return m_host; }

    QRect hostRect() const override;
    bool hostVisible() const override;
    QPoint cursorPos() const override;
    QRect workArea() const override;
    QRect desktopRect() const override;
    void moveHost(const QRect& rect, std::optional<QSize> maximumDuringMove) override;
    void moveHostTo(QPoint topLeft) override;
    void setHostPointer(FramePointer pointer) override;
    void minimizeHost() override;
    void hideHost() override;
    void unloadHost() override;
    void clearHost() override;
    void setHostTopmost(bool topmost) override;
    void setHostOpacity(int alpha) override;
    void setHostShape(const QRegion& shape) override;

private:
    QPointer<QWidget> m_host;
    std::function<QPoint()> m_cursorSource;
    std::optional<FramePointer> m_lastPointer; // this window's own; others keep theirs
};
