// What the menus and the main window ask of the run subsystem: its windows, its share of the
// housekeeping tick and the main window's link to it.
#pragma once

#include <type_traits>

class QWidget;
class RunMainWindow;
class TerminalMenuHost;

// The main window as the run uses it, handed over whole when it loads: its calls, its context
// menus for the terminal (null when it has none) and the widget that owns the run's windows.
// All null: no main window.
struct RunWindowParts {
    RunMainWindow* calls = nullptr;
    TerminalMenuHost* menus = nullptr;
    QWidget* owner = nullptr;
};

// The parts of a window that is a widget and a RunMainWindow, and a TerminalMenuHost when its
// type is one; null gives none.
template <class Window>
RunWindowParts runWindowParts(Window* window)
{
    if (!window)
        return {};
    if constexpr (std::is_base_of_v<TerminalMenuHost, Window>)
        return {window, window, window};
    else
        return {window, nullptr, window};
}

// Services of program run, terminal and board connection. Each does nothing until its window
// exists.
class RunServices {
public:
    virtual ~RunServices() = default;
    // The main window hands itself over at its load and takes itself back (no parts) at its
    // unload.
    virtual void attachMainWindow(const RunWindowParts& window) {}
    // The run's share of the main window's 100 ms housekeeping tick: the health second, the
    // screen effects' idle count and the run request.
    virtual void pEditor_EvalTick() {}
    // The run mode changed (BoardMode): an open terminal follows, and leaving CircuitPython mode
    // closes the board connection.
    virtual void pUpdateMode(int mode) {}
    // frmCompilerSearch.pShow, at the owner's top-left plus (left, top).
    virtual void showCompilerSearch(int left, int top) {}
    // frmTerminal.pShow; the terminal places itself by its own docking setting.
    virtual void showTerminal(int left, int top) {}
    // modComm.pSerialTermShow: the serial monitor.
    virtual void showSerialMonitor() {}
    // modShell.pCmdWindowOpen: a terminal emulator window.
    virtual void openCommandWindow() {}
    // frmSystem.pShow: the process list, or the list of top-level windows.
    virtual void showSystemList(bool processes) {}
};
