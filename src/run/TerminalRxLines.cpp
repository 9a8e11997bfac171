// The terminal's receive-line processing: the board's bytes become coloured lines.
#include "run/TerminalCore.h"

#include <QTime>

#include <algorithm>
#include <limits>

namespace {

constexpr int kCountMax = std::numeric_limits<int>::max();

bool holds(std::string_view line, std::string_view word)
{
    return line.find(word) != std::string_view::npos;
}

void putDigits(std::string& out, int value, int digits)
{
    for (int place = digits - 1; place >= 0; --place) {
        int divisor = 1;
        for (int i = 0; i < place; ++i)
            divisor *= 10;
        out += char('0' + value / divisor % 10);
    }
}

} // namespace

int TerminalCore::pAddRxData(const std::uint8_t* dataBfr, int bfrSize, int& ioBfrPtrOut,
                             int dataCnt)
{
    if (dataCnt > 0 && m_rxBytes < kCountMax - dataCnt)
        m_rxBytes += dataCnt;
    int tracebacks = 0;
    for (int i = 0; i < dataCnt; ++i) {
        const std::uint8_t byte = dataBfr[ioBfrPtrOut];
        ioBfrPtrOut = ioBfrPtrOut + 1 >= bfrSize ? 0 : ioBfrPtrOut + 1;
        if (byte == '\n') {
            tracebacks += pRxLineProcess(m_rxLineCount, true) ? 1 : 0;
            m_rxLineCount = 0;
        } else if (byte != '\r') {
            // A line longer than the buffer goes out in pieces, in order, each a line of its own.
            if (m_rxLineCount == kRxLineMax) {
                tracebacks += pRxLineProcess(m_rxLineCount, false) ? 1 : 0;
                m_rxLineCount = 0;
            }
            m_rxLine[std::size_t(m_rxLineCount++)] = byte;
        }
    }
    return tracebacks;
}

bool TerminalCore::pRxLineProcess(int count, bool lineEnd)
{
    std::string line;
    line.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t byte = m_rxLine[std::size_t(i)];
        // A NUL would end the text early; byte 1 is dropped by the store like every control byte.
        line += byte == 0 ? char(1) : char(byte);
    }
    if (m_rxLines < kCountMax)
        ++m_rxLines;
    // The board's status lines are read with their title sequences: "code.py | 8.2.0" comes as
    // a window title, which the terminal does not show.
    const bool traceback = holds(line, "Traceback");
    if (traceback)
        m_colourState = 2;
    else if (holds(line, "code.py |"))
        m_colourState = 0;
    else if (holds(line, "|"))
        m_colourState = 1;
    const int colour = m_colourState == 0   ? clsTermText::kGreen
                       : m_colourState == 2 ? clsTermText::kRed
                                            : clsTermText::kWhite;
    if (m_clearOnNextLine) {
        m_clearOnNextLine = false;
        pClear();
    }
    std::string shown;
    m_boardEscapes.filter(line, m_rxFiltered);
    m_boardText.decode(m_rxFiltered, shown);
    m_rxFiltered.clear();
    if (lineEnd) {
        m_boardEscapes.reset();
        m_boardText.flush(shown);
    }
    shown += "\r\n";
    m_text.pAddText(shown, colour, true);
    return traceback;
}

std::string TerminalCore::pStampTimeOfDay(int counter, const QTime& time)
{
    std::string stamp;
    stamp.reserve(18);
    putDigits(stamp, std::clamp(counter, 0, 999), 3);
    stamp += ' ';
    putDigits(stamp, time.hour(), 2);
    stamp += ':';
    putDigits(stamp, time.minute(), 2);
    stamp += ':';
    putDigits(stamp, time.second(), 2);
    stamp += '.';
    putDigits(stamp, time.msec(), 3);
    stamp += "  ";
    return stamp;
}
