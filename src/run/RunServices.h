// What the menus ask of the run subsystem: its windows and the main window's link to it.
#pragma once

class RunMainWindow;

// Services of program run, terminal and board connection. Each does nothing until its window
// exists.
class RunServices {
public:
    virtual ~RunServices() = default;
    // The main window hands itself over at its load and takes itself back (null) at its unload.
    virtual void attachMainWindow(RunMainWindow* window) {}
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
