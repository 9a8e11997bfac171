// The end of the receive road: the terminal and the serial monitor without their windows.
#include "run/RunTerminals.h"

#include "platform/ByteText.h"
#include "platform/FileGate.h"

#include <string>

RunTerminals::RunTerminals(clsTermText::Measure measure, const Clock& clock,
                           RunMainWindow& mainWindow)
    : m_measure(std::move(measure)), m_clock(clock), m_mainWindow(mainWindow)
{
}

// emplace replaces any earlier store, so a second load without an unload also starts from an empty
// terminal. The window counts as hidden until setTerminalShown says otherwise.
TerminalCore& RunTerminals::loadTerminal(View& view)
{
    m_terminal.emplace(m_measure);
    m_terminalView = &view;
    m_terminalShown = false;
    return *m_terminal;
}

// After this, run-path text and board bytes are dropped, since each of those calls checks
// m_terminal first.
void RunTerminals::unloadTerminal()
{
    m_terminal.reset();
    m_terminalView = nullptr;
    m_terminalShown = false;
}

// Text sent while no terminal window is loaded is lost, not queued.
void RunTerminals::pUpdate(std::string_view text, TerminalUpdate updateType)
{
    if (!m_terminal)
        return;
    m_terminal->pUpdate(text, updateType);
    terminalChanged();
}

// Returns 0 with no terminal loaded, so no port is reopened then. Otherwise it returns the core's
// answer: for example, comLast 3 in board mode 1 gives 3.
int RunTerminals::pRunStart(bool clearOnRun, int boardMode, int comLast)
{
    if (!m_terminal)
        return 0;
    const int port = m_terminal->pRunStart(clearOnRun, boardMode, comLast);
    terminalChanged();
    return port;
}

// Callers must have checked m_terminal. With a text probe set, the whole text is rewritten to that
// file after every change, before the view hears of it.
void RunTerminals::terminalChanged()
{
    if (!m_textProbe.isEmpty())
        FileGate::writeReplacing(m_textProbe, m_terminal->text().pCopyAllText());
    if (m_terminalView)
        m_terminalView->changed();
}

// The core keeps a new baud only when it is above 0. The view is told directly, without rewriting
// the text probe.
void RunTerminals::BoardTerminal::pUpdateComStatus(const QString& portStatus, Color colour,
                                                   int baud)
{
    if (!m_owner.m_terminal)
        return;
    m_owner.m_terminal->pUpdateComStatus(portStatus, colour, baud);
    if (m_owner.m_terminalView)
        m_owner.m_terminalView->changed();
}

void RunTerminals::BoardTerminal::pNotice(const QString& text)
{
    m_owner.pUpdate(toSingleBytes(text), TerminalUpdate::NoticeYellow);
}

// The core returns how many Traceback lines the bytes held. Each opens one message box after the
// view was notified; for example, two in one chunk give two boxes.
void RunTerminals::BoardTerminal::pAddRxData(const std::uint8_t* dataBfr, int bfrSize,
                                             int& ioBfrPtrOut, int dataCnt)
{
    if (!m_owner.m_terminal)
        return;
    const int tracebacks = m_owner.m_terminal->pAddRxData(dataBfr, bfrSize, ioBfrPtrOut, dataCnt);
    m_owner.terminalChanged();
    for (int i = 0; i < tracebacks; ++i)
        m_owner.m_mainWindow.pShowMessage(QStringLiteral("Error"), true);
}

// A new receive display over options and the shared clock replaces any earlier one.
SerialMonitorRx& RunTerminals::loadMonitor(const SerialMonitorOptions& options,
                                           MonitorView& view)
{
    m_monitor = std::make_unique<SerialMonitorRx>(options, m_clock);
    m_monitorView = &view;
    return *m_monitor;
}

void RunTerminals::unloadMonitor()
{
    m_monitor.reset();
    m_monitorView = nullptr;
}

void RunTerminals::MonitorLink::pAddRxData(const std::uint8_t* dataBfr, int bfrSize,
                                           int& ioBfrPtrOut, int dataCnt)
{
    if (!m_owner.m_monitor)
        return;
    m_owner.m_monitor->pAddRxData(dataBfr, bfrSize, ioBfrPtrOut, dataCnt);
    m_owner.m_monitorView->changed();
}

// Button states reach the view even while no receive display is loaded, as long as a view is set.
void RunTerminals::MonitorLink::pUpdateCommState(bool enableOpen, bool enableClose)
{
    if (m_owner.m_monitorView)
        m_owner.m_monitorView->pUpdateCommState(enableOpen, enableClose);
}

void RunTerminals::MonitorLink::pTimerTic()
{
    if (!m_owner.m_monitor)
        return;
    m_owner.m_monitor->pTimerTic();
    m_owner.m_monitorView->changed();
}

void RunTerminals::setProbes(const QString& textPath, const QString& viewPath)
{
    m_textProbe = textPath;
    m_viewProbe = viewPath;
}

// Writes a header line with the first visible line and column, for example "first=12 column=0",
// then each drawn line, all ended with CR LF.
void RunTerminals::pTerminalPainted()
{
    if (m_viewProbe.isEmpty() || !m_terminal)
        return;
    clsTermText& text = m_terminal->text();
    std::string view = "first=" + std::to_string(text.pFirstVisibleLine()) + " column="
                       + std::to_string(text.pFirstColumn()) + "\r\n";
    for (const clsTermText::DrawnLine& line : text.pVisibleLines()) {
        view += line.text;
        view += "\r\n";
    }
    FileGate::writeReplacing(m_viewProbe, view);
}
