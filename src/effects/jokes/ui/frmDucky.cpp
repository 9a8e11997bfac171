// The duck window: its shape is the duck (black is transparent), its timer moves the bill.
#include "effects/jokes/ui/frmDucky.h"

#include "controls/art/ColorKey.h"
#include "controls/ui/ScreenPlacement.h"
#include "effects/jokes/DuckArt.h"

#include <QMouseEvent>
#include <QPainter>

// Loads both pictures, shapes the window to the duck, draws the closed bill and starts the first
// 2-second pause. From then on the model sets every interval.
frmDucky::frmDucky(QWidget* owner, RandomSource& random)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_model(random)
{
    setWindowTitle(QStringLiteral("Ducky"));
    // WA_ShowWithoutActivating keeps the duck from taking focus from the active window when it
    // appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    setFixedSize(DuckArt::kDuckWidth, DuckArt::kDuckHeight);
    pctSrcDuck = DuckArt::duck();
    pctSrcBill = DuckArt::billSheet();
    // The bill frames lie inside the head, so one shape serves every frame.
    setMask(opaqueRegion(pctSrcDuck));
    draw();
    tmrAnimation.setInterval(DuckModel::kFirstPauseMs);
    connect(&tmrAnimation, &QTimer::timeout, this, &frmDucky::tmrAnimation_Timer);
    tmrAnimation.start();
}

void frmDucky::pShow(QWidget*, int PosX, int PosY)
{
    show();
    moveWindowTo(*this, QPoint(PosX, PosY));
    raise();
}

void frmDucky::tmrAnimation_Timer()
{
    // The model's step returns the next delay, and it is set before the new frame is drawn.
    tmrAnimation.setInterval(m_model.tmrAnimation_Timer());
    draw();
}

void frmDucky::draw()
{
    // The picture is rebuilt from both sources for each frame. update() schedules paintEvent,
    // which only copies m_shown.
    m_shown = DuckArt::duckWithBill(pctSrcDuck, pctSrcBill, m_model.billFrame());
    update();
}

void frmDucky::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_shown);
}

void frmDucky::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The press point inside the window is kept so that the same spot stays under the cursor while
    // dragging.
    m_dragOffset = event->position().toPoint();
    m_dragging = true;
}

void frmDucky::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // There is no release handler, so the drag ends at the first move seen without the left button
    // held.
    if (!(event->buttons() & Qt::LeftButton)) {
        m_dragging = false;
        return;
    }
    moveWindowTo(*this, event->globalPosition().toPoint() - m_dragOffset);
}
