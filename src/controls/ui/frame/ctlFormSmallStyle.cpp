// The tool windows' frame widget: events in, bar, edges and caption out.
#include "controls/ui/frame/ctlFormSmallStyle.h"

#include "controls/art/FrameSheetIds.h"
#include "controls/ui/frame/FrameEdgeOverlay.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

// Turns the controller's callbacks into this widget's signals, its caption measurement and its
// redraw timer.
class ctlFormSmallStyle::Events final : public FormSmallStyleClient {
public:
    explicit Events(ctlFormSmallStyle& widget) : w(widget) {}
    void HelpShow() override { emit w.HelpShow(); }
    void CloseRequest() override { emit w.CloseRequest(); }
    int captionWidth(const QString& caption) const override
    {
        // Measuring with the same font renderTitle draws with keeps the controller's caption
        // layout in line with the painted text.
        return QFontMetrics(w.captionFont()).horizontalAdvance(caption);
    }
    void frameDrawn(const SmallStyleFrame& frame) override { w.showFrame(frame); }
    // Negative delays become 0, and restarting the single-shot timer drops any earlier pending
    // request, so only the latest one leads to a tick.
    void scheduleTick(int delayMs) override { w.m_redrawTimer.start(std::max(delayMs, 0)); }

private:
    ctlFormSmallStyle& w;
};

// m_host and m_events are declared before m_frame, so both exist when the controller's constructor
// takes them.
ctlFormSmallStyle::ctlFormSmallStyle(QWidget* host, const art::ArtRegistry& art,
                                     const Clock& clock)
    : QWidget(host),
      m_art(art),
      m_host(host),
      m_events(std::make_unique<Events>(*this)),
      m_frame(m_host, *m_events, clock)
{
    // A 21-pixel strip across the top of the host until the controller's first frame sets the real
    // width.
    setGeometry(0, 0, host ? host->width() : 0, 21);
    m_redrawTimer.setSingleShot(true);
    connect(&m_redrawTimer, &QTimer::timeout, this, [this] { m_frame.tick(); });
}

ctlFormSmallStyle::~ctlFormSmallStyle()
{
    if (QWidget* form = m_host.widget())
        form->removeEventFilter(this);
}

void ctlFormSmallStyle::Client(QWidget* form)
{
    // Only the frame's own host is taken, and only once: a set m_edges means the filter and
    // overlay are already in place.
    if (form != m_host.widget() || m_edges)
        return;
    form->installEventFilter(this);
    m_edges = new FrameEdgeOverlay(form, m_art);
    m_edges->setProbeArt(m_probe);
    // Kept hidden until showFrame hands it pieces; setPieces then shows it or keeps it hidden.
    m_edges->hide();
    m_frame.Client();
}

void ctlFormSmallStyle::setProbeArt(bool probe)
{
    m_probe = probe;
    if (m_edges)
        m_edges->setProbeArt(probe);
    renderTitle();
}

QFont ctlFormSmallStyle::captionFont() const
{
    QFont font("Arial");
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

QRect ctlFormSmallStyle::closeButtonRect() const
{
    // The controller's last frame places the button; 42x18 is the same size as the SmallClose
    // source rect blitted in renderTitle.
    return QRect(m_frame.frame().closePos, QSize(42, 18));
}

void ctlFormSmallStyle::showFrame(const SmallStyleFrame& frame)
{
    setGeometry(0, 0, frame.width, 21);
    // No mouse bands and no handler here, so the overlay's mask is only the edge pieces and it
    // never passes the mouse on.
    if (m_edges)
        m_edges->setPieces(frame.edges, QRegion());
    renderTitle();
    raise();
    update();
    // The host is repainted too, since the frame's layout may have changed what shows around its
    // edges.
    if (m_host.widget())
        m_host.widget()->update();
}

void ctlFormSmallStyle::renderTitle()
{
    const SmallStyleFrame& frame = m_frame.frame();
    // Before the controller lays out a frame the width is 0 or less and the last image is kept.
    if (frame.width <= 0)
        return;
    // A new image is made only when the size changes; it is cleared to black on every render.
    if (m_image.size() != QSize(frame.width, 21))
        m_image = QImage(frame.width, 21, QImage::Format_RGB32);
    m_image.fill(Qt::black);
    QPainter painter(&m_image);
    BlitList blits = frame.title;
    // The close button goes last, on top of the title pieces.
    blits.push_back({art::sheets::SmallClose, {}, {0, 0, 42, 18}, closeButtonRect()});
    paintBlits(painter, blits, m_art, m_probe);
    if (frame.caption.isEmpty())
        return;
    painter.setFont(captionFont());
    painter.setPen(Qt::black);
    // Black one pixel to the right first, then white at the baseline, gives the caption a shadow.
    painter.drawText(frame.captionBaseline + QPoint(1, 0), frame.caption);
    painter.setPen(Qt::white);
    painter.drawText(frame.captionBaseline, frame.caption);
}

void ctlFormSmallStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void ctlFormSmallStyle::mousePressEvent(QMouseEvent* event)
{
    // A press on the close button never reaches the controller; only the left button arms it.
    if (closeButtonRect().contains(event->position().toPoint())) {
        m_closePressed = event->button() == Qt::LeftButton;
        return;
    }
    m_frame.titleMouseDown(event->button(), event->globalPosition().toPoint());
}

void ctlFormSmallStyle::mouseMoveEvent(QMouseEvent* event)
{
    // While the close button is armed, moves are not passed on, so the window does not drag.
    if (!m_closePressed)
        m_frame.titleMouseMove(event->buttons(), event->globalPosition().toPoint());
}

void ctlFormSmallStyle::mouseReleaseEvent(QMouseEvent* event)
{
    // Any release after a close press disarms it, and the controller sees no titleMouseUp for it.
    if (m_closePressed) {
        m_closePressed = false;
        // A click: pressed and released on the button.
        if (closeButtonRect().contains(event->position().toPoint()))
            m_frame.closeClicked();
        return;
    }
    m_frame.titleMouseUp();
}

bool ctlFormSmallStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_host.widget())
        return false;
    // The filter returns false, so the host still handles its activation and resize events itself.
    if (event->type() == QEvent::WindowActivate)
        m_frame.hostActivated();
    else if (event->type() == QEvent::Resize)
        m_frame.hostResized();
    return false;
}
