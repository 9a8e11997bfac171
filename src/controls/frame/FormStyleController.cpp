// The larger windows' frame: properties, frame redraws, caption buttons, moves and resizes.
#include "controls/frame/FormStyleController.h"

#include "controls/WindowGeometry.h"
#include "controls/art/FrameSheetIds.h"
#include "controls/frame/FormHost.h"
#include "controls/frame/FormStyleClient.h"
#include "controls/frame/modSubClass.h"

#include <algorithm>

namespace {

constexpr int TitleHeight = 21;
constexpr QSize MenuSize{49, 19};
constexpr QSize StayOnTopSize{29, 21};
constexpr QSize CheckSize{13, 13};
// The largest number of counted activations for which a hidden host's deactivation still redraws
// the frame.
constexpr int MaxActivations = 100;

} // namespace

FormStyleController::FormStyleController(FormHost& host, FormStyleClient& client)
    : m_host(host), m_client(client)
{
    m_row.setActive(true);
}

// Seeds the tracker with the host's real rectangle, so the first tick or release compares against
// it and not the tracker's built-in 704 by 400.
void FormStyleController::Client()
{
    const QRect rect = m_host.hostRect();
    m_tracker.setCurrent(rect);
    m_tracker.setPending(rect);
    m_lastHostSize = rect.size();
}

void FormStyleController::uCaption(const QString& text)
{
    const bool hadCaption = !m_caption.isEmpty();
    m_caption = text;
    // Only a caption that replaces an earlier one redraws, and only after pRefresh. Reason 2
    // raises no ViewScrollsEvent.
    if (m_refreshed && hadCaption)
        frameRedraw(2);
}

void FormStyleController::uCaption2(const QString& text)
{
    const bool hadCaption = !m_caption2.isEmpty();
    m_caption2 = text;
    if (m_refreshed && hadCaption)
        frameRedraw(2);
}

void FormStyleController::uMenuButton(bool value)
{
    m_menuButton = value;
    // The caption's base x clears the menu button when it is shown.
    m_captionBaseX = value ? 70 : 28;
    m_client.titleChanged();
}

void FormStyleController::uStayOnTopButton(bool value)
{
    m_stayOnTopButton = value;
    m_client.titleChanged();
}

void FormStyleController::uStayOnTop(bool value)
{
    m_stayOnTop = value;
    applyTopmost();
    m_client.titleChanged();
}

void FormStyleController::applyTopmost()
{
    // A hidden host is not made topmost, now or later.
    if (m_host.hostVisible())
        m_host.setHostTopmost(m_stayOnTop);
}

void FormStyleController::uHelpButton(bool value)
{
    // Before pRefresh the row is not rebuilt; pRefresh builds it from these flags.
    m_helpButton = value;
    if (m_refreshed)
        buildRow();
}

void FormStyleController::uMinimizeButton(bool value)
{
    m_minimizeButton = value;
    if (m_refreshed)
        buildRow();
}

void FormStyleController::uMaximizeButton(bool value)
{
    m_maximizeButton = value;
    if (m_refreshed)
        buildRow();
}

void FormStyleController::uTransparencySet(int value)
{
    m_host.setHostOpacity(transparencyAlpha(value));
}

void FormStyleController::buildRow()
{
    m_row.build(m_helpButton, m_minimizeButton, m_maximizeButton);
}

void FormStyleController::pUpdatePosSize(int left, int top, int width, int height,
                                         bool updateWindow)
{
    const SizeLimits& l = m_tracker.limits;
    // Only the size is clamped, not the position: with the default limits, width 300 becomes 520
    // and height 900 becomes 750. Current and pending both take it, so no tick sees a stale
    // difference. Without updateWindow the host itself is not moved.
    const QRect rect(left, top, clampToRange(width, l.widthMin, l.widthMax),
                     clampToRange(height, l.heightMin, l.heightMax));
    m_tracker.setCurrent(rect);
    m_tracker.setPending(rect);
    if (updateWindow)
        moveWithLimits();
    if (m_refreshed)
        frameRedraw(3);
}

