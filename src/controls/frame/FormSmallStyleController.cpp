// The tool windows' frame: looks, rate-limited redraws that are never lost, moves and closing.
#include "controls/frame/FormSmallStyleController.h"

#include "controls/WindowGeometry.h"
#include "controls/frame/FormHost.h"
#include "platform/Clock.h"

FormSmallStyleController::FormSmallStyleController(FormHost& host, FormSmallStyleClient& client,
                                                   const Clock& clock)
    : m_host(host), m_client(client), m_clock(clock)
{
}

// Only the caption and its look change here. They reach the screen with the next requested redraw.
void FormSmallStyleController::uCaption(const QString& text)
{
    m_caption = text;
    m_style = smallTitleStyle(text);
}

void FormSmallStyleController::uConstruct(bool constructionTheme)
{
    // False keeps whatever look the caption chose.
    if (constructionTheme)
        m_style = SmallTitleStyle::Properties;
}

void FormSmallStyleController::uStayOnTop(bool value)
{
    m_stayOnTop = value;
    // The setting is stored either way, but it is only pushed to a visible host.
    if (m_host.hostVisible())
        m_host.setHostTopmost(value);
}

void FormSmallStyleController::uTransparencySet(int value)
{
    m_host.setHostOpacity(transparencyAlpha(value));
}

void FormSmallStyleController::hostActivated()
{
    // Every activation is counted, but only the first MaxActivations ask for a redraw.
    ++m_activations;
    if (m_activations <= MaxActivations)
        requestRedraw();
}

void FormSmallStyleController::requestRedraw()
{
    const std::int64_t now = m_clock.nowMs();
    const std::int64_t previous = m_lastRequest;
    m_lastRequest = now;
    // The interval runs from the previous request, not the previous draw. For example, a request
    // at 1000 draws, one at 1100 is held with m_pendingAt 1200, and one at 1150 only moves
    // m_lastRequest.
    if (!m_drawnOnce || now - previous >= RedrawInterval) {
        redraw();
        return;
    }
    // Held back by the limit: drawn once the limit from the previous request ends, so the last
    // caption and width always reach the screen.
    if (!m_pending) {
        // The flag keeps a burst of requests to a single scheduled tick.
        m_pending = true;
        m_pendingAt = previous + RedrawInterval;
        m_client.scheduleTick(int(m_pendingAt - now));
    }
}

void FormSmallStyleController::tick()
{
    if (!m_pending)
        return;
    const std::int64_t now = m_clock.nowMs();
    // A tick that fires early asks again for the time that remains instead of drawing.
    if (now < m_pendingAt) {
        m_client.scheduleTick(int(m_pendingAt - now));
        return;
    }
    redraw();
}

void FormSmallStyleController::redraw()
{
    m_drawnOnce = true;
    // Drawing clears the pending flag, so a tick already scheduled then does nothing.
    m_pending = false;
    if (m_clientCls)
        m_host.clearHost();
    const QRect host = m_host.hostRect();
    // The absolute values keep a host rectangle with negative extents from laying out a negative
    // frame.
    const int width = std::abs(host.width());
    const int height = std::abs(host.height());
    // The client is asked to measure only a non-empty caption.
    const int captionWidth = m_caption.isEmpty() ? 0 : m_client.captionWidth(m_caption);
    m_frame = layOutSmallStyle(width, height, m_style, m_caption, captionWidth, m_captionShift);
    m_client.frameDrawn(m_frame);
}

void FormSmallStyleController::titleMouseDown(Qt::MouseButton button, QPoint global)
{
    if (button != Qt::LeftButton)
        return;
    // The move works from the offset of the cursor since the press, added to the host's top-left
    // at the press.
    m_dragCursor = global;
    m_dragStart = m_host.hostRect().topLeft();
    m_dragging = true;
}

void FormSmallStyleController::titleMouseMove(Qt::MouseButtons buttons, QPoint global)
{
    if (!m_dragging)
        return;
    // A move with the left button already up ends the drag, in case the release was never seen.
    if (!(buttons & Qt::LeftButton)) {
        m_dragging = false;
        return;
    }
    m_host.moveHostTo(m_dragStart + (global - m_dragCursor));
}

void FormSmallStyleController::titleMouseUp() { m_dragging = false; }

void FormSmallStyleController::closeClicked()
{
    // Hiding comes first. The CloseRequest event is raised only when the host is neither hidden
    // nor unloaded.
    if (m_hideWhenClosed)
        m_host.hideHost();
    else if (!m_raiseEventForClose)
        m_host.unloadHost();
    else
        m_client.CloseRequest();
}
