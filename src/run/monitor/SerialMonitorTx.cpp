// The serial monitor's transmit path.
#include "run/monitor/SerialMonitorTx.h"

#include "platform/ByteText.h"
#include "run/monitor/SerialMonitorOptions.h"

#include <array>

namespace {

constexpr int kTokenDigits = 8;

// Hex digits in either case; decimal and binary tokens use the same digit values.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The value of a token of count digits (at most eight kept), or -1 for an error. largest is the
// largest digit of the whole run, the ones beyond the eighth included.
int tokenValue(const std::array<int, kTokenDigits>& digits, int count, int largest)
{
    // Examples: "4F" gives 79; "255" gives 255, while "256" and "1A0" give -1; "01000001" gives
    // 65, while "01200001" gives -1 because its largest digit is 2. Runs of 1 or 4 to 7 digits are
    // errors.
    switch (count) {
    case 2: return digits[0] * 16 + digits[1];
    case 3: {
        const int value = digits[0] * 100 + digits[1] * 10 + digits[2];
        return largest <= 9 && value < 256 ? value : -1;
    }
    case 8: {
        if (largest > 1)
            return -1;
        int value = 0;
        for (int i = 0; i < kTokenDigits; ++i)
            value = value * 2 + digits[std::size_t(i)];
        return value;
    }
    default: return -1;
    }
}

} // namespace

TranslateResult pTxValueTranslate(std::string_view data)
{
    TranslateResult result;
    std::array<int, kTokenDigits> digits{};
    int count = 0;
    int largest = 0;
    for (const char c : data) {
        const int digit = digitValue(c);
        if (digit >= 0) {
            if (count < kTokenDigits)
                digits[std::size_t(count++)] = digit;
            largest = std::max(largest, digit);
            continue;
        }
        // Separators with no token before them are skipped without counting an error.
        if (count == 0)
            continue;
        const int value = tokenValue(digits, count, largest);
        if (value >= 0)
            result.bytes += char(value);
        else
            ++result.errors;
        // Both are reset so the next token starts with no digits and no largest digit.
        count = 0;
        largest = 0;
    }
    return result;
}

SerialMonitorTx::SerialMonitorTx(const SerialMonitorOptions& options, PortWrite write)
    : m_options(options), m_write(std::move(write))
{
}

void SerialMonitorTx::pTxSend(const QString& entryText)
{
    // The blank is always sent: it also closes the last number for the translation.
    const std::string line = toSingleBytes(entryText + QLatin1Char(' '));
    // The translated bytes go to the port, but the pane echoes the line as typed; the "\r\n" put
    // before it starts each echo on a new line.
    pTxWrite(m_options.TxMsgTrans == 1 ? pTxValueTranslate(line).bytes : line);
    m_pane.append("\r\n" + line);
}

void SerialMonitorTx::pTxWrite(const std::string& bytes)
{
    static constexpr std::array<const char*, 4> kEndings = {"", "\r\n", "\r", "\n"};
    const int term = m_options.TxMsgTerm;
    // A TxMsgTerm outside 0..3 adds no ending.
    const std::string buffer = bytes + (term >= 0 && term < 4 ? kEndings[std::size_t(term)] : "");
    m_lastCount = int(buffer.size());
    // Reset before the write, so an empty buffer or a missing port write leaves nothing reported
    // as unsent.
    m_lastNotSent = 0;
    if (!buffer.empty() && m_write)
        m_lastNotSent = m_write(reinterpret_cast<const std::uint8_t*>(buffer.data()), m_lastCount);
}

QString SerialMonitorTx::notSentText() const
{
    if (m_lastNotSent <= 0)
        return QString();
    // Example: 1 gives "1 byte not sent", 382 gives "382 bytes not sent".
    const QString unit = m_lastNotSent == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes");
    return QString::number(m_lastNotSent) + unit + QStringLiteral(" not sent");
}
