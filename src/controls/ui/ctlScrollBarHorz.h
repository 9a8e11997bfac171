// The time-line scroll bar: arrows, page areas and a thumb whose width shows a span, with
// auto-repeat while a part is held and a label with the time of the value.
#pragma once

#include "controls/TimeLineModel.h"
#include "controls/ui/DrawnControl.h"

#include <QTimer>

class QLabel;

class ctlScrollBarHorz : public DrawnControl {
    Q_OBJECT
public:
    explicit ctlScrollBarHorz(QWidget* parent = nullptr);

    void uValue(int Value);
    void uMax(int Value);
    void uSpan(int Value);
    void uTAppStart(int Value);
    void pScrollPan(bool Right);

    const TimeLineModel& model() const { return m_model; }
    QLabel* lblImageName() { return m_label; }
    // The 100 ms auto-repeat clock's body.
    void Timer1_Timer();

signals:
    void Scroll(int Value);
    void Change(int Value); // declared for hosts; never raised

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void changed(bool valueChanged);
    void draw();

    TimeLineModel m_model;
    QTimer m_timer;
    QLabel* m_label = nullptr;
};
