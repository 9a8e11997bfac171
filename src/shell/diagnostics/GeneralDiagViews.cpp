// The event log, the access code, the System Info text and the trace log.
#include "shell/diagnostics/GeneralDiagViews.h"

#include <QSysInfo>

namespace {

const QString crlf = QStringLiteral("\r\n");

// Pads with zeros to at least three digits, so 7 becomes "007". Larger values keep every digit:
// 1234 stays "1234".
QString threeDigits(std::int64_t value)
{
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

} // namespace

bool GeneralDiagEventLog::pEventLogAdd(const QString& text, std::int64_t nowMs)
{
    // Only a run of consecutive texts containing "move" (any case) is cut. A text without "move"
    // ends the run, so the next move is logged again.
    if (filterMouseMoves) {
        const bool move = text.contains(QStringLiteral("move"), Qt::CaseInsensitive);
        if (move && m_lastWasMove)
            return false;
        m_lastWasMove = move;
    }
    // Wraps from 999 back to 0. Because the counter starts at 0, the first entry is numbered 001.
    m_counter = m_counter >= 999 ? 0 : m_counter + 1;
    // The second number is the millisecond within the second, so nowMs 12345678 shows as 678.
    QString line = threeDigits(m_counter) + ' ' + threeDigits(nowMs % 1000) + ' ' + text + crlf;
    // A gap of more than 200 ms puts an empty line before this entry, which separates it from the
    // older entries below it. The first entry also gets one, since m_lastMs starts at 0.
    if (nowMs - m_lastMs > 200)
        line.prepend(crlf);
    m_lastMs = nowMs;
    // The newest entry goes on top. Once there are more than 500, the oldest is dropped from the
    // bottom.
    m_entries.push_front(line);
    if (int(m_entries.size()) > EntriesMax)
        m_entries.pop_back();
    return true;
}

QString GeneralDiagEventLog::text() const
{
    QString all;
    for (const QString& entry : m_entries)
        all += entry;
    return all;
}

// Any key pressed while System Info is showing first asks for the report back. Up to four typed
// characters are collected. Enter compares them with Code and always starts the typing anew,
// whether or not they matched.
GeneralDiagAccessCode::Action GeneralDiagAccessCode::keyPress(char16_t key)
{
    Action action = Action::None;
    if (m_showing) {
        m_showing = false;
        action = Action::ShowReport;
    }
    if (key != 13) {
        // Characters past the fourth are ignored, so a fifth stray character before Enter does not
        // spoil a match.
        if (m_typed.size() < 4)
            m_typed += QChar(key);
        return action;
    }
    if (m_typed == QLatin1String(Code)) {
        m_showing = true;
        action = Action::ShowSystemInfo;
    }
    m_typed.clear();
    return action;
}

QString pSystemInfoText()
{
    QString info = "System Info:" + crlf;
    info += " System:  " + QSysInfo::prettyProductName() + crlf;
    info += " Kernel:  " + QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion() + crlf;
    info += " CPU:     " + QSysInfo::currentCpuArchitecture() + crlf;
    info += " Qt:      " + QString::fromLatin1(qVersion()) + crlf;
    return info;
}

// After 128 entries, further texts are ignored. The text is stored without its last character, for
// example "AB" plus CR is stored as length 3, "AB". A text of one character or fewer is stored as
// empty.
void modMacConfig::pTraceLogAdd(const QString& text)
{
    if (int(m_entries.size()) >= EntriesMax)
        return;
    m_entries.push_back({int(text.size()), text.size() > 1 ? text.chopped(1) : QString()});
}
