// Drawing and mouse handling of the time-line bar; the arithmetic lives in TimeLineModel.
#include "controls/ui/ctlScrollBarHorz.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor Track(0x30, 0x30, 0x34);
const QColor PartColors[3] = {QColor(0x80, 0x80, 0x88), QColor(0xA0, 0xA0, 0xB0),
                              QColor(0x60, 0x60, 0x70)};
} // namespace

ctlScrollBarHorz::ctlScrollBarHorz(QWidget* parent) : DrawnControl(parent)
{
    // The label ignores the mouse, so presses and moves over the time text reach the bar itself.
    m_label = new QLabel(this);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // While a button is held the 100 ms clock repeats the held part's action through tick.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &ctlScrollBarHorz::Timer1_Timer);
}

void ctlScrollBarHorz::uValue(int Value)
{
    // Values set by the host relabel and redraw but never raise Scroll.
    m_model.uValue(Value);
    changed(false);
}

void ctlScrollBarHorz::uMax(int Value)
{
    m_model.uMax(Value);
    changed(false);
}

void ctlScrollBarHorz::uSpan(int Value)
{
    m_model.uSpan(Value);
    changed(false);
}

void ctlScrollBarHorz::uTAppStart(int Value)
{
    m_model.uTAppStart(Value);
    changed(false);
}

void ctlScrollBarHorz::pScrollPan(bool Right) { changed(m_model.pScrollPan(Right)); }

void ctlScrollBarHorz::resizeEvent(QResizeEvent* event)
{
    DrawnControl::resizeEvent(event);
    // The model learns the width before the label is placed and the bar drawn, so track and thumb
    // follow the new size.
    m_model.setWidth(width());
    // The label starts four pixels right of the left arrow and is 120 pixels wide at full bar
    // height.
    m_label->setGeometry(TimeLineModel::ArrowWidth + 4, 0, 120, height());
    draw();
}

void ctlScrollBarHorz::mousePressEvent(QMouseEvent* event)
{
    m_timer.start();
    changed(m_model.press(int(event->position().x())));
}

void ctlScrollBarHorz::mouseMoveEvent(QMouseEvent* event)
{
    const int x = int(event->position().x());
    // With the left button held a move drags the thumb; without it only the hover part changes and
    // the bar is redrawn.
    if (event->buttons() & Qt::LeftButton) {
        changed(m_model.drag(x));
        return;
    }
    m_model.hover(x);
    draw();
}

void ctlScrollBarHorz::mouseReleaseEvent(QMouseEvent*)
{
    m_timer.stop();
    m_model.release();
    draw();
}

void ctlScrollBarHorz::Timer1_Timer() { changed(m_model.tick()); }

void ctlScrollBarHorz::changed(bool valueChanged)
{
    m_label->setText(m_model.labelText());
    draw();
    // The label and picture are refreshed on every call; Scroll goes out only when the model
    // reports a new value.
    if (valueChanged)
        emit Scroll(m_model.value());
}

void ctlScrollBarHorz::draw()
{
    QImage& image = surface(Track);
    image.fill(Track);
    QPainter p(&image);
    const int h = image.height(), arrow = TimeLineModel::ArrowWidth;
    const auto part = [&](int index, QRect r) {
        // Each part is filled one pixel inside its rectangle in the colour of its state, which
        // indexes the three PartColors.
        p.fillRect(r.adjusted(1, 1, -1, -1), PartColors[m_model.partState(index)]);
    };
    part(TimeLineModel::LeftArrow, QRect(0, 0, arrow, h));
    part(TimeLineModel::Thumb, QRect(m_model.thumbLeft(), 0, m_model.thumbLength(), h));
    // The right arrow starts after the left arrow and the track.
    part(TimeLineModel::RightArrow, QRect(arrow + m_model.track(), 0, arrow, h));
    update();
}