void FormStyleController::pUpdateSize(int width, int height)
{
    const SizeLimits& l = m_tracker.limits;
    QRect rect = m_tracker.current();
    // Only current takes the new size. Pending and the host are left alone.
    rect.setSize({clampToRange(width, l.widthMin, l.widthMax), clampToRange(height, l.heightMin, l.heightMax)});
    m_tracker.setCurrent(rect);
    if (m_refreshed)
        frameRedraw(3);
}

void FormStyleController::pUpdateSizeLimits(int widthMin, int widthMax, int heightMin,
                                            int heightMax)
{
    // If a minimum is above its maximum, later clamps give the maximum.
    m_tracker.limits = {widthMin, widthMax, heightMin, heightMax};
}

void FormStyleController::pUpdateObjectExtents(int left, int top, int right, int bottom)
{
    // Left and top are kept by the host's call only; right and bottom bound an edge resize.
    m_tracker.setObjectExtents(right, bottom);
}

void FormStyleController::pRefresh()
{
    // The row is built first, so the layout reads its new width. m_refreshed is set last, so this
    // first redraw runs before it is set.
    buildRow();
    frameRedraw(0);
    m_refreshed = true;
}

bool FormStyleController::pBorderHitTest() const
{
    return m_tracker.borderHit(m_host.cursorPos(), m_host.hostRect());
}

void FormStyleController::frameRedraw(int reason)
{
    m_drawnOnce = true;
    // Reasons: 0 refresh (active look, ViewScrollsEvent 1), 1 deactivation (inactive look, resets
    // the resize count, event 3), 2 caption (no event), 3 resize (active look, event 2). With the
    // inactive look, the first two resize redraws are skipped.
    if (reason == 3 && !m_activeLook && m_resizeRedraws < 2) {
        // Skipped resize redraws count too, so the frame of a host that was hidden and is now
        // resized catches up by the third one instead of never.
        ++m_resizeRedraws;
        return;
    }
    if (reason == 0) {
        m_activeLook = true;
    } else if (reason == 1) {
        m_activeLook = false;
        m_resizeRedraws = 0;
    } else if (reason == 3) {
        m_activeLook = true;
        ++m_resizeRedraws;
    }
    if (m_clientCls)
        m_host.clearHost();
    const QRect host = m_host.hostRect();
    // A host shorter than 28 pixels gets no layout and no events, though the look and count above
    // were already updated.
    if (host.height() < 28)
        return;
    m_frame = layOutFormStyle({host.width(), host.height(), m_skin, m_skinColor, m_gripBox,
                               m_borderBoxes, m_row.width()});
    m_lastHostSize = host.size();
    if (!windowsSkin()) {
        // Outside the Windows skin, the two left side buttons show state 1 when active and 4 when
        // inactive. The right one is reset to 1 only when active.
        const int state = m_activeLook ? 1 : 4;
        m_side = {state, state, m_activeLook ? 1 : m_side.right};
    }
    m_client.frameDrawn(m_frame);
    m_client.BackgroundDraw(host.width(), host.height());
    if (reason != 2)
        m_client.ViewScrollsEvent(host.width(), host.height(), reason == 0 ? 1 : reason == 1 ? 3 : 2);
}

void FormStyleController::hostActivated()
{
    // The window manager's own caption and system menu do not exist on our frameless windows;
    // only the count of activations matters here.
    if (!m_hostWasVisible)
        ++m_activationCount;
}

void FormStyleController::hostDeactivated()
{
    m_hostWasVisible = m_host.hostVisible();
    // A visible host only gets ViewScrollsEvent 4. A hidden one counts the deactivation and
    // redraws inactive for the first MaxActivations.
    if (m_hostWasVisible) {
        m_client.ViewScrollsEvent(0, 0, 4);
        return;
    }
    ++m_activationCount;
    if (m_activationCount <= MaxActivations)
        frameRedraw(1);
}

