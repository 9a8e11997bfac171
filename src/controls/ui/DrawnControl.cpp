// Persistent image and focus hand-off of the custom-drawn controls.
#include "controls/ui/DrawnControl.h"

#include <QCursor>
#include <QPainter>

DrawnControl::DrawnControl(QWidget* parent) : QWidget(parent)
{
    // The control never keeps the focus; focusInEvent hands it on.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // paintEvent covers the whole widget with the image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& DrawnControl::surface(const QColor& fill)
{
    // At least 1 x 1, so a control with zero size still has a usable image.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (m_image.size() != wanted) {
        // On a resize, the old image is kept at the top-left and the new area takes the fill
        // colour; a shrink crops the image.
        QImage grown(wanted, QImage::Format_RGB32);
        grown.fill(fill);
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
        m_image = grown;
    }
    return m_image;
}

void DrawnControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void DrawnControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_returnFocus)
        m_returnFocus->setFocus(Qt::OtherFocusReason);
}

QPoint DrawnControl::cursorPos() const { return mapFromGlobal(QCursor::pos()); }

void DrawnControl::syncTimer(QTimer& timer, bool running)
{
    // start() would restart a running timer, so it is only started when it is idle.
    if (running && !timer.isActive())
        timer.start();
    else if (!running)
        timer.stop();
}
