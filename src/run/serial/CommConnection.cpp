// The connection state machine of the serial connection window.
#include "run/serial/CommConnection.h"

#include "platform/Clock.h"
#include "run/serial/CommHelp.h"
#include "run/serial/CommHost.h"
#include "run/serial/modComm.h"
#include "run/serial/modDevInfo.h"
#include "run/serial/modSerialComm.h"
#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"

#include <cerrno>

namespace {

const Color kWhite = Color::fromRgb(255, 255, 255);
const Color kRed = Color::fromRgb(255, 0, 0);
const Color kGreen = Color::fromRgb(0, 255, 0);
const Color kBlue = Color::fromRgb(0, 0, 255);
const Color kDarkGreen = Color::fromRgb(0, 128, 0);

} // namespace

CommConnection::CommConnection(Parts parts) : m_parts(parts)
{
    modTextBuffer::pTextBufferInit(m_log, kLogCapacity, true);
    pLogWrite(QStringLiteral("Program Startup"));
}

void CommConnection::tick(std::int64_t nowMs)
{
    startUpTick();
    pPortStateMachine();
    if (!m_statusShownOnce || nowMs - m_lastStatusMs >= kStatusIntervalMs
        || nowMs < m_lastStatusMs) {
        m_lastStatusMs = nowMs;
        pStatusShow();
    }
}

void CommConnection::startUpTick()
{
    if (m_startUpStep >= 2 || ++m_startUpCount <= kStartUpTicksPerStep)
        return;
    m_startUpCount = 0;
    const int step = m_startUpStep++;
    if (m_view)
        m_view->startUpStep(step);
}

void CommConnection::pShowStarted()
{
    m_startUpStep = 0;
    m_startUpCount = 0;
}

void CommConnection::pPortStateMachine()
{
    bool openNow = false;
    bool closeNowFlag = false;
    if (m_action == PortAction::None)
        takeRequest();
    carryOutAction(openNow, closeNowFlag);
    if (closeNowFlag && m_state != PortState::Closed)
        closeNow();
    switch (m_state) {
    case PortState::Closed:
        if (openNow)
            openFromClosed();
        break;
    case PortState::Settling:
        // Settling lasts one tick.
        m_firstQuiet = 0;
        m_state = PortState::Reading;
        break;
    case PortState::Reading: readingStep(); break;
    case PortState::ReopenWait:
        if (openNow)
            reopenNow();
        else
            reopenWaitStep();
        break;
    }
}

bool CommConnection::takeRequest()
{
    if (m_openRequest) {
        m_openRequest = false;
        m_action = PortAction::Open;
    } else if (m_closeRequest) {
        m_closeRequest = false;
        m_action = PortAction::Close;
    } else if (m_reselectRequest) {
        m_reselectRequest = false;
        m_action = m_state == PortState::Closed ? PortAction::Open : PortAction::CloseThenReopen;
    } else if (m_baudChangeRequest) {
        m_baudChangeRequest = false;
        if (m_state != PortState::Closed)
            m_action = PortAction::CloseThenReopen;
        pLogWrite(QStringLiteral("Baud Rate set to ") + QString::number(m_requestedBaud));
    } else {
        return false;
    }
    return true;
}

void CommConnection::carryOutAction(bool& openNow, bool& closeNowFlag)
{
    switch (m_action) {
    case PortAction::None: break;
    case PortAction::Open:
        openNow = true;
        m_action = PortAction::None;
        break;
    case PortAction::Close:
        closeNowFlag = true;
        m_action = PortAction::None;
        break;
    case PortAction::CloseThenReopen:
        closeNowFlag = true;
        m_action = PortAction::Countdown;
        m_countdown = kReopenDelayTicks;
        break;
    case PortAction::Countdown:
        if (--m_countdown <= 0) {
            openNow = true;
            m_action = PortAction::None;
        }
        break;
    }
}

void CommConnection::closeNow()
{
    const bool closed = m_parts.port.ClosePort() != -1;
    pLogWrite(QStringLiteral("Serial Port ") + m_portName
              + (closed ? QStringLiteral(" Closed OK") : QStringLiteral(" Close Error")));
    if (closed)
        terminalStatus(QStringLiteral(" Closed"), kWhite, 0);
    else
        terminalStatus(QStringLiteral(" Close Err"), kRed, 0);
    m_status = CommStatus::Closed;
    m_state = PortState::Closed;
    pButtonsSet(true, false);
}

