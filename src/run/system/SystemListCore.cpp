// The system lists window's tick.
#include "run/system/SystemListCore.h"

#include "run/system/modSysEnumProcesses.h"
#include "run/system/modSysEnumWindows.h"

SystemListCore::SystemListCore(modSysEnumProcesses& processes, modSysEnumWindows& windows)
    : m_processList(processes), m_windowList(windows)
{
}

QString SystemListCore::caption() const
{
    return m_processes ? QStringLiteral("System - Processes")
                       : QStringLiteral("System - Top Level Windows");
}

bool SystemListCore::tmrAutoUpdate_Timer()
{
    // A paused tick changes neither the counter nor the text, so the list box keeps its last
    // build.
    if (m_paused)
        return false;
    // After 9999 the counter goes back to 1, shown as "0001".
    m_counter = m_counter >= kCounterMax ? 1 : m_counter + 1;
    const QString update = QStringLiteral("%1").arg(m_counter, 4, 10, QChar('0'));
    if (m_processes) {
        // The count and lines come from the enumeration of the tick before, which only runs below.
        // The first tick therefore shows an empty list, with a process count of 000.
        m_text = QStringLiteral("Process Count %1   Update ")
                     .arg(m_processList.pProcessCount(), 3, 10, QChar('0')) +
                 update + QStringLiteral("\r\n\r\n") + m_processList.pProcessListText();
        // Numbering is switched on before every build, so each list line carries its "nnn  "
        // index.
        m_processList.pProcessDetailsSet(true);
        m_processList.pEnumProcesses();
    } else {
        m_text = QStringLiteral("Update ") + update + QStringLiteral("\r\n\r\n") +
                 m_windowList.pWindowListText();
        m_windowList.pWindowListOption(true);
        m_windowList.pEnumTopWindows(true);
    }
    return true;
}
