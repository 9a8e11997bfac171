// The push-button row of every window: a row or stack of drawn buttons set up from BtnGrpProps.
#pragma once

#include "controls/ButtonGroupModel.h"
#include "controls/ui/DrawnControl.h"

#include <QTimer>

namespace art {
class ArtRegistry;
}

class ctlButtonGroup : public DrawnControl {
    Q_OBJECT
public:
    // largeText is the screen's large-text answer, read once for the control's life: captions
    // are drawn in normal weight instead of bold when it is set.
    ctlButtonGroup(const art::ArtRegistry& art, bool largeText, QWidget* parent = nullptr);

    void uCornerColor(int color);
    void uCaption(const QString& text);
    void pSetPos(int PosX, int PosY) { move(PosX, PosY); }
    // Copies the block into this row, clears the block's options, lays out, places and draws.
    void pSetBtnGrpProps(BtnGrpProps& block);
    // Icons are set before the commit; they take effect at the next pSetBtnGrpProps.
    void pSetBtnSmallIcon(int BtnId, int IconType, int PosX, int PosY, int CaptionPosX);
    void pSetBtnIcon(int BtnId, int IconType, int Dist, int PosY, int IconAlign);
    // One-based BtnId; ids outside the row are ignored; Redraw draws at once.
    void pSetEnableState(int BtnId, bool Enabled, bool Redraw);
    void pSetCheckState(int BtnId, int State, bool Redraw);
    void pSetBtnTextColor(int BtnId, int Color, bool Redraw);

    const ButtonGroupModel& model() const { return m_model; }
    // The 250 ms hover timer's body, with the pointer where it is now.
    void Timer1_Timer();
    void timerTickAt(QPoint pos);
    bool hoverTimerActive() const { return m_timer.isActive(); }

signals:
    void BtnClick(int ButtonIdx);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void draw();
    void drawStandard(QImage& image);
    void drawButton(QPainter& p, const QImage& sheet, int index, QPoint at);
    void drawCaption(QPainter& p, const ButtonRec& button, QPoint at, int shift);
    void drawCustom(QImage& image);
    void drawCorners(QImage& image);

    const art::ArtRegistry& m_art;
    bool m_largeText = false;
    ButtonGroupModel m_model;
    QTimer m_timer;
};
