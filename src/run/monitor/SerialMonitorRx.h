// The serial monitor's receive side: incoming bytes are collected into messages that end at the
// chosen terminator (at LF for "Show on arrival", at a quiet pause for "Use Timing Separation"),
// each message is formatted in one of six formats with an optional count-and-time prefix and
// appended to the receive pane. It also counts bytes and messages and runs the two receive tests.
#pragma once

#include "run/monitor/MonitorPane.h"

#include <array>
#include <cstdint>
#include <string>

class Clock;
struct SerialMonitorOptions;

class SerialMonitorRx {
public:
    static constexpr int kMessageMax = 2048; // the message buffer; a longer message goes in pieces
    static constexpr int kCounterMax = 999;

    // options are read as they are at each message; the clock gives the ticks and the local time.
    SerialMonitorRx(const SerialMonitorOptions& options, const Clock& clock);

    // frmSerialTerm.pAddRxData: dataCnt bytes of the ring from ioBfrPtrOut on, wrapping at
    // bfrSize; ioBfrPtrOut is left behind the last byte taken. Refreshes the two counts shown.
    void pAddRxData(const std::uint8_t* dataBfr, int bfrSize, int& ioBfrPtrOut, int dataCnt);
    // A quiet pause after a burst: the bytes of an unfinished message are shown (as a whole
    // message with "Use Timing Separation", else without a line end).
    void pTimerTic();
    // Takes the terminator of the termination in force (RxMsgTerm).
    void pRxMsgTermApply();
    // "Clear All": both counts and the receive pane.
    void pClearAll();
    // The receive tests: the ASCII table in place of the pane, and 32 bytes received.
    void pRxTestAsciiTable();
    void pRxTestAddBytes();

    // The 12-byte prefix "ccc ss.mmm  ": the counter clamped to 0..999, the delta to 0..99999 ms.
    static std::string pStampDeltaTime(int counter, std::int64_t deltaMs);

    MonitorPane& pane() { return m_pane; }
    // What the "Rx Bytes" and "Rx Msgs" boxes show: refreshed by pAddRxData and "Clear All".
    int shownBytes() const { return m_shownBytes; }
    int shownMessages() const { return m_shownMessages; }
    int totalBytes() const { return m_totalBytes; }
    int messageCount() const { return m_messageCount; }
    int stampCounter() const { return m_stampCounter; }

private:
    void pRxShow(int count, bool endOfMessage);
    std::string prefix();
    void formatMessage(int count, std::string& line, std::string& second) const;
    void refreshCounts();

    const SerialMonitorOptions& m_options;
    const Clock& m_clock;
    std::array<std::uint8_t, kMessageMax> m_message{};
    int m_byteCount = 0;             // bytes of the message being received
    int m_terminationIndex = 0;      // RxMsgTerm in force
    int m_terminator = -1;           // its byte, -1 for none
    int m_totalBytes = 0;            // since load or "Clear All"
    int m_messageCount = 0;          // messages shown since load or "Clear All"
    int m_stampCounter = 0;          // 0..999 in the prefixes
    std::int64_t m_lastReceiveMs = 0;
    std::int64_t m_previousStampMs = 0;
    int m_shownBytes = 0;
    int m_shownMessages = 0;
    MonitorPane m_pane{true};
};
