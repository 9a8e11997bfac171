// The larger windows' frame widget: events in, pieces and captions out.
#include "controls/ui/frame/ctlFormStyle.h"

#include "controls/art/ArtRegistry.h"
#include "controls/ui/frame/FrameEdgeOverlay.h"
#include "platform/KeyCodes.h"
#include "platform/QtColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Passes the controller's events on as the widget's signals.
class ctlFormStyle::Events final : public FormStyleClient {
public:
    // Each override below forwards one controller callback, as a signal of the same name or as
    // work on the widget.
    explicit Events(ctlFormStyle& widget) : w(widget) {}
    void MenuShow() override { emit w.MenuShow(); }
    void MenuHide() override { emit w.MenuHide(); }
    void HelpShow() override { emit w.HelpShow(); }
    void CloseRequest() override { emit w.CloseRequest(); }
    void Resize(int width, int height) override { emit w.Resize(width, height); }
    void ResizeStart() override { emit w.ResizeStart(); }
    void ResizeDone(int width, int height) override { emit w.ResizeDone(width, height); }
    void BackgroundDraw(int width, int height) override { emit w.BackgroundDraw(width, height); }
    void StayOnTopClick(bool on) override { emit w.StayOnTopClick(on); }
    void KeyDown(VirtualKey keyCode, int shift) override { emit w.KeyDown(keyCode, shift); }
    void ViewScrollsEvent(int width, int height, int type) override
    {
        emit w.ViewScrollsEvent(width, height, type);
    }
    void PopUpMenuShow() override { emit w.PopUpMenuShow(); }
    // A new layout: the widget takes its width, the edge overlay its pieces and bands, and the
    // title is drawn again.
    void frameDrawn(const FormStyleFrame& frame) override { w.showFrame(frame); }
    // Only the title image changes here; the geometry and edges stay as they are.
    void titleChanged() override
    {
        w.renderTitle();
        w.update();
    }
    // The controller decides when pacing runs; while it does, each 100 ms timeout reaches tick
    // through Timer1_Timer.
    void setPacingTimer(bool running) override
    {
        if (running)
            w.m_timer1.start();
        else
            w.m_timer1.stop();
    }

private:
    ctlFormStyle& w;
};

// m_host and m_events are declared before m_frame, so both exist when the controller's constructor
// takes them.
ctlFormStyle::ctlFormStyle(QWidget* host, const art::ArtRegistry& art)
    : QWidget(host),
      m_art(art),
      m_host(host),
      m_events(std::make_unique<Events>(*this)),
      m_frame(m_host, *m_events)
{
    // Tracking lets titleMouseMove see hover moves; click focus gives the title bar key presses
    // once it is clicked.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(0, 0, host ? host->width() : 0, 21);
    // A repeating 100 ms timer that only setPacingTimer starts and stops.
    m_timer1.setInterval(100);
    connect(&m_timer1, &QTimer::timeout, this, &ctlFormStyle::Timer1_Timer);
}

ctlFormStyle::~ctlFormStyle()
{
    if (QWidget* form = m_host.widget())
        form->removeEventFilter(this);
}

void ctlFormStyle::Client(QWidget* form)
{
    // The frame belongs to the window it was made for; that window is its host.
    if (form != m_host.widget())
        return;
    form->installEventFilter(this);
    // Host tracking lets the filter pass on moves with no button held, so the edge pointer can
    // change on hover.
    form->setMouseTracking(true);
    // The overlay is made only once, but the filter install and m_frame.Client run again on each
    // call for the host.
    if (!m_edges) {
        m_edges = new FrameEdgeOverlay(form, m_art);
        m_edges->setProbeArt(m_probe);
        m_edges->hide();
        // The overlay's mouse takes the same route as the host's filtered mouse, through
        // hostMouse, with the full button state.
        m_edges->setMouseHandler([this](QEvent::Type type, Qt::MouseButton button,
                                        Qt::MouseButtons buttons,
                                        QPoint global) { hostMouse(type, button, buttons, global); });
    }
    m_frame.Client();
}

void ctlFormStyle::pUpdateSizeLimits(int widthMin, int widthMax, int heightMin, int heightMax)
{
    m_frame.pUpdateSizeLimits(widthMin, widthMax, heightMin, heightMax);
}

void ctlFormStyle::setProbeArt(bool probe)
{
    m_probe = probe;
    if (m_edges)
        m_edges->setProbeArt(probe);
    renderTitle();
}

