// Making the run's pop-ups on first use and reaching them from the main window's openers.
#include "shell/ui/ShellPopUps.h"

#include "controls/HelpPopupText.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/frmColorPicker.h"
#include "controls/ui/frmHelpPopup.h"
#include "controls/ui/frmPopUpBalloon.h"
#include "shell/ui/ShellContext.h"

ShellPopUps::ShellPopUps(const Clock& clock, Clipboard& clipboard, const TextMeasure& measure)
    : m_clock(clock), m_clipboard(clipboard), m_measure(measure)
{
    // The pop-ups draw from this object's own registry of control and frame sheets, filled once
    // here and passed to each pop-up as it is made.
    art::addControlSheets(m_art);
    art::addFrameSheets(m_art);
}

ShellPopUps::~ShellPopUps() = default;

void ShellPopUps::attach(WindowOpeners& windows)
{
    // Only the position, owner, both messages, display time, size and flash count come from the
    // caller; every other pShowBalloon argument is fixed at false or 0.
    windows.showBalloon = [this](QWidget* owner, int x, int y, const QString& msg1,
                                 const QString& msg2, int displaySecs, int width, int height,
                                 int flashNum) {
        balloon().pShowBalloon(x, y, owner, msg1, msg2, false, displaySecs, 0, false, width,
                               height, false, flashNum);
    };
    windows.showColorPicker = [this](QWidget* owner, int x, int y, bool alignToRight, int color) {
        colorPicker().pShow(owner, x, y, alignToRight, color);
    };
    // The earlier close sequence is moved into the new one and runs first, so the order of the
    // attach calls decides the order in which windows close.
    windows.unloadAll = [this, before = std::move(windows.unloadAll)] {
        if (before)
            before();
        unloadAll();
    };
}

frmPopUpBalloon& ShellPopUps::balloon()
{
    // Made on the first call; every later call returns the same balloon, so a new request reuses
    // it.
    if (!m_balloon)
        m_balloon = std::make_unique<frmPopUpBalloon>(m_art);
    return *m_balloon;
}

frmHelpPopup& ShellPopUps::helpPopup()
{
    if (!m_helpPopup)
        m_helpPopup = std::make_unique<frmHelpPopup>(m_measure, m_art, m_clock);
    return *m_helpPopup;
}

void ShellPopUps::showHelp(QWidget* owner, HelpPopupText& help)
{
    // Without an owner the point stays (0, 0), so the help pop-up goes to screen position (20,
    // 10).
    const QPoint at = owner ? windowPlace(*owner).topLeft() : QPoint();
    helpPopup().pUpdateAndShow(at.x() + 20, at.y() + 10, help.caption, help.text, help.longest,
                               help.lines, owner);
}

frmColorPicker& ShellPopUps::colorPicker()
{
    // The colour picker also gets the window utilities kept in m_windows, together with the
    // clipboard and clock given to the constructor.
    if (!m_colorPicker)
        m_colorPicker = std::make_unique<frmColorPicker>(m_art, m_windows, m_clipboard, m_clock);
    return *m_colorPicker;
}

void ShellPopUps::unloadAll()
{
    // Only pop-ups already made are closed, so a run that never opened them makes none here.
    if (m_helpPopup)
        m_helpPopup->CloseRequest();
    if (m_colorPicker)
        m_colorPicker->unload();
}
