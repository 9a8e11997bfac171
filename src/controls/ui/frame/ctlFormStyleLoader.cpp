// The launcher's frame widget: events in, strip, edges, shape and caption out.
#include "controls/ui/frame/ctlFormStyleLoader.h"

#include "controls/ui/frame/FrameEdgeOverlay.h"

#include <QMouseEvent>
#include <QPainter>

// Turns the launcher controller's callbacks into this widget's signals and its strip redraws.
class ctlFormStyleLoader::Events final : public FormStyleLoaderClient {
public:
    explicit Events(ctlFormStyleLoader& widget) : w(widget) {}
    void MenuShow() override { emit w.MenuShow(); }
    void MenuHide() override { emit w.MenuHide(); }
    void HelpShow() override { emit w.HelpShow(); }
    void CloseRequest() override { emit w.CloseRequest(); }
    void Resize(int width, int height) override { emit w.Resize(width, height); }
    void BackgroundDraw(int width, int height) override { emit w.BackgroundDraw(width, height); }
    void MouseDownRight() override { emit w.MouseDownRight(); }
    // A new layout: width, edge pieces and the strip image are all renewed.
    void frameLaidOut(const LoaderFrame& frame) override { w.showFrame(frame); }
    // Only the strip image changes; the geometry and edges stay.
    void stripChanged() override
    {
        w.renderStrip();
        w.update();
    }

private:
    ctlFormStyleLoader& w;
};

// m_host and m_events come before m_frame, so both exist when the controller takes them; the strip
// is 28 pixels high, with tracking on for hover moves.
ctlFormStyleLoader::ctlFormStyleLoader(QWidget* host, const art::ArtRegistry& art)
    : QWidget(host),
      m_art(art),
      m_host(host),
      m_events(std::make_unique<Events>(*this)),
      m_frame(m_host, *m_events)
{
    setMouseTracking(true);
    setGeometry(0, 0, host ? host->width() : 0, 28);
}

ctlFormStyleLoader::~ctlFormStyleLoader()
{
    if (QWidget* form = m_host.widget())
        form->removeEventFilter(this);
}

void ctlFormStyleLoader::uClient(QWidget* form)
{
    // Only the frame's own host is taken, and only once: a set m_edges means the filter and
    // overlay are already in place.
    if (form != m_host.widget() || m_edges)
        return;
    form->installEventFilter(this);
    // Host tracking lets the filter see moves with no button held.
    form->setMouseTracking(true);
    m_edges = new FrameEdgeOverlay(form, m_art);
    m_edges->setProbeArt(m_probe);
    m_edges->hide();
    // The held-button state is dropped; the launcher's hostMouse needs only the event type, the
    // changed button and the global point.
    m_edges->setMouseHandler([this](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons,
                                    QPoint global) { hostMouse(type, button, global); });
    m_frame.uClient();
}

void ctlFormStyleLoader::setProbeArt(bool probe)
{
    m_probe = probe;
    if (m_edges)
        m_edges->setProbeArt(probe);
    renderStrip();
}

void ctlFormStyleLoader::showFrame(const LoaderFrame& frame)
{
    setGeometry(0, 0, frame.width, 28);
    // No mouse bands: the overlay's mask is only the edge pieces.
    if (m_edges)
        m_edges->setPieces(frame.edges, QRegion());
    renderStrip();
    raise();
    update();
}

void ctlFormStyleLoader::renderStrip()
{
    const int width = m_frame.frame().width;
    if (width <= 0)
        return;
    if (m_image.size() != QSize(width, 28))
        m_image = QImage(width, 28, QImage::Format_ARGB32_Premultiplied);
    // The corners are keyed: what they leave out shows the host behind the strip.
    m_image.fill(Qt::transparent);
    QPainter painter(&m_image);
    paintBlits(painter, m_frame.stripBlits(), m_art, m_probe);
    // With no caption the strip is finished after its blits.
    if (m_frame.caption().isEmpty())
        return;
    QFont font("Arial");
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    // The text box starts 35 pixels in and 5 down; the dark grey copy 2 pixels right and down is
    // drawn first as a shadow.
    const QRect box(35, 5, width, 20);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.drawText(box.translated(2, 2), Qt::AlignLeft | Qt::AlignTop, m_frame.caption());
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, m_frame.caption());
}

void ctlFormStyleLoader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void ctlFormStyleLoader::mousePressEvent(QMouseEvent* event)
{
    // Strip events carry both the local and the global point for the controller's hit test and
    // drag.
    m_frame.stripMouseDown(event->button(), event->position().toPoint(),
                           event->globalPosition().toPoint());
}

void ctlFormStyleLoader::mouseMoveEvent(QMouseEvent* event)
{
    m_frame.stripMouseMove(event->buttons(), event->position().toPoint(),
                           event->globalPosition().toPoint());
}

void ctlFormStyleLoader::mouseReleaseEvent(QMouseEvent* event)
{
    m_frame.stripMouseUp(event->button(), event->position().toPoint(),
                         event->globalPosition().toPoint());
}

// Leaving the strip lets the controller drop its hover look.
void ctlFormStyleLoader::leaveEvent(QEvent*) { m_frame.stripLeave(); }

// A move passes only the global point and a release passes nothing; other event types are ignored.
void ctlFormStyleLoader::hostMouse(QEvent::Type type, Qt::MouseButton button, QPoint global)
{
    if (type == QEvent::MouseButtonPress)
        m_frame.hostMouseDown(button, global);
    else if (type == QEvent::MouseMove)
        m_frame.hostMouseMove(global);
    else if (type == QEvent::MouseButtonRelease)
        m_frame.hostMouseUp();
}

bool ctlFormStyleLoader::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_host.widget())
        return false;
    // Only the mouse and activation are handled here; resize and deactivation pass through to the
    // host unhandled.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        hostMouse(event->type(), mouse->button(), mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::WindowActivate:
        m_frame.hostActivated();
        break;
    default:
        break;
    }
    // Always false: the host keeps handling every event itself.
    return false;
}