void CommConnection::openFromClosed()
{
    m_portName = QStringLiteral("COM") + QString::number(m_selectedPort);
    const int result = m_parts.port.pPortOpen(m_selectedPort, m_requestedBaud);
    m_portPath = m_parts.port.portPath();
    if (result == -1)
        logOpenFailed();
    ++m_openCount;
    if (m_view)
        m_view->openCountChanged();
    if (result != 0) {
        openFailed();
        return;
    }
    // The rate the port runs at: a request of 0 opens at 9600.
    const int baud = m_parts.port.baud();
    pLogWrite(QStringLiteral("Serial Port ") + m_portName + QStringLiteral(" Baud:")
              + QString::number(baud) + QStringLiteral(" Opened OK"));
    m_status = CommStatus::Listening;
    m_failureReason.clear();
    m_state = PortState::Settling;
    m_secondQuiet = 0;
    m_firstRead = false;
    m_readFailures = 0;
    pButtonsSet(false, true);
    terminalStatus(QStringLiteral(" Open"), kGreen, baud);
    m_parts.settings.Com.ComLast = m_selectedPort;
    m_parts.settings.Com.LastHnd = m_parts.port.pPortHandle();
    m_parts.saver.pIniFile_SaveSections(isecCOM);
    // A port named by number (a Run opening [Com] ComLast) has no list line for the label.
    if (modDevInfo::pComNumber(m_portLabelText) != m_selectedPort) {
        m_portLabelText = QStringLiteral(" ") + portWithPath();
        if (m_view)
            m_view->portLabelChanged();
    }
}

void CommConnection::logOpenFailed()
{
    pLogWrite(QStringLiteral("Serial Port ") + m_portName + QStringLiteral(" Open Failed\r\n")
              + QStringLiteral("             Err:") + m_parts.port.pPortErrorText());
}

void CommConnection::openFailed()
{
    m_status = CommStatus::OpenFailed;
    m_failureReason = m_parts.port.pPortErrorReason();
    // Another program holding the board, or the system refusing it to this user, is told where
    // the student looks: the terminal.
    const QString holder = m_parts.port.pPortHolder();
    const bool denied = holder.isEmpty() && m_parts.port.pPortErrorCode() == EACCES;
    QString state = QStringLiteral(" Error");
    if (!holder.isEmpty())
        state = QStringLiteral(" in use by ") + holder;
    else if (denied)
        state = QStringLiteral(" ") + m_failureReason;
    terminalStatus(state, kRed, m_parts.port.baud());
    if (denied)
        permissionNotice();
}

// A port the system refuses this user (not yet in group dialout) is the first fault nearly every
// student meets with a board. The status line has no room for the fix, so a notice in the text
// says which port, why, and what lets the user in. It is written once for each refusal that was
// asked for (a Run, Connect) or that is new; the quiet attempts of a reopen do not repeat it.
void CommConnection::permissionNotice()
{
    if (!m_parts.terminal.terminalOpen())
        return;
    m_parts.terminal.pNotice(pPermissionNotice(m_portName, m_parts.port.portPath(),
                                               m_parts.port.pPortErrorReason(), m_parts.lister));
}

QString CommConnection::portWithPath() const
{
    const QString name = QStringLiteral("COM") + QString::number(m_selectedPort);
    // The path is known for the port last opened (or tried) only.
    if (m_portPath.isEmpty() || name != m_portName)
        return name;
    return name + QStringLiteral("  ") + m_portPath;
}

void CommConnection::readingStep()
{
    const bool discard = !m_firstRead;
    m_firstRead = true;
    const int n = m_parts.comm.pRxRingFill(discard);
    if (n == -1) {
        // Only a run of failures means the device is gone; one failed read may be a hiccup.
        if (++m_readFailures >= kReadFailureLimit)
            deviceLost();
        return;
    }
    m_readFailures = 0;
    if (n > 0) {
        m_parts.comm.pRxRingToTerminal();
        m_parts.comm.pRxRingToMonitor();
        // The monitor's tick ends a message after a burst it saw (or the terminal saw).
        if (m_parts.terminal.terminalOpen() || m_parts.comm.mblnSerialTermLoaded())
            m_monitorTick = 1;
    } else if (m_monitorTick > 0 && m_parts.comm.mblnSerialTermLoaded()) {
        --m_monitorTick;
        m_parts.comm.pSerialTermTick();
    }
    if (m_firstQuiet < kFirstQuietLimit)
        ++m_firstQuiet;
    else if (m_secondQuiet < kSecondQuietLimit)
        ++m_secondQuiet;
    else
        m_status = CommStatus::Listening;
}

