// The serial monitor's receive display.
#include "run/monitor/SerialMonitorRx.h"

#include "platform/Clock.h"
#include "run/TerminalCore.h"
#include "run/monitor/SerialMonitorOptions.h"

#include <algorithm>
#include <limits>

namespace {

// Ceiling for the byte and message counts: they stop growing there instead of overflowing.
constexpr int kCountMax = std::numeric_limits<int>::max();
constexpr char kDigits[] = "0123456789ABCDEF";

void hex(std::string& out, std::uint8_t b)
{
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
}

// Fixed-width decimal with leading zeros: value 7 with 3 digits gives "007"; digits above the
// width are dropped, so 1234 with 3 digits gives "234".
void decimal(std::string& out, int value, int digits)
{
    for (int place = digits - 1; place >= 0; --place) {
        int divisor = 1;
        for (int i = 0; i < place; ++i)
            divisor *= 10;
        out += kDigits[value / divisor % 10];
    }
}

void binary(std::string& out, std::uint8_t b)
{
    for (int bit = 7; bit >= 0; --bit)
        out += kDigits[(b >> bit) & 1];
}

// Byte 0 is put into the text as byte 1; every other byte is kept as it is.
char shownByte(std::uint8_t b) { return b == 0 ? char(1) : char(b); }

} // namespace

SerialMonitorRx::SerialMonitorRx(const SerialMonitorOptions& options, const Clock& clock)
    : m_options(options), m_clock(clock), m_lastReceiveMs(clock.nowMs()),
      m_previousStampMs(m_lastReceiveMs)
{
    pRxMsgTermApply();
}

void SerialMonitorRx::pRxMsgTermApply()
{
    m_terminationIndex = m_options.RxMsgTerm;
    SerialMonitorTables::pGetRxMsgTerm(m_terminationIndex, m_terminator);
}

void SerialMonitorRx::pAddRxData(const std::uint8_t* dataBfr, int bfrSize, int& ioBfrPtrOut,
                                 int dataCnt)
{
    m_lastReceiveMs = m_clock.nowMs();
    // The total grows only while it stays below the ceiling; a batch that would reach it leaves
    // the total unchanged.
    if (dataCnt > 0 && m_totalBytes < kCountMax - dataCnt)
        m_totalBytes += dataCnt;
    for (int i = 0; i < dataCnt; ++i) {
        const std::uint8_t b = dataBfr[ioBfrPtrOut];
        // Ring read: with bfrSize 32 and the position at 31, the next byte comes from 0.
        ioBfrPtrOut = ioBfrPtrOut + 1 >= bfrSize ? 0 : ioBfrPtrOut + 1;
        m_message[std::size_t(m_byteCount++)] = b;
        // Index 0 ("Show on arrival") ends at LF; other indexes end at their table byte, and -1
        // ("Use Timing Separation") never matches, so only the buffer limit or pTimerTic ends
        // those messages.
        const bool ends = m_terminationIndex == 0 ? b == '\n'
                                                  : m_terminator >= 0 && b == m_terminator;
        if (ends) {
            pRxShow(m_byteCount, true);
            m_byteCount = 0;
        } else if (m_byteCount == kMessageMax) {
            // A message longer than the buffer goes out in pieces, in order, on one line.
            pRxShow(m_byteCount, false);
            m_byteCount = 0;
        }
    }
    refreshCounts();
}

void SerialMonitorRx::pTimerTic()
{
    // Only "Use Timing Separation" treats the pause as a message end and adds the line ending.
    const bool endOfMessage = m_terminationIndex == 1;
    // The tick also moves the receive time that the next delta stamp measures from.
    m_lastReceiveMs = m_clock.nowMs();
    if (m_byteCount > 0) {
        pRxShow(m_byteCount, endOfMessage);
        m_byteCount = 0;
    }
}

