// The receive ring, its hand-off to the terminal and the baud table.
#include "run/serial/modComm.h"

#include "run/serial/CommHost.h"
#include "run/serial/modSerialComm.h"

#include <cstdlib>

namespace {

// The table has 14 rates, indexed 0 to 13; index 4 holds 9600, matching kDefaultBaudIndex.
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
    // A failure (-1) or an empty read (0) is returned as it is, leaving the ring untouched.
    const int n = m_port.ReadPort(buffer);
    if (n <= 0)
        return n;
    // Discarded bytes are dropped along with everything stored so far; the reset sets every index
    // to 0 together.
    if (discard) {
        pRxRingReset();
        return 0;
    }
    // Writing wraps modulo 8192 and overwrites the oldest bytes, wherever the readers are.
    for (int i = 0; i < n; ++i) {
        m_ring.data[std::size_t(m_ring.writeIndex)] = buffer[std::size_t(i)];
        m_ring.writeIndex = (m_ring.writeIndex + 1) % CommRxRing::kSize;
    }
    // Pending counts grow only while below 10000, so they stop at most 255 bytes past it (for
    // example, 9900 + 256 = 10156). The hand-off caps them at 8192 in any case.
    if (m_ring.terminalPending < kPendingLimit)
        m_ring.terminalPending += n;
    if (m_ring.monitorPending < kPendingLimit)
        m_ring.monitorPending += n;
    return n;
}

namespace {

// Hands a reader's pending bytes over, or, while it is closed, lets its index follow the writer.
template <typename Take>
void handOff(CommRxRing& ring, int& readIndex, int& pending, bool open, Take take)
{
    if (!open) {
        readIndex = ring.writeIndex;
        pending = 0;
        return;
    }
    if (pending == 0)
        return;
    // More than a ring's worth cannot be handed over without repeating bytes: only the newest
    // 8192 are still there.
    int count = pending;
    // Starting at the write index hands over the whole ring oldest first; for example, 9000
    // pending gives the 8192 newest bytes.
    if (count > CommRxRing::kSize) {
        count = CommRxRing::kSize;
        readIndex = ring.writeIndex;
    }
    // The reader advances readIndex through its reference, and the next hand-off starts from
    // there.
    take(ring.data.data(), CommRxRing::kSize, readIndex, count);
    pending = 0;
}

} // namespace

void modComm::pRxRingToTerminal()
{
    handOff(m_ring, m_ring.terminalReadIndex, m_ring.terminalPending, m_terminal.terminalOpen(),
            [this](const std::uint8_t* data, int size, int& index, int count) {
                m_terminal.pAddRxData(data, size, index, count);
            });
}

void modComm::pRxRingToMonitor()
{
    // The monitor is dereferenced only while it reports loaded, and that check is false when no
    // monitor is attached.
    handOff(m_ring, m_ring.monitorReadIndex, m_ring.monitorPending, mblnSerialTermLoaded(),
            [this](const std::uint8_t* data, int size, int& index, int count) {
                m_monitor->pAddRxData(data, size, index, count);
            });
}

// Only the indices and counts are reset; the old bytes stay in data but no reader is pointed at
// them.
void modComm::pRxRingReset()
{
    m_ring.writeIndex = 0;
    m_ring.terminalReadIndex = 0;
    m_ring.terminalPending = 0;
    m_ring.monitorReadIndex = 0;
    m_ring.monitorPending = 0;
}

void modComm::pSerialTermTick()
{
    if (m_monitor)
        m_monitor->pTimerTic();
}

QString modComm::pBaudFromIndex(int index, int& baud, bool wantText)
{
    // Any out-of-range index, negative or 14 and up, gives 9600.
    baud = index >= 0 && index < kBaudCount ? kBaudRates[std::size_t(index)]
                                            : kBaudRates[kDefaultBaudIndex];
    return wantText ? QString::number(baud) : QString();
}

int modComm::pBaudToIndex(int baud)
{
    for (int index = 0; index < kBaudCount; ++index) {
        const int rate = kBaudRates[std::size_t(index)];
        // The tolerance is a tenth of the table rate, and the first match wins: 9700 matches 9600
        // (100 ≤ 960), and 250000 matches 230400 (19600 ≤ 23040).
        if (std::abs(baud - rate) <= rate / 10)
            return index;
    }
    return -1;
}
