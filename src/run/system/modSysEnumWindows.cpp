// Listing the top-level windows.
#include "run/system/modSysEnumWindows.h"

int modSysEnumWindows::pEnumTopWindows(bool visibleOnly)
{
    m_listText.clear();
    int counter = 0;
    for (const TopWindow& window : m_source.topLevelWindows()) {
        if (visibleOnly && !window.visible)
            continue;
        // Untitled windows are skipped before the counter steps, so the numbers count listed lines
        // only.
        if (window.title.isEmpty())
            continue;
        if (m_numbered)
            m_listText += QStringLiteral("%1  ").arg(++counter, 3, 10, QChar('0'));
        m_listText += window.title.left(kTitleMax) + QStringLiteral("\r\n");
    }
    // The result is 1 however many windows were listed.
    return 1;
}
