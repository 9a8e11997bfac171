// The rubber duck: a free-standing picture, topmost on the desktop, that opens and closes its
// bill now and then and can be dragged with the mouse.
#pragma once

#include "effects/jokes/DuckModel.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class RandomSource;

class frmDucky final : public QWidget {
    Q_OBJECT
public:
    frmDucky(QWidget* owner, RandomSource& random);

    // Shows the duck topmost at the screen position (PosX, PosY), also when it was dragged away.
    void pShow(QWidget* OwnerForm, int PosX, int PosY);

    const DuckModel& model() const { return m_model; }
    int animationInterval() const { return tmrAnimation.interval(); }
    // The picture as shown now.
    const QImage& picture() const { return m_shown; }
    void tmrAnimation_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void draw();

    DuckModel m_model;
    QImage pctSrcDuck;
    QImage pctSrcBill;
    QImage m_shown;
    QTimer tmrAnimation;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
