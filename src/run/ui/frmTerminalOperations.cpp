// The terminal window's public operations: the text entry, showing and docking, the mode,
// the run start, the context menu's items, zoom, the wheel and the port status.
#include "run/ui/frmTerminal.h"

#include "common/AppSettings.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlViewScrollBar.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "platform/ByteText.h"
#include "platform/Clipboard.h"
#include "run/ui/TerminalStatusBar.h"

#include <QLineEdit>

// Puts the terminal window on screen and keeps it tied to its owner window, and passes the
// terminal's commands on to m_core and to the shared parts held in m_parts. pShow stores the owner
// that tmrFormMove_Timer later follows. It asks the core where the terminal and the owner belong,
// given the docking setting, the saved position and the free screen areas. Commands that change
// content or mode then redraw the status line through statusChanged, or schedule a repaint, or
// both.
void frmTerminal::pShow(QWidget* OwnerForm, int, int)
{
    m_owner = OwnerForm;
    const TerminalSettings& saved = m_parts.settings.Terminal;
    // With no owner the core gets an empty rectangle.
    const QRect owner = OwnerForm ? windowPlace(*OwnerForm) : QRect();
    // The window is shown before its own size is read and before it is moved.
    show();
    const DockedPlaces places =
        m_core.pShowPosition(saved.Docking, owner, QPoint(saved.PosX, saved.PosY),
                             windowPlace(*this).size(), screenFreeAreas());
    // Where the terminal has room beside the main window only once that moves, it moves.
    if (OwnerForm && places.owner != owner.topLeft())
        moveWindowTo(*OwnerForm, places.owner);
    moveWindowTo(*this, places.window);
    m_parts.terminals.setTerminalShown(true);
}

void frmTerminal::tmrFormMove_Timer()
{
    // Until pShow has stored an owner, the timer does nothing.
    if (!m_owner)
        return;
    const std::optional<QPoint> at =
        m_core.pFollowOwner(m_parts.settings.Terminal.Docking, windowPlace(*m_owner),
                            windowPlace(*this).size(), screenFreeAreas());
    // With no point from the core, the terminal stays where it is.
    if (at)
        moveWindowTo(*this, *at);
}

void frmTerminal::pCaptionSet(const QString& Text)
{
    m_frame->uCaption2(Text);
    m_frame->pRefresh();
}

void frmTerminal::pUpdateMode(int Mode)
{
    m_mode = Mode;
    // The clear row is rebuilt for the new mode before the status line is redrawn.
    buildClearRow();
    statusChanged();
}

int frmTerminal::pRunStart()
{
    const AppSettings& settings = m_parts.settings;
    return m_parts.terminals.pRunStart(settings.Terminal.ClearOnRun, boardMode(),
                                       settings.Com.ComLast);
}

void frmTerminal::takeKeyboard()
{
    activateWindow();
    m_input->setFocus(Qt::OtherFocusReason);
}

void frmTerminal::pContentExtentsChange(bool ProjectOpen)
{
    // With no project open the scroll strips and the picture are left as they are.
    if (!ProjectOpen)
        return;
    layoutScrollStrips(TerminalCore::kLayoutReset);
    scheduleRepaint();
}

void frmTerminal::pMouseScrollWheel(int Direction, bool Horizontal)
{
    // When the core reports false, the wheel changed nothing and there is no redraw.
    if (!m_core.pMouseScrollWheel(Direction, Horizontal))
        return;
    showScrollStrips();
    scheduleRepaint();
}

void frmTerminal::pPopUpMenuReturn(int MenuType, int MenuItem, int)
{
    // Only menu type 3 is handled, and within it only items 19 (clear) and 20 (copy all); any
    // other item is ignored.
    if (MenuType != 3)
        return;
    if (MenuItem == 19)
        pClear();
    else if (MenuItem == 20)
        pCopyAll();
}

void frmTerminal::pClear()
{
    m_core.pClear();
    statusChanged();
    scheduleRepaint();
}

void frmTerminal::pCopyAll()
{
    const std::string all = m_core.text().pCopyAllText();
    // Empty text leaves the clipboard as it was.
    if (!all.empty())
        m_parts.clipboard.setText(fromSingleBytes(all));
}

void frmTerminal::pZoomStep(int Step)
{
    m_core.pZoomStep(Step, false);
    scheduleRepaint();
}

void frmTerminal::statusChanged()
{
    // The line is built for the window's current width, the board mode and the baud setting, and
    // m_statusMeasure is passed by address.
    m_status->pStatusBarDraw(
        m_core.pStatusBarLine(width(), boardMode(), m_parts.settings.CircuitPython.Baud,
                              &m_statusMeasure));
}