void FormStyleController::hostResized()
{
    const QSize size = m_host.hostRect().size();
    // Only a change of size redraws, and only after a first draw and pRefresh.
    if (size == m_lastHostSize)
        return;
    m_lastHostSize = size;
    if (m_drawnOnce && m_refreshed)
        frameRedraw(3);
}

void FormStyleController::setTimer(bool running)
{
    // Repeated requests for the same timer state are not passed on to the client.
    if (running == m_timerRunning)
        return;
    m_timerRunning = running;
    m_client.setPacingTimer(running);
}

void FormStyleController::hostMouseDown(Qt::MouseButton button, QPoint global)
{
    // Any press on the host hides the menu first, whatever the button.
    m_client.MenuHide();
    if (button == Qt::LeftButton && m_resizable
        && m_tracker.beginResize(global, m_host.hostRect()))
        m_client.ResizeStart();
}

void FormStyleController::hostMouseMove(Qt::MouseButtons buttons, QPoint global)
{
    if (!m_resizable)
        return;
    // Any button counts as held.
    const FormEdgeTracker::Tracking tracking =
        m_tracker.track(global, buttons != Qt::NoButton, m_host.hostRect());
    if (tracking.onEdge)
        m_host.setHostPointer(tracking.pointer);
    if (tracking.startTimer)
        setTimer(true);
}

void FormStyleController::hostMouseUp(Qt::MouseButton button, QPoint global)
{
    // Any button's release ends a resize; release does nothing when none is on.
    endResize();
}

void FormStyleController::endResize()
{
    const FormEdgeTracker::Release release = m_tracker.release();
    if (release.apply) {
        // The movement since the last tick is applied now, so the window ends where the
        // pointer let go.
        moveWithLimits();
        // Resize comes before ResizeDone. ResizeDone is raised for every resize that ends, with or
        // without a rectangle left to apply.
        m_client.Resize(m_tracker.current().width(), m_tracker.current().height());
    }
    if (release.wasResizing)
        m_client.ResizeDone(m_tracker.current().width(), m_tracker.current().height());
}

void FormStyleController::tick()
{
    const FormEdgeTracker::Tick tick = m_tracker.tick(m_host.cursorPos(), m_host.hostRect());
    if (tick.apply) {
        moveWithLimits();
        m_client.Resize(m_tracker.current().width(), m_tracker.current().height());
    }
    if (tick.stopTimer) {
        setTimer(false);
        // Off the bands the pointer goes back to the default as the timer stops.
        m_host.setHostPointer(FramePointer::Default);
    }
}

void FormStyleController::moveWithLimits()
{
    const QRect target = m_tracker.current();
    const SizeLimits& l = m_tracker.limits;
    // Until the host first refuses a size, moves leave its largest size alone.
    if (m_sizeSubclass)
        m_host.moveHost(target, modSubClass::pSubClass_MaxTrackSize(l.widthMax, l.heightMax));
    else
        m_host.moveHost(target, std::nullopt);
    const QRect reached = m_host.hostRect();
    if (!m_sizeSubclass
        && (reached.width() < target.width() || reached.height() < target.height())) {
        // The window refused the size: from now on every move raises its largest size.
        m_sizeSubclass = true;
        // The second move uses pSubClass_MaxTrackSize(0, 0). Afterwards every move passes the
        // limits' maxima.
        m_host.moveHost(target, modSubClass::pSubClass_MaxTrackSize(0, 0));
    }
    // Redraws the frame if the move changed the host's size.
    hostResized();
}

