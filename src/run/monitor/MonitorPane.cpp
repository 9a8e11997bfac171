// The serial monitor's pane bytes.
#include "run/monitor/MonitorPane.h"

#include "platform/ByteText.h"

#include <array>

namespace {

// The character each byte shows as; CR shows as nothing.
const std::array<QChar, 256>& displayTable()
{
    // Built once on first use. LF and TAB show as themselves, CR as a null character that display
    // skips, other control bytes and 127 as a box, and the rest through fromSingleBytes.
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> chars{};
        for (int b = 0; b < 256; ++b) {
            if (b == '\n' || b == '\t')
                chars[std::size_t(b)] = QChar(b);
            else if (b == '\r')
                chars[std::size_t(b)] = QChar();
            else if (b < 32 || b == 127)
                chars[std::size_t(b)] = QChar(0x25A1);
            else
                chars[std::size_t(b)] = fromSingleBytes(std::string(1, char(b))).at(0);
        }
        return chars;
    }();
    return table;
}

// Counts the characters display produces for these bytes: one per byte except CR.
int displayLength(std::string_view bytes)
{
    int length = 0;
    for (const char byte : bytes)
        length += byte == '\r' ? 0 : 1;
    return length;
}

} // namespace

QString MonitorPane::display(std::string_view bytes)
{
    const std::array<QChar, 256>& table = displayTable();
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes) {
        const QChar shown = table[std::uint8_t(byte)];
        if (!shown.isNull())
            text += shown;
    }
    return text;
}

void MonitorPane::append(std::string_view bytes)
{
    m_bytes += bytes;
    while (m_trimmed && m_bytes.size() > kTrimAbove) {
        // When the cut bytes are all already shown, the box only drops their characters from its
        // start. For example, 62000 bytes with 61000 shown cut 5000 and leave 56000 shown.
        // Otherwise the box must start over.
        if (!m_reset && kTrimStep <= m_shown) {
            m_removedDisplay += displayLength(std::string_view(m_bytes).substr(0, kTrimStep));
            m_shown -= kTrimStep;
        } else {
            m_reset = true;
        }
        m_bytes.erase(0, kTrimStep);
    }
}

void MonitorPane::replace(std::string bytes)
{
    m_bytes = std::move(bytes);
    m_reset = true;
}

MonitorPane::Change MonitorPane::takeChange()
{
    Change change;
    change.reset = m_reset;
    change.removedFront = m_reset ? 0 : m_removedDisplay;
    // After a reset, the whole text is sent; otherwise only the bytes past those already shown.
    change.text = display(std::string_view(m_bytes).substr(m_reset ? 0 : m_shown));
    m_reset = false;
    m_shown = m_bytes.size();
    m_removedDisplay = 0;
    return change;
}
