// The side and bottom edges of a drawn frame: a child laid over the host that paints the edge
// pieces and takes the presses and moves on the edge bands, so a resize works even where the
// host's own content reaches the edge.
#pragma once

#include "controls/frame/FramePieces.h"

#include <QEvent>
#include <QWidget>

#include <functional>

namespace art {
class ArtRegistry;
}

class FrameEdgeOverlay final : public QWidget {
public:
    using MouseHandler = std::function<void(QEvent::Type, Qt::MouseButton, Qt::MouseButtons,
                                            QPoint global)>;

    FrameEdgeOverlay(QWidget* host, const art::ArtRegistry& art);

    // The pieces to show (in the host's coordinates), and the bands that take the mouse.
    void setPieces(const BlitList& pieces, const QRegion& mouseBands);
    void setMouseHandler(MouseHandler handler) { m_handler = std::move(handler); }
    void setProbeArt(bool probe) { m_probe = probe; }
    const BlitList& pieces() const { return m_pieces; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void forward(QMouseEvent* event);

    const art::ArtRegistry& m_art;
    BlitList m_pieces;
    MouseHandler m_handler;
    bool m_probe = false;
};

// The bands along the left, right and bottom edges of a host of `size` below a title `top` high.
QRegion edgeBands(QSize size, int top, int band);
