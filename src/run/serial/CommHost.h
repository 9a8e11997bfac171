// What the board connection needs of the windows around it: the terminal that shows the board's
// lines and port state, the serial monitor that is ticked after each burst, and the connection
// window that shows the log. The windows implement these; the connection never sees a widget.
#pragma once

#include "platform/Color.h"

#include <QString>
#include <cstdint>

// The terminal window as the connection sees it.
class CommTerminal {
public:
    virtual ~CommTerminal() = default;
    // True while the terminal is shown (mblnTerminalOpen); bytes and port states go to it only then.
    virtual bool terminalOpen() const = 0;
    // frmTerminal.pUpdateComStatus: the port state of its status line; a baud of 0 keeps the old.
    virtual void pUpdateComStatus(const QString& portStatus, Color colour, int baud) = 0;
    // A yellow notice followed by an empty line, as the run writes its own (frmTerminal.pUpdate
    // with type 1): what the student must do before the board can be reached.
    virtual void pNotice(const QString& text) = 0;
    // frmTerminal.pAddRxData: takes dataCnt bytes of the ring from ioBfrPtrOut on, wrapping at
    // bfrSize, and leaves ioBfrPtrOut behind the last byte taken.
    virtual void pAddRxData(const std::uint8_t* dataBfr, int bfrSize, int& ioBfrPtrOut,
                            int dataCnt) = 0;
};

// The serial monitor as the connection sees it (mblnSerialTermLoaded and its calls).
class SerialMonitorLink {
public:
    virtual ~SerialMonitorLink() = default;
    virtual bool mblnSerialTermLoaded() const = 0;
    // frmSerialTerm.pAddRxData: the bytes received, in the terminal's call shape.
    virtual void pAddRxData(const std::uint8_t* dataBfr, int bfrSize, int& ioBfrPtrOut,
                            int dataCnt) = 0;
    // frmSerialTerm.pUpdateCommState: the enable states of its Open and Close buttons.
    virtual void pUpdateCommState(bool enableOpen, bool enableClose) = 0;
    // frmSerialTerm.pTimerTic: a burst of data has ended.
    virtual void pTimerTic() = 0;
};

// The serial connection window as its connection sees it: it shows what changed.
class CommView {
public:
    virtual ~CommView() = default;
    // The start-up sequence after each showing: 0 opens the port panel, 1 fills the port list.
    virtual void startUpStep(int step) = 0;
    virtual void logChanged() = 0;
    // The status line (lblCommStatus) took a new text or colour.
    virtual void statusChanged() = 0;
    virtual void openCountChanged() = 0;
    // Connect and Disconnect took new enable states.
    virtual void buttonsChanged() = 0;
    // A port was selected: its text for the port label.
    virtual void portSelected() = 0;
    // The port label took a new text without a selection (an open of a port named by number).
    virtual void portLabelChanged() = 0;
};
