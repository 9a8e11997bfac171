// The launcher's frame: layout, row, drags with docking, menu and stay-on-top buttons.
#include "controls/frame/FormStyleLoaderController.h"

#include "controls/art/FrameSheetIds.h"
#include "controls/frame/FormHost.h"

namespace {

constexpr int MinimumHeight = 100; // a lower host is moved and sized but not laid out
// These sizes also serve as the vertical stride between a sheet's images: stripBlits picks image n
// at source y = n × height.
constexpr QSize MenuSize{43, 17};
constexpr QSize StayOnTopSize{29, 21};
constexpr QSize CheckSize{13, 13};

} // namespace

// The row is built from the default flags (help shown, minimize hidden) so that m_row.width() is
// valid before the first layout.
FormStyleLoaderController::FormStyleLoaderController(FormHost& host,
                                                     FormStyleLoaderClient& client)
    : m_host(host), m_client(client)
{
    // Until the host is first activated the row wears its inactive look.
    m_row.setActive(false);
    buildRow();
}

// Callers that rebuild the row must then call stripChanged, because buildRow itself tells the
// client nothing.
void FormStyleLoaderController::buildRow() { m_row.build(m_helpButton, m_minimizeButton, false); }

void FormStyleLoaderController::uCaption(const QString& text)
{
    m_caption = text;
    // Setting the caption re-runs the whole layout at the stored rectangle, so it also moves and
    // sizes the host to m_stored.
    layOut();
}

void FormStyleLoaderController::uHelpButton(bool value)
{
    m_helpButton = value;
    buildRow();
    m_client.stripChanged();
}

void FormStyleLoaderController::uMinimizeButton(bool value)
{
    m_minimizeButton = value;
    buildRow();
    m_client.stripChanged();
}

void FormStyleLoaderController::uMenuButton(bool value)
{
    m_menuButton = value;
    // Only the flag changes; partAt and stripBlits read it at the next event or paint.
    m_client.stripChanged();
}

void FormStyleLoaderController::uStayOnTopButton(bool value)
{
    m_stayOnTopButton = value;
    m_client.stripChanged();
}

void FormStyleLoaderController::uStayOnTop(bool value)
{
    m_stayOnTop = value;
    // applyStayOnTop does nothing while the host is hidden; hostActivated applies it again, so a
    // value set before showing takes effect on first activation.
    applyStayOnTop();
    m_client.stripChanged();
}

void FormStyleLoaderController::applyStayOnTop()
{
    if (m_host.hostVisible())
        m_host.setHostTopmost(m_stayOnTop);
}

void FormStyleLoaderController::pUpdatePos(int left, int top)
{
    // Moves without a layout: the size is unchanged, so the shape and frame stay valid.
    m_stored.moveTopLeft({left, top});
    m_host.moveHostTo({left, top});
}

void FormStyleLoaderController::pUpdateSize(int width, int height)
{
    // Each dimension passes through clampToRange with the stored limits before the layout uses it.
    m_stored.setSize({clampToRange(width, m_limits.widthMin, m_limits.widthMax),
                      clampToRange(height, m_limits.heightMin, m_limits.heightMax)});
    layOut();
}

void FormStyleLoaderController::pUpdatePosSize(int left, int top, int width, int height)
{
    m_stored.moveTopLeft({left, top});
    // The position is stored first, so the layout in pUpdateSize moves the host to both the new
    // position and the clamped size.
    pUpdateSize(width, height);
}

void FormStyleLoaderController::pRedrawFrame()
{
    // Lays out from the host's current rectangle, not m_stored, and raises only frameLaidOut: no
    // shape, BackgroundDraw or Resize.
    const QRect host = m_host.hostRect();
    m_frame = layOutLoader(host.width(), host.height(), m_row.width(), {});
    m_client.frameLaidOut(m_frame);
}

void FormStyleLoaderController::layOut()
{
    // The host is moved and sized before the height check. The rest runs in this order: shape,
    // background, frame, then Resize.
    m_host.moveHost(m_stored, std::nullopt);
    const QRect host = m_host.hostRect();
    if (host.height() < MinimumHeight)
        return;
    m_frame = layOutLoader(host.width(), host.height(), m_row.width(), {});
    m_host.setHostShape(m_frame.shape);
    m_client.BackgroundDraw(host.width(), host.height());
    m_client.frameLaidOut(m_frame);
    m_client.Resize(host.width(), host.height());
}

void FormStyleLoaderController::hostActivated()
{
    // Activation switches on the active look, lays out again and re-applies the topmost state.
    m_active = true;
    m_row.setActive(true);
    layOut();
    applyStayOnTop();
    m_client.stripChanged();
}

