// The health bar window: a small frameless parallelogram, topmost and half see-through, at the
// screen's top right. It shows the health value's two bars and can be dragged sideways; all its
// behaviour is in HealthBarModel, this window only moves, times and paints.
#pragma once

#include "effects/healthbar/HealthBarModel.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class frmHealthBar final : public QWidget, private HealthBarWindow {
    Q_OBJECT
public:
    explicit frmHealthBar(QWidget* owner);

    // Places the window (with screenPos at `top` pixels from the screen's top and, with
    // screenRightSide, `left` pixels plus its width from the screen's right edge) and shows it
    // with the two values, each taken only when it lies in 0..100.
    void pShow(QWidget* OwnerForm, int Left, int Top, bool ScreenPos, bool ScreenRightSide,
               int ShieldPercent, int HealthPercent);
    void pUpdate(int ShieldPercent, int HealthPercent);

    const HealthBarModel& model() const { return m_model; }
    const QImage& picture() const { return m_picture; }
    bool shineTimerActive() const { return tmrEffect.isActive(); }
    // The timers' bodies, for tests.
    void tmrSlow_Timer() { m_model.tmrSlow_Timer(); }
    void tmrEffect_Timer() { m_model.tmrEffect_Timer(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect windowRect() const override;
    void moveWindow(int x, int y) override;
    void setShineTimer(bool on) override;
    void pictureChanged() override;

    HealthBarModel m_model{*this};
    QImage m_picture;
    QTimer tmrSlow;
    QTimer tmrEffect;
};