FormStyleController::Part FormStyleController::partAt(QPoint local) const
{
    // Parts are tried in order, so the first one that contains the point wins where they overlap.
    // Anywhere else on the bar is Title.
    const auto in = [local](QPoint pos, QSize size) { return QRect(pos, size).contains(local); };
    if (windowsSkin()) {
        if (in(m_frame.rowPos, m_row.size()))
            return Part::Row;
        if (m_menuButton && in(FormMenuPos, MenuSize))
            return Part::Menu;
        if (m_stayOnTopButton && in(m_frame.stayOnTopPos, StayOnTopSize))
            return Part::StayOnTop;
        if (m_stayOnTopButton && in(m_frame.checkPos, CheckSize))
            return Part::Check;
        return Part::Title;
    }
    if (in(FormLeftGroupPos, {leftGroupWidth(), 20}))
        return Part::LeftGroup;
    // The right button counts only when help is on.
    if (m_helpButton && in(m_frame.rightGroupPos, {rightButtonWidth(skin()), 20}))
        return Part::RightButton;
    return Part::Title;
}

void FormStyleController::titleMouseDown(Qt::MouseButton button, QPoint local, QPoint global)
{
    const Part part = partAt(local);
    m_pressedPart = part;
    m_partHeld = true;
    // The row reacts only to the left button, but the menu opens on any. Stay-on-top, check and
    // side-button presses are only recorded; their release acts.
    switch (part) {
    case Part::Row:
        if (button == Qt::LeftButton) {
            m_row.press(local - m_frame.rowPos);
            m_client.titleChanged();
        }
        return;
    case Part::Menu:
        m_client.MenuShow();
        return;
    case Part::Title:
        break;
    default:
        return;
    }
    // A press on the bar itself tries an edge resize first. If the host is not resizable or no
    // band was hit, a left press moves the window.
    m_client.MenuHide();
    bool edge = false;
    if (button == Qt::LeftButton && m_resizable) {
        edge = m_tracker.beginResize(global, m_host.hostRect());
        if (edge)
            m_client.ResizeStart();
    }
    if (button == Qt::LeftButton && !edge)
        m_tracker.beginMove(global, m_host.hostRect());
}

void FormStyleController::leavePart(Part part)
{
    switch (part) {
    case Part::Row:
        m_row.leave();
        break;
    case Part::Menu:
        m_menuHover = false;
        break;
    case Part::StayOnTop:
    case Part::Check:
        m_stayHover = false;
        break;
    // Title and the side buttons keep no hover flag, so leaving them changes nothing and raises no
    // titleChanged.
    default:
        return;
    }
    m_client.titleChanged();
}

void FormStyleController::setSideStates(int state, int x)
{
    SideButtonStates states{1, 1, 1};
    // The left group's x picks a button: 0 to 21 the first, 22 to 42 the second, so x 30 presses
    // the second. Any other x leaves all three at 1.
    if (state == 2 && x >= 0 && x <= 21)
        states.first = 2;
    else if (state == 2 && x >= 22 && x <= 42)
        states.second = 2;
    else if (state == 3)
        states.right = 2;
    if (states == m_side)
        return;
    m_side = states;
    m_client.titleChanged();
}

void FormStyleController::hoverPart(Part part, QPoint local)
{
    switch (part) {
    case Part::Row:
        m_row.move(local - m_frame.rowPos);
        m_client.titleChanged();
        break;
    case Part::Menu:
        if (!m_menuHover) {
            m_menuHover = true;
            m_client.titleChanged();
        }
        break;
    case Part::StayOnTop:
        if (!m_stayHover) {
            m_stayHover = true;
            m_client.titleChanged();
        }
        break;
    case Part::LeftGroup:
        setSideStates(2, (local - FormLeftGroupPos).x());
        break;
    case Part::RightButton:
        setSideStates(3, 0);
        break;
    default:
        break;
    }
}

