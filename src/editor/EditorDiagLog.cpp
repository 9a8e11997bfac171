// The Editor Diagnostics window's numbering, switches and bounded log.
#include "editor/EditorDiagLog.h"

// While paused nothing changes, not even the counter, and false tells the caller the shown text
// stayed as it was.
bool EditorDiagLog::pUpdate(const QString& text)
{
    if (m_paused)
        return false;
    // The counter runs 1 to 99 and then wraps back to 1, so a dump is never numbered 00.
    m_counter = m_counter >= 99 ? 1 : m_counter + 1;
    // The number is padded to two digits, so counter 7 gives "07 " before the text.
    const QString numbered = QStringLiteral("%1 ").arg(m_counter, 2, 10, QLatin1Char('0')) + text;
    if (m_logging)
        append(QStringLiteral("\r\n") + numbered);
    else
        m_latest = numbered;
    m_showLog = m_logging;
    // This marks a dump as shown, so the next pShowOutput starts the box afresh.
    m_dumpShown = true;
    return true;
}

void EditorDiagLog::pShowOutput(const QString& text)
{
    // Only the first output after a dump wipes the log and the latest dump. Later outputs append
    // behind it.
    if (m_dumpShown) {
        m_entries.clear();
        m_chars = 0;
        m_latest.clear();
        m_dumpShown = false;
    }
    append(text);
    m_showLog = true;
}

void EditorDiagLog::append(const QString& entry)
{
    m_entries.push_back(entry);
    m_chars += int(entry.size());
    // Oldest entries are dropped until the total fits, but the newest always stays. With entries
    // of 300000 and 150000 characters, the first goes and 150000 remain.
    while (m_chars > kLogCharsMax && m_entries.size() > 1) {
        m_chars -= int(m_entries.front().size());
        m_entries.pop_front();
    }
}

void EditorDiagLog::clear()
{
    m_entries.clear();
    m_chars = 0;
    m_latest.clear();
}

QString EditorDiagLog::text() const
{
    if (!m_showLog)
        return m_latest;
    QString all;
    // m_chars is the sum of the entry sizes, so one reservation holds the whole joined text.
    all.reserve(m_chars);
    for (const QString& entry : m_entries)
        all += entry;
    return all;
}
