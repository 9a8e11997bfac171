// The connection to the board's serial port, as the serial connection window owns it. Buttons,
// the terminal's run start and the serial monitor raise requests; a 10 ms tick carries them out
// one step at a time: open, settle, read every tick into the receive ring and hand the bytes to
// the terminal, notice a lost device from failing reads, reopen it, close. Every step is written
// to the time-stamped log, told to the terminal's status line and shown in the window's status
// line. The machine is ready from its creation: a request made before the window was ever shown
// is carried out by the next tick.
#pragma once

#include "platform/Color.h"
#include "run/serial/modTextBuffer.h"

#include <QString>
#include <cstdint>
#include <functional>

struct AppSettings;
class Clock;
class CommTerminal;
class CommView;
class IniSectionSaver;
class SerialPortLister;
class modComm;
class modSerialComm;

class CommConnection {
public:
    // mlngPortState. The machine starts Closed: there is no state in which a request is dropped.
    enum class PortState : int { Closed = 1, Settling = 2, Reading = 3, ReopenWait = 4 };
    // mlngPortAction: the action a taken request turned into.
    enum class PortAction : int { None = 0, Open = 1, Close = 2, CloseThenReopen = 3, Countdown = 4 };
    // mlngCommStatus, as the status line shows it.
    enum class CommStatus : int { Closed = 1, Listening = 4, Lost = 5, OpenFailed = 8 };

    static constexpr int kTickMs = 10;
    static constexpr int kReopenDelayTicks = 64; // a close then reopen opens 64 ticks later
    static constexpr int kReadFailureLimit = 100;
    static constexpr int kReopenInterval = 100;  // a lost device is tried every 101st tick
    static constexpr int kFirstQuietLimit = 64;
    static constexpr int kSecondQuietLimit = 4;
    static constexpr int kStatusIntervalMs = 100;
    static constexpr int kLogCapacity = 50;
    static constexpr int kStartUpTicksPerStep = 5;

    struct Parts {
        modSerialComm& port;
        modComm& comm;
        CommTerminal& terminal;
        AppSettings& settings;
        IniSectionSaver& saver;
        const Clock& clock;
        // Who may open a device, for the notice of a port refused for permission.
        const SerialPortLister& lister;
    };

    // Logs "Program Startup"; the port is closed.
    explicit CommConnection(Parts parts);

    // The window that shows the connection; null when it goes.
    void attachView(CommView* view) { m_view = view; }
    // Told after every change of the log (the smoke tests keep a copy of it in a file).
    void setLogWatcher(std::function<void()> watcher) { m_logWatcher = std::move(watcher); }

    // tmrFast_Timer: the window's start-up sequence, one step of the machine, and every 100 ms the
    // status line. nowMs is a monotonic millisecond count.
    void tick(std::int64_t nowMs);
    void pPortStateMachine();

    // Public operations of the connection window.
    // Port above 0 becomes the selected port; Connect True raises the open request, False the close.
    void pComConnect(bool Connect, int Port);
    // No caller in the program: raises the baud-change request when the rate differs.
    void pComBaudChange(int BaudValue);
    // The run mode changed (BoardMode: 1 CircuitPython, 0 local Python). Leaving CircuitPython
    // mode closes the board connection on the next tick, before anything more is read, and drops
    // an open still pending; a Run in CircuitPython mode opens it again.
    void pBoardModeChanged(int boardMode);
    // The selected port, its text (the list line, or "COM5  /dev/ttyACM0" for a port named by
    // number) and the rate: the one the open port runs at, else the one the next open will use.
    void pComGetPortStatus(int& oComPort, QString& oPortFullName, int& oBaudRate) const;
    void pComGetBtnsState(bool& oOpenEnabled, bool& oCloseEnabled) const;
    // The program's end: closes the port, with no log line and no change of state.
    void pCommClose();
    // A terminal that has just opened is told the port state it missed while it was closed.
    void pTerminalStatusResend();
    // The serial monitor's Send could not deliver notSent of its count bytes: logged.
    void pSendShort(int notSent, int count);