void FormStyleController::titleMouseMove(Qt::MouseButtons buttons, QPoint local, QPoint global)
{
    const bool held = buttons != Qt::NoButton;
    if (held && m_partHeld && m_pressedPart == Part::Row) {
        // The row follows the pointer while its button is held, inside or out.
        m_row.move(local - m_frame.rowPos);
        m_client.titleChanged();
        return;
    }
    // While a button is held, the pressed part stays the target even after the pointer leaves it.
    const Part part = held && m_partHeld ? m_pressedPart : partAt(local);
    if (part != m_hoverPart)
        leavePart(m_hoverPart);
    m_hoverPart = part;
    if (part != Part::Title) {
        hoverPart(part, local);
        return;
    }
    // Over the bar itself, which keeps the pointer while a button is held: a resize begun here
    // is tracked only where the top edge may be dragged.
    if (m_allowTopResize) {
        const FormEdgeTracker::Tracking tracking = m_tracker.track(global, held, m_host.hostRect());
        if (tracking.startTimer)
            setTimer(true);
        if (tracking.onEdge) {
            m_host.setHostPointer(tracking.pointer);
            return;
        }
    }
    m_host.setHostPointer(FramePointer::Default);
    // The move continues only while the left button is down. Once it is up, the move ends at the
    // next move event.
    if (m_tracker.moving()) {
        if (buttons & Qt::LeftButton) {
            // moving() was checked just above, so moveTo has a value here.
            const QPoint topLeft = *m_tracker.moveTo(global);
            QRect current = m_tracker.current();
            current.moveTopLeft(topLeft);
            m_tracker.setCurrent(current);
            m_host.moveHostTo(topLeft);
        } else {
            m_tracker.endMove();
        }
    }
}

void FormStyleController::titleMouseUp(Qt::MouseButton button, QPoint local, QPoint global)
{
    // The part pressed decides, and releasedOnIt tells whether the pointer is still over it. The
    // part buttons return early, so only Title ends a resize here.
    const Part part = m_partHeld ? m_pressedPart : partAt(local);
    const bool releasedOnIt = partAt(local) == part;
    m_partHeld = false;
    switch (part) {
    case Part::Row:
        // titleChanged is raised before the row's action, so the look updates before the action
        // runs.
        if (const auto kind = m_row.release(local - m_frame.rowPos)) {
            m_client.titleChanged();
            runAction(*kind);
        } else {
            m_client.titleChanged();
        }
        return;
    case Part::StayOnTop:
    case Part::Check:
        if (releasedOnIt && button == Qt::LeftButton) {
            m_stayOnTop = !m_stayOnTop;
            applyTopmost();
            m_client.titleChanged();
            m_client.StayOnTopClick(m_stayOnTop);
        }
        return;
    case Part::LeftGroup:
        // The side buttons act on the state that hovering left, wherever the release falls.
        if (m_side.first == 2)
            runAction(CaptionButtonKind::Close);
        else if (m_side.second == 2)
            runAction(CaptionButtonKind::Minimize);
        return;
    case Part::RightButton:
        if (releasedOnIt && button == Qt::LeftButton)
            runAction(CaptionButtonKind::Help);
        return;
    case Part::Menu:
        return;
    case Part::Title:
        break;
    }
    endResize();
    // Only a right release on the bar itself opens the popup menu.
    if (button == Qt::RightButton)
        m_client.PopUpMenuShow();
}

void FormStyleController::titleLeave()
{
    leavePart(m_hoverPart);
    // After leaving, the next move treats every part as newly entered.
    m_hoverPart = Part::Title;
}

void FormStyleController::keyDown(VirtualKey keyCode, int shift)
{
    m_client.KeyDown(keyCode, shift);
}

void FormStyleController::runAction(CaptionButtonKind kind)
{
    switch (kind) {
    case CaptionButtonKind::Help:
        m_client.HelpShow();
        break;
    case CaptionButtonKind::Minimize:
        // Minimize acts only while its property is on. State 2 marks the host minimized.
        if (m_minimizeButton) {
            m_host.minimizeHost();
            m_windowState = 2;
        }
        break;
    case CaptionButtonKind::Maximize:
        toggleMaximize();
        break;
    case CaptionButtonKind::Close:
        // CloseRequest is raised first. Unless the host stays open, it is then hidden or unloaded.
        m_client.CloseRequest();
        if (!m_stayOpenOnClose) {
            m_windowState = 0;
            if (m_hideWhenClosed)
                m_host.hideHost();
            else
                m_host.unloadHost();
        }
        break;
    }
}

