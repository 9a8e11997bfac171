// What the two auto-complete pop-ups share: a light frameless window owned by another window,
// placed at an offset from its owner, with a dark header line, a small close button, and a drag
// by its body that moves the offset along.
#pragma once

#include <QPoint>
#include <QWidget>

class QLineEdit;
class ctlButtonGroup;
namespace art {
class ArtRegistry;
}

class AutoCompletePopUp : public QWidget {
    Q_OBJECT
public:
    // Actions of pDragMouse.
    enum DragAction { Press = 0, Move = 1, Release = 2 };

    // width and height are the client size; headerWidth the header line's width.
    AutoCompletePopUp(const art::ArtRegistry& art, QWidget* owner, int width, int height,
                      int headerLeft, int headerWidth);

    // pDragMouse: the left button drags the window; the offset from the owner moves with it.
    void pDragMouse(int Action, Qt::MouseButtons buttons, QPoint cursor);
    QPoint offset() const { return m_offset; }
    QLineEdit* header() const { return txtHeader; }
    ctlButtonGroup* closeButton() const { return ctlButtonGroup1; }

signals:
    void closeClicked();

protected:
    // Shows the window at the owner's left (or right) edge plus offset and its top plus offset.
    void placeBeside(QWidget* owner, QPoint offset, bool alignToRight);
    // Moves the shown window to place (screen pixels); the offset from owner follows.
    void moveFromOwner(QWidget* owner, QPoint place);
    // The available area of the screen that owner stands on.
    static QRect screenArea(const QWidget* owner);
    // Sends the presses, moves and releases of watched to pDragMouse; watched keeps them too.
    void dragBy(QWidget* watched);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QPoint m_offset; // the window's place relative to its owner's top-left corner

private:
    QLineEdit* txtHeader = nullptr;
    ctlButtonGroup* ctlButtonGroup1 = nullptr;
    bool m_dragging = false;
    QPoint m_pressCursor;
    QPoint m_pressPos;
    QPoint m_pressOffset;
};
