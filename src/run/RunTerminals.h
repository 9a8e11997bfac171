// Where the program's output and the board's bytes end: the terminal's store with its receive-line
// processing, and the serial monitor's receive display. The run path, the receive ring and the
// windows all meet here; the windows draw what this holds and hear a changed() notice.
#pragma once

#include "run/RunHost.h"
#include "run/TerminalCore.h"
#include "run/monitor/SerialMonitorRx.h"
#include "run/serial/CommHost.h"

#include <QString>

#include <memory>
#include <optional>
#include <string_view>

class Clock;
struct SerialMonitorOptions;

class RunTerminals {
public:
    // A window that shows part of what is here: it repaints when it likes after a notice.
    class View {
    public:
        virtual ~View() = default;
        virtual void changed() = 0;
    };
    // The serial monitor's window also shows the enable states of its Open and Close buttons.
    class MonitorView : public View {
    public:
        virtual void pUpdateCommState(bool enableOpen, bool enableClose) = 0;
    };

    RunTerminals(clsTermText::Measure measure, const Clock& clock, RunMainWindow& mainWindow);
    RunTerminals(const RunTerminals&) = delete;
    RunTerminals& operator=(const RunTerminals&) = delete;

    // The terminal window's load: a fresh store, counters and zoom, which its unload discards.
    TerminalCore& loadTerminal(View& view);
    void unloadTerminal();
    // The terminal while its window is loaded, else null.
    TerminalCore* terminal() { return m_terminal ? &*m_terminal : nullptr; }
    // The window was shown or hidden (mblnTerminalOpen).
    void setTerminalShown(bool shown) { m_terminalShown = shown; }
    bool terminalOpen() const { return m_terminal && m_terminalShown; }

    // The run path's text (frmTerminal.pUpdate), into the loaded terminal.
    void pUpdate(std::string_view text, TerminalUpdate updateType);
    // The start of a run; in CircuitPython mode the port to reopen (0 none).
    int pRunStart(bool clearOnRun, int boardMode, int comLast);
    // The board connection's terminal: port states and received bytes; each "Traceback" line
    // opens the joke message box.
    CommTerminal& boardTerminal() { return m_board; }

    // The serial monitor's load: its receive display over the monitor's options, which the
    // unload discards.
    SerialMonitorRx& loadMonitor(const SerialMonitorOptions& options, MonitorView& view);
    void unloadMonitor();
    SerialMonitorRx* monitor() { return m_monitor.get(); }
    // The serial monitor as the board connection sees it: the bytes, the quiet tick, the buttons.
    SerialMonitorLink& monitorLink() { return m_monitorLink; }

    // Test probes: the whole terminal text after every change ($QVCODER_TERMINAL_DUMP), and the
    // first line and column the window drew with the lines it drew ($QVCODER_TERMINAL_VIEW).
    void setProbes(const QString& textPath, const QString& viewPath);
    // The terminal window painted its text.
    void pTerminalPainted();

private:
    class BoardTerminal final : public CommTerminal {
    public:
        explicit BoardTerminal(RunTerminals& owner) : m_owner(owner) {}
        bool terminalOpen() const override { return m_owner.terminalOpen(); }
        void pUpdateComStatus(const QString& portStatus, Color colour, int baud) override;
        void pNotice(const QString& text) override;
        void pAddRxData(const std::uint8_t* dataBfr, int bfrSize, int& ioBfrPtrOut,
                        int dataCnt) override;

    private:
        RunTerminals& m_owner;
    };
    class MonitorLink final : public SerialMonitorLink {
    public:
        explicit MonitorLink(RunTerminals& owner) : m_owner(owner) {}
        bool mblnSerialTermLoaded() const override { return m_owner.m_monitor != nullptr; }
        void pAddRxData(const std::uint8_t* dataBfr, int bfrSize, int& ioBfrPtrOut,
                        int dataCnt) override;
        void pUpdateCommState(bool enableOpen, bool enableClose) override;
        void pTimerTic() override;

    private:
        RunTerminals& m_owner;
    };

    void terminalChanged();

    clsTermText::Measure m_measure;
    const Clock& m_clock;
    RunMainWindow& m_mainWindow;
    std::optional<TerminalCore> m_terminal;
    View* m_terminalView = nullptr;
    bool m_terminalShown = false;
    std::unique_ptr<SerialMonitorRx> m_monitor;
    MonitorView* m_monitorView = nullptr;
    BoardTerminal m_board{*this};
    MonitorLink m_monitorLink{*this};
    QString m_textProbe;
    QString m_viewProbe;
};
