// The serial monitor's transmit side: the typed line, or the byte values typed in it as hex,
// decimal or binary numbers, goes to the board with the chosen line ending, and is echoed into
// the transmit pane.
#pragma once

#include "run/monitor/MonitorPane.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

struct SerialMonitorOptions;

struct TranslateResult {
    std::string bytes; // the values of the good tokens, in order
    int errors = 0;    // tokens that were not two hex, three decimal or eight binary digits
};

// frmSerialTerm.pTxValueTranslate: two digits are a hex value, three a decimal value below 256,
// eight a binary value (first digit bit 7); any other byte separates tokens. A token still open
// at the end is not evaluated.
TranslateResult pTxValueTranslate(std::string_view data);

class SerialMonitorTx {
public:
    // The port write (modSerialComm.pPortWrite): nothing for 0 bytes; answers how many of the
    // bytes were not sent (a board that stops reading takes only what its buffer holds).
    using PortWrite = std::function<int(const std::uint8_t* bytes, int count)>;

    SerialMonitorTx(const SerialMonitorOptions& options, PortWrite write);

    // frmSerialTerm.pTxSend: the entry's text and one blank (translated when asked), the line
    // ending, then the echo of the text as typed.
    void pTxSend(const QString& entryText);
    // frmSerialTerm.pTxWrite: the bytes and the line ending; nothing when both are empty.
    void pTxWrite(const std::string& bytes);

    MonitorPane& pane() { return m_pane; }
    // The last Send: the bytes it meant to write, and how many of them did not go.
    int lastCount() const { return m_lastCount; }
    int lastNotSent() const { return m_lastNotSent; }
    // What the status shows after a short Send ("382 bytes not sent"); empty after a whole one.
    QString notSentText() const;
    // The port opened or closed: an earlier short Send is no longer news.
    void clearNotSent() { m_lastNotSent = 0; }

private:
    const SerialMonitorOptions& m_options;
    PortWrite m_write;
    MonitorPane m_pane{false};
    int m_lastCount = 0;
    int m_lastNotSent = 0;
};
