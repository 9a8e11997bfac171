// The system lists window without its window: which list it shows, the pause, the update
// counter, and the one-second tick that shows the list built on the tick before and then builds
// the next one.
#pragma once

#include <QString>

class modSysEnumProcesses;
class modSysEnumWindows;

class SystemListCore {
public:
    static constexpr int kCounterMax = 9999;

    SystemListCore(modSysEnumProcesses& processes, modSysEnumWindows& windows);

    // frmSystem.pShow's mode: the process list, or the list of top-level windows.
    void pShow(bool processes) { m_processes = processes; }
    bool processes() const { return m_processes; }
    // "System - Processes" or "System - Top Level Windows".
    QString caption() const;
    void chkPause_Click(bool checked) { m_paused = checked; }
    bool paused() const { return m_paused; }

    // One tick of the 1000 ms timer; false (nothing changed) while paused.
    bool tmrAutoUpdate_Timer();
    // What the list box shows, lines ended with CR LF.
    const QString& listText() const { return m_text; }
    int updateCounter() const { return m_counter; }

private:
    modSysEnumProcesses& m_processList;
    modSysEnumWindows& m_windowList;
    bool m_processes = false;
    bool m_paused = false;
    int m_counter = 0; // 1 to 9999 once ticking, then 1 again
    QString m_text;
};