void FormStyleController::toggleMaximize()
{
    // State 3 is maximized. Restoring goes back to the rectangle saved on the way in.
    if (m_windowState == 3) {
        m_windowState = 1;
        m_tracker.setCurrent(m_restore);
    } else {
        m_windowState = 3;
        m_restore = m_host.hostRect();
        // The whole work area: on this desktop panels may lie along any edge.
        m_tracker.setCurrent(m_host.workArea());
    }
    m_row.setMaximized(m_windowState == 3);
    // Pending is set equal to current so the next tick sees nothing new to apply. hostResized then
    // redraws if the size changed.
    m_tracker.setPending(m_tracker.current());
    m_host.moveHost(m_tracker.current(), std::nullopt);
    hostResized();
    m_client.titleChanged();
    m_client.Resize(m_tracker.current().width(), m_tracker.current().height());
}

BlitList FormStyleController::titleBlits() const
{
    BlitList blits = m_frame.title;
    const auto add = [&blits](const char* sheet, const art::ArtStyle& style, QRect source,
                              QPoint at) {
        blits.push_back({sheet, style, source, QRect(at, source.size())});
    };
    if (windowsSkin()) {
        // The tint is m_skinColor clamped to 0 to 2.
        const art::ArtStyle style{art::Look::Windows, art::Tint(std::clamp(m_skinColor, 0, 2))};
        add(art::sheets::Icon, style, {0, 0, 20, 18}, FormIconPos);
        for (Blit piece : m_row.pieces(style)) {
            piece.target.translate(m_frame.rowPos);
            blits.push_back(piece);
        }
        const bool active = m_row.active();
        if (m_menuButton) {
            // The images are stacked 19 pixels apart: active plain 0, active hovered 1, inactive
            // 2, inactive hovered 3, so inactive hovered reads from y 57.
            const int image = (active ? 0 : 2) + (m_menuHover ? 1 : 0);
            add(art::sheets::MenuPic, style, QRect(QPoint(0, image * 19), MenuSize), FormMenuPos);
        }
        if (m_stayOnTopButton) {
            const int image = (active ? 0 : 2) + (m_stayHover ? 1 : 0);
            add(art::sheets::StayOnTop, style, QRect(QPoint(0, image * 21), StayOnTopSize),
                m_frame.stayOnTopPos);
            // Check row 2 shows off. When on, row 1 is shown only while hovered and active,
            // otherwise row 0.
            const int check = !m_stayOnTop ? 2 : (m_stayHover && active ? 1 : 0);
            add(art::sheets::CheckPic, style, QRect(QPoint(0, check * 13), CheckSize),
                m_frame.checkPos);
        }
        return blits;
    }
    // The side groups are drawn from the side states that hovering and frameRedraw keep.
    for (Blit piece : leftGroupPieces(skin(), m_side, m_minimizeButton)) {
        piece.target.translate(FormLeftGroupPos);
        blits.push_back(piece);
    }
    if (m_helpButton) {
        for (Blit piece : rightButtonPieces(skin(), m_side)) {
            piece.target.translate(m_frame.rightGroupPos);
            blits.push_back(piece);
        }
    }
    return blits;
}

std::pair<FormCaption, FormCaption> FormStyleController::captions() const
{
    // Captions may not start left of the menu button's right edge when it is shown.
    const int captionMinX = m_menuButton ? FormMenuPos.x() + MenuSize.width() : 0;
    return layOutCaptions({m_frame.width, m_skin, m_activeLook, m_captionBaseX, m_captionShift,
                           m_caption2X, captionMinX},
                          m_caption, m_caption2);
}
