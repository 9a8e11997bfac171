// The receive ring, its hand-off to the terminal and the baud table.
#include "run/serial/modComm.h"

#include "run/serial/CommHost.h"
#include "run/serial/modSerialComm.h"

#include <cstdlib>

namespace {

constexpr std::array<int, modComm::kBaudCount> kBaudRates = {
    300, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200, 230400, 460800, 921600};

} // namespace

modComm::modComm(modSerialComm& port, CommTerminal& terminal) : m_port(port), m_terminal(terminal)
{
}

bool modComm::mblnSerialTermLoaded() const { return m_monitor && m_monitor->mblnSerialTermLoaded(); }

int modComm::pRxRingFill(bool discard)
{
    std::array<std::uint8_t, modSerialComm::kReadMax> buffer{};
    const int n = m_port.ReadPort(buffer);
    if (n <= 0)
        return n;
    if (discard) {
        pRxRingReset();
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        m_ring.data[std::size_t(m_ring.writeIndex)] = buffer[std::size_t(i)];
        m_ring.writeIndex = (m_ring.writeIndex + 1) % CommRxRing::kSize;
    }
    if (m_ring.terminalPending < kPendingLimit)
        m_ring.terminalPending += n;
    return n;
}

void modComm::pRxRingToTerminal()
{
    if (!m_terminal.terminalOpen()) {
        m_ring.terminalReadIndex = m_ring.writeIndex;
        m_ring.terminalPending = 0;
        return;
    }
    if (m_ring.terminalPending == 0)
        return;
    // More than a ring's worth cannot be handed over without repeating bytes: only the newest
    // 8192 are still there.
    int count = m_ring.terminalPending;
    if (count > CommRxRing::kSize) {
        count = CommRxRing::kSize;
        m_ring.terminalReadIndex = m_ring.writeIndex;
    }
    m_terminal.pAddRxData(m_ring.data.data(), CommRxRing::kSize, m_ring.terminalReadIndex, count);
    m_ring.terminalPending = 0;
}

void modComm::pRxRingReset()
{
    m_ring.writeIndex = 0;
    m_ring.terminalReadIndex = 0;
    m_ring.terminalPending = 0;
}

void modComm::pSerialTermTick()
{
    if (m_monitor)
        m_monitor->pTimerTic();
}

QString modComm::pBaudFromIndex(int index, int& baud, bool wantText)
{
    baud = index >= 0 && index < kBaudCount ? kBaudRates[std::size_t(index)]
                                            : kBaudRates[kDefaultBaudIndex];
    return wantText ? QString::number(baud) : QString();
}

int modComm::pBaudToIndex(int baud)
{
    for (int index = 0; index < kBaudCount; ++index) {
        const int rate = kBaudRates[std::size_t(index)];
        if (std::abs(baud - rate) <= rate / 10)
            return index;
    }
    return -1;
}
