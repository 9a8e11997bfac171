// The picture of one view scroll bar: it owns the bar's record, turns mouse events into the
// bar's actions and reports each new value.
#pragma once

#include "controls/ViewScroll.h"
#include "controls/ui/DrawnControl.h"

namespace art {
class ArtRegistry;
}

class ctlViewScrollBar : public DrawnControl {
    Q_OBJECT
public:
    explicit ctlViewScrollBar(const art::ArtRegistry& art, QWidget* parent = nullptr);

    // The record: the owning window fills its range, value, fraction, steps and skin, then
    // calls pViewScrollDraw.
    ViewScrollBar& bar() { return m_bar; }
    // Draws the bar at its size, the thumb from Value (or Value from the thumb).
    void pViewScrollDraw(bool FromThumb = false);
    // For the owner's leave timer: true when it cleared the hover look (the pointer has left).
    bool pViewScrollLeaveTest();
    bool leaveTestAt(QPoint globalCursor);

signals:
    // The bar was drawn again after a mouse action; Value may have changed.
    void Scroll(int Value);
    // The pointer moved over the bar: the owner (re)starts its 250 ms leave timer.
    void PointerOver();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ViewScrollCanvas canvas();
    void act(int action, QPoint pos);

    const art::ArtRegistry& m_art;
    ViewScrollBar m_bar;
    QImage m_sheet; // the skin sheet of the last drawing
};