    // The window's controls.
    void connectClicked() { m_openRequest = true; }
    void disconnectClicked() { m_closeRequest = true; }
    // A line of the port list (listIndex from 0) or the entry box's text (listIndex -1).
    void pPortSelect(const QString& Text, int ListIndex);
    // Every showing restarts the start-up sequence (the panel opens on the 6th tick).
    void pShowStarted();

    // The message log: "hh:mm:ss " and the text, newest first.
    void pLogWrite(const QString& Text);
    void pLogClear();
    QString pLogText() const { return modTextBuffer::pTextBufferGet(m_log); }

    // What the window shows.
    QString statusText() const { return m_statusText; }
    Color statusColour() const { return m_statusColour; }
    int openCount() const { return m_openCount; }
    QString selectedPortText() const { return m_selectedPortText; }
    // The port label (lblComPort): a blank and the selection, "COM" before a typed number.
    QString portLabelText() const { return m_portLabelText; }
    int selectedPort() const { return m_selectedPort; }

    PortState mlngPortState() const { return m_state; }
    PortAction mlngPortAction() const { return m_action; }
    CommStatus mlngCommStatus() const { return m_status; }

private:
    bool takeRequest();
    void carryOutAction(bool& openNow, bool& closeNow);
    void closeNow();
    void openFromClosed();
    void readingStep();
    void reopenWaitStep();
    void reopenNow();
    void reopenFailed();
    void deviceLost();
    void pButtonsSet(bool openEnabled, bool closeEnabled);
    void logChanged();
    void pStatusShow();
    void terminalStatus(const QString& what, Color colour, int baud);
    void logOpenFailed();
    void openFailed();
    void permissionNotice();
    QString portWithPath() const;
    void startUpTick();
    QString comName() const;

    Parts m_parts;
    CommView* m_view = nullptr;
    std::function<void()> m_logWatcher;
    PortState m_state = PortState::Closed;
    PortAction m_action = PortAction::None;
    CommStatus m_status = CommStatus::Closed;
    int m_countdown = 0;           // ticks left before the reopen of a close then reopen
    bool m_openRequest = false;
    bool m_closeRequest = false;
    bool m_reselectRequest = false;
    bool m_baudChangeRequest = false;
    int m_selectedPort = 0;        // the port number to open
    QString m_selectedPortText;    // the port list line that selected it
    QString m_portLabelText;
    int m_requestedBaud = 0;       // passed to every open; the port layer makes 0 into 9600
    int m_lastRequestedBaud = 0;
    QString m_portName;            // "COM" and the number of the last open from Closed
    QString m_portPath;            // the device file of that open
    int m_openCount = 0;           // open and reopen attempts
    int m_readFailures = 0;        // consecutive failed reads while Reading
    int m_reopenCount = 0;         // ticks in ReopenWait since the last attempt
    QString m_reopenFailure;       // the error of the last failed reopen, told or not
    int m_firstQuiet = 0;          // ticks counted in Reading, up to 64
    int m_secondQuiet = 0;         // then up to 4 more
    bool m_firstRead = false;      // the first read after an open was made (it discards)
    int m_monitorTick = 0;         // 1 after a tick that handed data on
    bool m_connectEnabled = true;  // the enable states last given to Connect and Disconnect
    bool m_disconnectEnabled = false;
    std::int64_t m_lastStatusMs = 0;
    bool m_statusShownOnce = false;
    CommStatus m_statusShown = CommStatus::Closed;
    QString m_statusText;
    Color m_statusColour;
    QString m_failureReason;       // why the last open failed, when the port layer could tell
    QString m_failureShown;        // the reason the status line shows
    QString m_terminalText;        // the port state last meant for the terminal, and its colour
    Color m_terminalColour;
    int m_terminalBaud = 0;
    int m_startUpStep = 2;         // 0 panel, 1 list, 2 done
    int m_startUpCount = 0;
    TextLineBuffer m_log;
};
