// The system lists window: the running processes or the program's top-level windows as plain
// text, refreshed every second, with a "Pause" box in its title bar. The rules live in
// SystemListCore; the close button unloads it, and the lists it shows outlive it.
#pragma once

#include "run/system/SystemListCore.h"

#include <QTimer>
#include <QWidget>

class Clock;
class QCheckBox;
class QPlainTextEdit;
class ctlFormSmallStyle;
namespace art {
class ArtRegistry;
}

class frmSystem final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 668;
    static constexpr int kHeight = 666;
    static constexpr int kUpdateIntervalMs = 1000;

    frmSystem(modSysEnumProcesses& processes, modSysEnumWindows& windows,
              const art::ArtRegistry& art, const Clock& clock, QWidget* owner);

    // Shows the window owned by OwnerForm with the process list (Processes) or the window
    // list; a second call while it is open switches the list from the next tick on.
    void pShow(QWidget* OwnerForm, bool Processes);

    void chkPause_Click(bool checked);
    // One tick: the list built on the tick before, then the next one is built. The place the
    // student scrolled to stays where it was.
    void tmrAutoUpdate_Timer();

    const SystemListCore& core() const { return m_core; }
    QCheckBox* chkPause() const { return m_pause; }
    QPlainTextEdit* txtList() const { return m_list; }
    ctlFormSmallStyle* frame() const { return m_frame; }

private:
    SystemListCore m_core;
    bool m_shown = false; // placed on the screen once
    ctlFormSmallStyle* m_frame = nullptr;
    QCheckBox* m_pause = nullptr;
    QPlainTextEdit* m_list = nullptr;
    QTimer m_tmrAutoUpdate;
};
