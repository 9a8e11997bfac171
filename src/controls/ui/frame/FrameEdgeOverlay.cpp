// Painting the frame's edges over the host and passing the mouse on the edge bands to the frame.
#include "controls/ui/frame/FrameEdgeOverlay.h"

#include <QMouseEvent>
#include <QPainter>

FrameEdgeOverlay::FrameEdgeOverlay(QWidget* host, const art::ArtRegistry& art)
    : QWidget(host), m_art(art)
{
    // Tracking sends moves with no button held to forward() as well, so the handler sees the
    // pointer cross a band before any press.
    setMouseTracking(true);
    setGeometry(host->rect());
}

void FrameEdgeOverlay::setPieces(const BlitList& pieces, const QRegion& mouseBands)
{
    m_pieces = pieces;
    // The mask is the bands plus each piece's target, so the overlay paints and takes the mouse
    // only there and the host below gets input everywhere else.
    QRegion shape = mouseBands;
    for (const Blit& piece : pieces)
        shape += piece.target;
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    // An empty mask in Qt means no mask at all, which would cover the whole host, so with nothing
    // to show or catch the overlay hides instead.
    if (shape.isEmpty()) {
        hide();
        return;
    }
    setMask(shape);
    show();
    raise();
    update();
}

void FrameEdgeOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBlits(painter, m_pieces, m_art, m_probe);
}

void FrameEdgeOverlay::forward(QMouseEvent* event)
{
    if (m_handler)
        m_handler(event->type(), event->button(), event->buttons(),
                  event->globalPosition().toPoint());
}

void FrameEdgeOverlay::mousePressEvent(QMouseEvent* event) { forward(event); }
void FrameEdgeOverlay::mouseMoveEvent(QMouseEvent* event) { forward(event); }
void FrameEdgeOverlay::mouseReleaseEvent(QMouseEvent* event) { forward(event); }

// Example: size 300x200, top 21, band 4 gives left (0,21,4,179), right (296,21,4,179) and bottom
// (0,196,300,4); the bottom corners overlap and merge in the union.
QRegion edgeBands(QSize size, int top, int band)
{
    QRegion bands(0, top, band, size.height() - top);
    bands += QRect(size.width() - band, top, band, size.height() - top);
    bands += QRect(0, size.height() - band, size.width(), band);
    return bands;
}