FormStyleLoaderController::Part FormStyleLoaderController::partAt(QPoint local) const
{
    const auto in = [local](QPoint pos, QSize size) { return QRect(pos, size).contains(local); };
    // The checks run in precedence order (row, menu, stay-on-top picture, check box). Hidden
    // buttons are skipped by their flags, and any other point is the strip.
    if (in(m_frame.rowPos, m_row.size()))
        return Part::Row;
    if (m_menuButton && in(m_frame.menuPos, MenuSize))
        return Part::Menu;
    if (m_stayOnTopButton && in(m_frame.stayOnTopPos, StayOnTopSize))
        return Part::StayOnTop;
    if (m_stayOnTopButton && in(m_frame.checkPos, CheckSize))
        return Part::Check;
    return Part::Strip;
}

void FormStyleLoaderController::stripMouseDown(Qt::MouseButton button, QPoint local,
                                               QPoint global)
{
    const Part part = partAt(local);
    // The pressed part is remembered so that moves and the release go to it while the button is
    // held, even if the pointer strays.
    m_pressedPart = part;
    m_partHeld = true;
    if (part == Part::Row) {
        if (button == Qt::LeftButton) {
            // Pressing the row makes the strip look active.
            m_active = true;
            m_row.press(local - m_frame.rowPos);
            m_client.stripChanged();
        }
        return;
    }
    if (part != Part::Strip)
        return;
    if (button == Qt::RightButton) {
        m_client.MouseDownRight();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // A strip drag captures the cursor, the host rectangle and the desktop, and also arms the
    // host-surface drag.
    m_dragCursor = global;
    m_dragStart = m_host.hostRect();
    m_desktop = m_host.desktopRect();
    m_stripDrag = true;
    m_hostDragArmed = true;
}

void FormStyleLoaderController::dragTo(QPoint target)
{
    // Each edge snaps when within DockingMargin. Example: a host 560 wide on a desktop from 0 to
    // 1920 with target x 1355 gives 1915 > 1910, so x becomes 1360. The left and top edges snap to
    // 0, not to the desktop's origin.
    if (m_screenDocking) {
        const QRect& d = m_desktop;
        const int right = d.x() + d.width();
        const int bottom = d.y() + d.height();
        if (target.x() < DockingMargin)
            target.setX(0);
        if (target.x() + m_dragStart.width() > right - DockingMargin)
            target.setX(right - m_dragStart.width());
        if (target.y() < DockingMargin)
            target.setY(0);
        if (target.y() + m_dragStart.height() > bottom - DockingMargin)
            target.setY(bottom - m_dragStart.height());
    }
    // m_stored follows the drag so that a later layOut keeps the new position.
    m_stored.moveTopLeft(target);
    m_host.moveHostTo(target);
}

void FormStyleLoaderController::leavePart(Part part)
{
    // Leaving the strip itself changes no look, so it returns without notifying the client.
    if (part == Part::Row)
        m_row.leave();
    else if (part == Part::Menu)
        m_menuHover = false;
    else if (part == Part::StayOnTop || part == Part::Check)
        m_stayHover = false;
    else
        return;
    m_client.stripChanged();
}

void FormStyleLoaderController::stripMouseMove(Qt::MouseButtons buttons, QPoint local,
                                               QPoint global)
{
    const bool held = buttons != Qt::NoButton;
    // While a button is held, the part pressed keeps the events, so dragging off a row button
    // leaves it pressed.
    const Part part = held && m_partHeld ? m_pressedPart : partAt(local);
    if (part != m_hoverPart)
        leavePart(m_hoverPart);
    m_hoverPart = part;
    switch (part) {
    case Part::Row:
        m_row.move(local - m_frame.rowPos);
        m_client.stripChanged();
        return;
    case Part::Menu:
        if (!m_menuHover) {
            m_menuHover = true;
            m_client.stripChanged();
        }
        // MenuShow fires on the first hover only, once for the controller's lifetime, and
        // m_menuOpen is left untouched.
        if (!m_menuHoveredOnce) {
            m_menuHoveredOnce = true;
            m_client.MenuShow();
        }
        return;
    case Part::StayOnTop:
    case Part::Check:
        if (!m_stayHover) {
            m_stayHover = true;
            m_client.stripChanged();
        }
        return;
    case Part::Strip:
        break;
    }
    m_host.setHostPointer(FramePointer::Default);
    if (!m_stripDrag)
        return;
    // A move without the left button ends the strip drag, covering a release that never reached
    // the strip.
    if (buttons & Qt::LeftButton)
        dragTo(m_dragStart.topLeft() + (global - m_dragCursor));
    else
        m_stripDrag = false;
}

void FormStyleLoaderController::stripMouseUp(Qt::MouseButton button, QPoint local, QPoint global)
{
    // onIt requires the pointer to still be over the pressed part, so releasing elsewhere cancels
    // menu and stay-on-top clicks.
    const Part part = m_partHeld ? m_pressedPart : partAt(local);
    const bool onIt = partAt(local) == part;
    m_partHeld = false;
    switch (part) {
    case Part::Row:
        // release yields a kind only when a button is activated. Close raises CloseRequest rather
        // than closing the host.
        if (const auto kind = m_row.release(local - m_frame.rowPos)) {
            m_client.stripChanged();
            if (*kind == CaptionButtonKind::Help)
                m_client.HelpShow();
            else if (*kind == CaptionButtonKind::Minimize)
                m_host.minimizeHost();
            else if (*kind == CaptionButtonKind::Close)
                m_client.CloseRequest();
        } else {
            m_client.stripChanged();
        }
        return;
    case Part::Menu:
        if (onIt) {
            m_menuOpen = !m_menuOpen;
            if (m_menuOpen)
                m_client.MenuShow();
            else
                m_client.MenuHide();
        }
        return;
    case Part::StayOnTop:
    case Part::Check:
        if (onIt) {
            m_stayOnTop = !m_stayOnTop;
            applyStayOnTop();
            m_client.stripChanged();
        }
        return;
    case Part::Strip:
        break;
    }
    // A release on the strip ends both the strip drag and the host-surface drag.
    m_stripDrag = false;
    m_hostDragArmed = false;
}

void FormStyleLoaderController::stripLeave()
{
    leavePart(m_hoverPart);
    // The hover resets to Strip so that the next entry into a part counts as new.
    m_hoverPart = Part::Strip;
}

void FormStyleLoaderController::hostMouseDown(Qt::MouseButton button, QPoint global)
{
    // A right press raises MouseDownRight whether or not form dragging is enabled.
    if (button == Qt::RightButton) {
        m_client.MouseDownRight();
        return;
    }
    if (!m_formDrag)
        return;
    m_dragCursor = global;
    m_dragStart = m_host.hostRect();
    m_desktop = m_host.desktopRect();
    m_hostDragArmed = true;
}

void FormStyleLoaderController::hostMouseMove(QPoint global)
{
    // Repeated positions are ignored. The sentinel start makes the first real move count, and the
    // position is recorded even when no drag is armed.
    if (!m_formDrag || global == m_lastHostCursor)
        return;
    m_lastHostCursor = global;
    if (!m_hostDragArmed)
        return;
    // The host's surface moves its window without docking.
    const QPoint target = m_dragStart.topLeft() + (global - m_dragCursor);
    m_stored.moveTopLeft(target);
    m_host.moveHostTo(target);
}

// Only the host drag is disarmed; m_stripDrag is left as it is.
void FormStyleLoaderController::hostMouseUp() { m_hostDragArmed = false; }

BlitList FormStyleLoaderController::stripBlits() const
{
    // The frame's strip pieces come first, then the row's pieces shifted by rowPos into strip
    // coordinates, then the pictures on top.
    BlitList blits = m_frame.strip;
    for (Blit piece : m_row.pieces({})) {
        piece.target.translate(m_frame.rowPos);
        blits.push_back(piece);
    }
    const auto add = [&blits](const char* sheet, QRect source, QPoint at) {
        blits.push_back({sheet, {}, source, QRect(at, source.size())});
    };
    if (m_menuButton) {
        // Images 0 and 1 are active, 2 and 3 inactive, plus 1 when hovered; for example inactive
        // and hovered gives 3, at source y 51.
        const int image = (m_active ? 0 : 2) + (m_menuHover ? 1 : 0);
        add(art::sheets::LoaderMenuPic, QRect(QPoint(0, image * 17), MenuSize), m_frame.menuPos);
    }
    if (m_stayOnTopButton) {
        const int image = (m_active ? 0 : 2) + (m_stayHover ? 1 : 0);
        add(art::sheets::StayOnTop, QRect(QPoint(0, image * 21), StayOnTopSize),
            m_frame.stayOnTopPos);
        // The check shows image 2 when off, 1 when on and hovered, and 0 when on; so off reads
        // from y 26.
        const int check = !m_stayOnTop ? 2 : m_stayHover ? 1 : 0;
        add(art::sheets::CheckPic, QRect(QPoint(0, check * 13), CheckSize), m_frame.checkPos);
    }
    return blits;
}
