// The vertical splitter bar: dragged sideways, it reports the new left edge; the window moves it.
#pragma once

#include "controls/SplitterModel.h"
#include "controls/ui/DrawnControl.h"

#include <QTimer>

class modWinAPIProcedures;
namespace art {
class ArtRegistry;
}

class ctlSplitter : public DrawnControl {
    Q_OBJECT
public:
    ctlSplitter(const art::ArtRegistry& art, const modWinAPIProcedures& windows,
                QWidget* parent = nullptr);

    QWidget* pGetHWnd() { return this; }
    void pSetLimits(int LimitLeft, int LimitRight) { m_model.pSetLimits(LimitLeft, LimitRight); }
    void pRefresh();

    // The 32 ms pointer timer's body: the sizing pointer goes when the pointer has left the bar.
    void tmrMouseOver_Timer();
    void mouseOverTickAt(QPoint globalCursor);
    bool pointerTimerActive() const { return m_timer.isActive(); }

signals:
    void Moved(int PosX);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* holder() { return parentWidget() ? parentWidget() : this; }

    const art::ArtRegistry& m_art;
    const modWinAPIProcedures& m_windows;
    SplitterModel m_model;
    QTimer m_timer;
};
