// What the serial connection, the terminal and the serial monitor share: the 8192-byte receive
// ring that the connection fills every 10 ms and the terminal drains, the monitor's tick after a
// burst, and the table of the 14 baud rates the serial monitor offers.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class CommTerminal;
class SerialMonitorLink;
class modSerialComm;

// The received bytes, overwritten in a circle. Writing never waits for the readers: the terminal
// and the serial monitor each take every burst in the tick that stored it, or (while they are
// closed) nothing at all.
struct CommRxRing {
    static constexpr int kSize = 8192;
    std::array<std::uint8_t, kSize> data{};
    int writeIndex = 0;        // the next byte's place
    int terminalReadIndex = 0; // the next byte the terminal takes
    int terminalPending = 0;   // bytes stored since the terminal's last hand-off
    int monitorReadIndex = 0;  // the same for the serial monitor
    int monitorPending = 0;
};

class modComm {
public:
    static constexpr int kBaudCount = 14;
    static constexpr int kDefaultBaudIndex = 4; // 9600
    static constexpr int kPendingLimit = 10000;

    modComm(modSerialComm& port, CommTerminal& terminal);

    // The serial monitor, once it exists; null: none.
    void attachMonitor(SerialMonitorLink* monitor) { m_monitor = monitor; }
    SerialMonitorLink* monitor() const { return m_monitor; }
    bool mblnSerialTermLoaded() const;

    // One read of at most 256 bytes into the ring: the bytes stored, 0 when none arrived or they
    // were discarded (the first read after an open restarts the ring), -1 when the read failed.
    int pRxRingFill(bool discard);
    // Hands the pending bytes to the terminal while it is open. While it is closed the terminal's
    // read index follows the write index, so bytes it missed are never replayed later.
    void pRxRingToTerminal();
    // The same for the serial monitor while it is loaded.
    void pRxRingToMonitor();
    // The serial monitor's load restarts the ring.
    void pRxRingReset();
    // Tells the serial monitor that a burst has ended.
    void pSerialTermTick();

    // The rate of a table index (9600 outside 0..13), and its text when wantText is set.
    static QString pBaudFromIndex(int index, int& baud, bool wantText);
    // The first index whose rate r is within r/10 of baud; -1 when none is.
    static int pBaudToIndex(int baud);

    const CommRxRing& ring() const { return m_ring; }

private:
    modSerialComm& m_port;
    CommTerminal& m_terminal;
    SerialMonitorLink* m_monitor = nullptr;
    CommRxRing m_ring;
};