void CommConnection::deviceLost()
{
    pLogWrite(QStringLiteral("Serial Port ") + m_portName + QStringLiteral(" Read Failed"));
    m_parts.port.ClosePort();
    m_status = CommStatus::Lost;
    pLogWrite(QStringLiteral("Hardware Lost on ") + m_portName);
    // The terminal's status line must not go on saying "Open" while the board is unplugged.
    terminalStatus(QStringLiteral(" Lost"), kRed, 0);
    m_reopenCount = 0;
    m_reopenFailure.clear();
    m_state = PortState::ReopenWait;
}

void CommConnection::reopenWaitStep()
{
    if (++m_reopenCount <= kReopenInterval)
        return;
    m_reopenCount = 0;
    const int result = m_parts.port.pPortOpen(m_selectedPort, m_requestedBaud);
    if (result == 0) {
        m_state = PortState::Reading;
        m_readFailures = 0;
        m_status = CommStatus::Listening;
        m_failureReason.clear();
        pLogWrite(QStringLiteral("Serial Port ") + m_portName + QStringLiteral(" Reopened"));
        terminalStatus(QStringLiteral(" Open"), kGreen, m_parts.port.baud());
    } else {
        reopenFailed();
    }
    m_firstRead = false;
    m_secondQuiet = 0;
    ++m_openCount;
    if (m_view)
        m_view->openCountChanged();
}

// While the device is simply not there the attempts stay quiet: "Lost" says it all. A device
// that came back while another program holds it, or that the system refuses this user, would
// leave the student with "Lost" and no reason, so the refusal is told once, in the log, in both
// status lines and (for permission) in the terminal, as a first open tells it; when the device
// goes again, the status says "Lost" again.
void CommConnection::reopenFailed()
{
    const QString error = m_parts.port.pPortErrorText();
    if (error == m_reopenFailure)
        return;
    m_reopenFailure = error;
    if (!m_parts.port.pPortHolder().isEmpty() || m_parts.port.pPortErrorCode() == EACCES) {
        logOpenFailed();
        openFailed();
    } else if (m_status != CommStatus::Lost) {
        m_status = CommStatus::Lost;
        m_failureReason.clear();
        terminalStatus(QStringLiteral(" Lost"), kRed, 0);
    }
}

// A Run while the lost device is awaited asks for the port now: it is tried at once and the
// result told as an open from Closed tells it. After a failure the connection goes on waiting.
void CommConnection::reopenNow()
{
    m_state = PortState::Closed;
    openFromClosed();
    if (m_state != PortState::Closed)
        return;
    m_state = PortState::ReopenWait;
    m_reopenCount = 0;
    m_reopenFailure = m_parts.port.pPortErrorText();
}

void CommConnection::terminalStatus(const QString& what, Color colour, int baud)
{
    // Kept for a terminal that opens later.
    m_terminalText = comName() + what;
    m_terminalColour = colour;
    if (baud != 0)
        m_terminalBaud = baud;
    if (m_parts.terminal.terminalOpen())
        m_parts.terminal.pUpdateComStatus(m_terminalText, colour, baud);
}

void CommConnection::pTerminalStatusResend()
{
    if (!m_terminalText.isEmpty() && m_parts.terminal.terminalOpen())
        m_parts.terminal.pUpdateComStatus(m_terminalText, m_terminalColour, m_terminalBaud);
}

void CommConnection::pSendShort(int notSent, int count)
{
    pLogWrite(QStringLiteral("Serial Port ") + m_portName + QStringLiteral(" Send: ")
              + QString::number(notSent) + QStringLiteral(" of ") + QString::number(count)
              + QStringLiteral(" bytes not sent"));
}

QString CommConnection::comName() const
{
    return QStringLiteral("Com") + QString::number(m_selectedPort);
}

void CommConnection::pButtonsSet(bool openEnabled, bool closeEnabled)
{
    m_connectEnabled = openEnabled;
    m_disconnectEnabled = closeEnabled;
    if (m_view)
        m_view->buttonsChanged();
    if (SerialMonitorLink* monitor = m_parts.comm.monitor();
        monitor && monitor->mblnSerialTermLoaded())
        monitor->pUpdateCommState(openEnabled, closeEnabled);
}