void ctlFormStyle::setCursorSource(std::function<QPoint()> source)
{
    m_host.setCursorSource(std::move(source));
}

void ctlFormStyle::showFrame(const FormStyleFrame& frame)
{
    setGeometry(0, 0, frame.width, 21);
    if (m_edges) {
        // A resizable host takes the mouse on its edge bands even where its content reaches them.
        const QRegion bands = m_frame.resizable() ? edgeBands({frame.width, frame.height}, 21,
                                                              FormEdgeTracker::EdgeBand)
                                                  : QRegion();
        m_edges->setPieces(frame.edges, bands);
    }
    renderTitle();
    raise();
    update();
}

void ctlFormStyle::renderTitle()
{
    // Width 0 or less means no frame yet, and the old image is kept.
    const int width = m_frame.frame().width;
    if (width <= 0)
        return;
    if (m_image.size() != QSize(width, 21))
        m_image = QImage(width, 21, QImage::Format_RGB32);
    m_image.fill(Qt::black);
    QPainter painter(&m_image);
    paintBlits(painter, m_frame.titleBlits(), m_art, m_probe);
    QFont font("Arial");
    font.setPixelSize(13);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    // Two captions are drawn, each in its own colour; an empty one is skipped.
    const auto [caption, caption2] = m_frame.captions();
    for (const FormCaption& text : {caption, caption2}) {
        if (text.text.isEmpty())
            continue;
        painter.setPen(toQColor(text.color));
        // A centred caption gets a 4000-wide box starting 2000 left of pos.x, so AlignHCenter
        // centres it on pos.x: pos.x 200 gives a box from -1800 to 2200 with its middle at 200.
        const QRect box = text.centred ? QRect(text.pos.x() - 2000, text.pos.y(), 4000, 18)
                                       : QRect(text.pos.x(), text.pos.y(), 4000, 18);
        painter.drawText(box, (text.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop,
                         text.text);
    }
}

void ctlFormStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void ctlFormStyle::mousePressEvent(QMouseEvent* event)
{
    // Title events carry both the local and the global point; the controller decides what the
    // press hits and how any drag goes.
    m_frame.titleMouseDown(event->button(), event->position().toPoint(),
                           event->globalPosition().toPoint());
}

void ctlFormStyle::mouseMoveEvent(QMouseEvent* event)
{
    m_frame.titleMouseMove(event->buttons(), event->position().toPoint(),
                           event->globalPosition().toPoint());
}

void ctlFormStyle::mouseReleaseEvent(QMouseEvent* event)
{
    m_frame.titleMouseUp(event->button(), event->position().toPoint(),
                         event->globalPosition().toPoint());
}

// Leaving the title bar lets the controller drop its hover look.
void ctlFormStyle::leaveEvent(QEvent*) { m_frame.titleLeave(); }

void ctlFormStyle::keyPressEvent(QKeyEvent* event)
{
    // Qt's key and modifiers become the virtual key and shift bits that KeyDown reports.
    m_frame.keyDown(virtualKeyCode(event->key(), event->modifiers()),
                    shiftBits(event->modifiers()));
}

// Shared by the overlay's handler and the event filter; any other event type is ignored.
void ctlFormStyle::hostMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                             QPoint global)
{
    if (type == QEvent::MouseButtonPress)
        m_frame.hostMouseDown(button, global);
    else if (type == QEvent::MouseMove)
        m_frame.hostMouseMove(buttons, global);
    else if (type == QEvent::MouseButtonRelease)
        m_frame.hostMouseUp(button, global);
}

bool ctlFormStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_host.widget())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // These three event types always carry a QMouseEvent.
        auto* mouse = static_cast<QMouseEvent*>(event);
        hostMouse(event->type(), mouse->button(), mouse->buttons(),
                  mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::WindowActivate:
        m_frame.hostActivated();
        break;
    case QEvent::WindowDeactivate:
        m_frame.hostDeactivated();
        break;
    case QEvent::Resize:
        // The overlay is fitted to the new host size before the controller reacts, so its new
        // pieces land on a layer that already covers the host.
        if (m_edges)
            m_edges->setGeometry(m_host.widget()->rect());
        m_frame.hostResized();
        break;
    default:
        break;
    }
    // Always false: the host keeps getting every event it is sent.
    return false;
}