void SerialMonitorRx::formatMessage(int count, std::string& line, std::string& second) const
{
    for (int i = 0; i < count; ++i) {
        const std::uint8_t b = m_message[std::size_t(i)];
        const bool separated = i > 0;
        switch (m_options.DataFormat) {
        // Format 0 drops CR and LF, because pRxShow adds its own line end.
        case 0:
            if (b != '\r' && b != '\n')
                line += shownByte(b);
            break;
        case 1:
            if (b >= 31 && b <= 126) {
                line += char(b);
            } else {
                line += '<';
                hex(line, b);
                line += '>';
            }
            break;
        // Formats 2 to 4 put one blank between values: bytes 41h 0Ah give "41 0A", "065 010" or
        // "01000001 00001010".
        case 2:
            if (separated)
                line += ' ';
            hex(line, b);
            break;
        case 3:
            if (separated)
                line += ' ';
            decimal(line, b, 3);
            break;
        case 4:
            if (separated)
                line += ' ';
            binary(line, b);
            break;
        case 5:
            // Each character stands under the second digit of its hex value.
            if (separated) {
                line += ' ';
                second += ' ';
            }
            // Example: bytes 41h 42h give the line "41 42" and the second row " A  B".
            hex(line, b);
            second += ' ';
            second += shownByte(b);
            break;
        default: break;
        }
    }
}

std::string SerialMonitorRx::prefix()
{
    if (m_options.TimeStamp == 1)
        return TerminalCore::pStampTimeOfDay(m_stampCounter, m_clock.localNow().time());
    if (m_options.TimeStamp == 2) {
        // Time since the previous stamped message; the first one measures from construction.
        const std::int64_t delta = m_lastReceiveMs - m_previousStampMs;
        m_previousStampMs = m_lastReceiveMs;
        return pStampDeltaTime(m_stampCounter, delta);
    }
    return {};
}

void SerialMonitorRx::pRxShow(int count, bool endOfMessage)
{
    std::string line;
    std::string second;
    formatMessage(count, line, second);
    const std::string stamp = prefix();
    // The counter advances after the stamp is taken and wraps from 999 to 0.
    m_stampCounter = m_stampCounter >= kCounterMax ? 0 : m_stampCounter + 1;
    if (m_messageCount < kCountMax)
        ++m_messageCount;
    // With a line end the second row is followed by a blank line, which parts each pair from the
    // next.
    std::string block = stamp + line + (endOfMessage ? "\r\n" : "");
    if (!second.empty())
        block += std::string(stamp.size(), ' ') + second + (endOfMessage ? "\r\n\r\n" : "");
    // An empty block (no stamp and nothing shown, e.g. a message of only LF in format 0) adds
    // nothing, though the message was already counted.
    if (block.empty())
        return;
    if (m_totalBytes == 1)
        m_pane.clear();
    // While paused the block is dropped, not kept for later, yet the counts still grow.
    if (!m_options.Paused)
        m_pane.append(block);
}

std::string SerialMonitorRx::pStampDeltaTime(int counter, std::int64_t deltaMs)
{
    // Example: a delta of 65432 ms with counter 5 gives "005 65.432  "; anything above 99999 ms
    // shows as 99.999.
    const int delta = int(std::clamp<std::int64_t>(deltaMs, 0, 99999));
    const int seconds = delta / 1000;
    std::string stamp;
    decimal(stamp, std::clamp(counter, 0, kCounterMax), 3);
    stamp += ' ';
    decimal(stamp, seconds % 100, 2);
    stamp += '.';
    decimal(stamp, delta % 1000, 3);
    stamp += "  ";
    return stamp;
}

void SerialMonitorRx::refreshCounts()
{
    // A snapshot: the boxes change only when this runs, not at every message.
    m_shownBytes = m_totalBytes;
    m_shownMessages = m_messageCount;
}

void SerialMonitorRx::pClearAll()
{
    m_pane.clear();
    m_totalBytes = 0;
    m_messageCount = 0;
    refreshCounts();
}

// 256 rows of decimal, hex and the byte itself, replacing the pane rather than adding to it; the
// counts are left as they were.
void SerialMonitorRx::pRxTestAsciiTable()
{
    std::string table = "Dec Hex Char\r\n--- --- ----\r\n";
    for (int v = 0; v < 256; ++v) {
        decimal(table, v, 3);
        table += ' ';
        hex(table, std::uint8_t(v));
        table += "  ";
        table += shownByte(std::uint8_t(v));
        table += "\r\n";
    }
    m_pane.replace(std::move(table));
}

void SerialMonitorRx::pRxTestAddBytes()
{
    std::array<std::uint8_t, 32> bytes{};
    // Bytes 41h to 60h; passed as a full 32-byte ring from 0 so nothing wraps, then pTimerTic
    // shows whatever no terminator ended.
    for (int i = 0; i < 32; ++i)
        bytes[std::size_t(i)] = std::uint8_t(0x41 + i);
    int position = 0;
    pAddRxData(bytes.data(), 32, position, 32);
    pTimerTic();
}