void CommConnection::pStatusShow()
{
    if (m_statusShownOnce && m_status == m_statusShown && m_failureReason == m_failureShown)
        return;
    m_statusShownOnce = true;
    m_statusShown = m_status;
    m_failureShown = m_failureReason;
    switch (m_status) {
    case CommStatus::Closed:
        m_statusText = QStringLiteral(" Connection Port Closed");
        m_statusColour = kBlue;
        break;
    case CommStatus::Listening:
        m_statusText = QStringLiteral(" Connection Port Open");
        m_statusColour = kDarkGreen;
        break;
    case CommStatus::Lost:
        m_statusText = QStringLiteral(" Device Comm Lost");
        m_statusColour = kRed;
        break;
    case CommStatus::OpenFailed:
        m_statusText = m_failureReason.isEmpty()
                           ? QStringLiteral(" Connection Port Open Failed")
                           : QStringLiteral(" Open Failed: ") + m_failureReason;
        m_statusColour = kRed;
        break;
    }
    if (m_view)
        m_view->statusChanged();
}

void CommConnection::pComConnect(bool Connect, int Port)
{
    if (Port > 0 && Port != m_selectedPort) {
        // The list line of another port no longer describes the selection.
        m_selectedPortText.clear();
        m_selectedPort = Port;
    }
    if (Connect)
        m_openRequest = true;
    else
        m_closeRequest = true;
}

void CommConnection::pComBaudChange(int BaudValue)
{
    m_requestedBaud = BaudValue;
    if (BaudValue != m_lastRequestedBaud) {
        m_lastRequestedBaud = BaudValue;
        m_baudChangeRequest = true;
    }
}

void CommConnection::pBoardModeChanged(int boardMode)
{
    if (boardMode == int(BoardMode::bmCIRCUIT_PYTHON))
        return;
    // A Python run's output must not take in the board's lines, which would read as its own.
    m_openRequest = false;
    m_reselectRequest = false;
    m_action = PortAction::None;
    // A port that is closed already stays so without a line in the log.
    m_closeRequest = m_state != PortState::Closed;
}

void CommConnection::pComGetPortStatus(int& oComPort, QString& oPortFullName, int& oBaudRate) const
{
    oComPort = m_selectedPort;
    oPortFullName = m_selectedPortText;
    if (oPortFullName.isEmpty() && m_selectedPort > 0)
        oPortFullName = portWithPath();
    if (m_parts.port.isOpen())
        oBaudRate = m_parts.port.baud();
    else
        oBaudRate = m_requestedBaud == 0 ? modSerialComm::kDefaultBaud : m_requestedBaud;
}

void CommConnection::pComGetBtnsState(bool& oOpenEnabled, bool& oCloseEnabled) const
{
    oOpenEnabled = m_connectEnabled;
    oCloseEnabled = m_disconnectEnabled;
}

void CommConnection::pCommClose() { m_parts.port.ClosePort(); }

void CommConnection::pPortSelect(const QString& Text, int ListIndex)
{
    QString text = Text;
    text.replace('\t', QLatin1String("  "));
    m_selectedPortText = text;
    int number = 0;
    if (ListIndex == -1) {
        // The entry box holds a number: it names that port whatever the list shows.
        text = QStringLiteral("COM") + text;
        number = modDevInfo::pComNumber(text);
    } else if (m_parts.settings.Com.EnumCnt >= 1) {
        number = ListIndex + 1;
    } else {
        number = modDevInfo::pComNumber(text);
    }
    m_portLabelText = QStringLiteral(" ") + text;
    m_selectedPort = number;
    if (number > 0)
        m_reselectRequest = true;
    if (m_view)
        m_view->portSelected();
}

void CommConnection::pLogWrite(const QString& Text)
{
    const QString stamp = m_parts.clock.localNow().toString(QStringLiteral("HH:mm:ss"));
    modTextBuffer::pTextBufferAdd(m_log, stamp + QStringLiteral(" ") + Text + QStringLiteral("\r\n"));
    logChanged();
}

void CommConnection::pLogClear()
{
    modTextBuffer::pTextBufferClear(m_log);
    logChanged();
}

void CommConnection::logChanged()
{
    if (m_view)
        m_view->logChanged();
    if (m_logWatcher)
        m_logWatcher();
}
