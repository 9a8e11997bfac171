// The document tab strip above the editor: drawn tabs in their own display order.
#pragma once

#include "controls/TabGroupModel.h"
#include "controls/ui/DrawnControl.h"

#include <QTimer>

class modTextSize;
namespace art {
class ArtRegistry;
}

class ctlTabGroup : public DrawnControl {
    Q_OBJECT
public:
    ctlTabGroup(const art::ArtRegistry& art, const modTextSize& textSize, QWidget* parent = nullptr);

    // Width left free at the strip's left end, used from the next layout.
    void pSetProps(int UnusedLeftWidth) { m_model.setUnusedLeftWidth(UnusedLeftWidth); }
    // Places and sizes the strip and lays the tabs out; draws nothing.
    void pSetPosAndSize(int Left, int Top, int Width, int Height);
    void pRedraw();
    // TabIdx is zero-based (0..9); other indices do nothing.
    void pTabAdd(int TabIdx, const QString& Text, bool MakeRaised = false);
    void pTabTextSet(int TabIdx, const QString& Text, bool MakeRaised);
    void pTabDelete(int TabIdx);
    void pSetTabRaised(int TabIdx);
    void pTabMoveLeft(int TabIdx);
    void pTabMoveRight(int TabIdx);
    void pSetTabNeedToSave(int TabIdx, bool Value);

    const TabGroupModel& model() const { return m_model; }
    void Timer1_Timer();
    void timerTickAt(QPoint pos);
    bool hoverTimerActive() const { return m_timer.isActive(); }

signals:
    void TabClick(int TabIdx);
    void TabMenuClick(int TabIdx);
    void PopUpMenuShow(int TabIdx);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawTab(QPainter& p, int tabIdx, int x);

    const art::ArtRegistry& m_art;
    TabGroupModel m_model;
    QTimer m_timer;
};
