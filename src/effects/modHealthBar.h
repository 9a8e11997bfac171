// The health value: typing raises it, Backspace, time and run errors lower it, a run raises it.
// It becomes the two percentages of the health bar and is saved in [Editor] Progress every 61
// seconds, so the score survives a restart.
#pragma once

#include "common/HealthEvent.h"

#include <QString>
#include <cstdint>

struct AppSettings;
class IniSectionSaver;

// The windows that show the value.
class HealthBarHost {
public:
    virtual ~HealthBarHost() = default;
    // The main window's health bar task; action 0 shows the bar at the top right of the screen.
    virtual void pHealthBarTask(int action, int shieldPercent, int healthPercent) = 0;
    // The health bar window's refresh (frmHealthBar.pUpdate); loads the window when needed.
    virtual void pHealthBarUpdate(int shieldPercent, int healthPercent) = 0;
};

// The host as the program composes it: the main window while one is loaded, silence while none
// is. A main window shown again from the launcher attaches itself anew.
class HealthBarLink final : public HealthBarHost {
public:
    void attach(HealthBarHost* window) { m_window = window; }
    void pHealthBarTask(int action, int shieldPercent, int healthPercent) override
    {
        if (m_window)
            m_window->pHealthBarTask(action, shieldPercent, healthPercent);
    }
    void pHealthBarUpdate(int shieldPercent, int healthPercent) override
    {
        if (m_window)
            m_window->pHealthBarUpdate(shieldPercent, healthPercent);
    }

private:
    HealthBarHost* m_window = nullptr;
};

class modHealthBar final : public HealthEvents {
public:
    static constexpr int kReloadDefault = 1200;
    static constexpr int kDisplayMax = 200;
    static constexpr int kSaveEveryTicks = 61;

    // Every field a 32-bit count, all 0 at start.
    struct HealthState {
        std::int32_t Health = 0;        // never below 0 after an event; no upper bound
        std::int32_t ShieldPercent = 0; // the display above 100, 0..100 (upper bar)
        std::int32_t HealthPercent = 0; // the display up to 100, 0..100 (lower bar)
        std::int32_t TickCnt = 0;       // second ticks since the start; never reset
        std::int32_t SaveCnt = 0;       // second ticks since the last save
    };

    // The value is kept in [Editor] Progress of settings between runs of the program.
    modHealthBar(HealthBarHost& host, AppSettings& settings, IniSectionSaver& saver);

    void pHealthEvent(HealthEvent code) override;
    const HealthState& state() const { return m_state; }

    // The trimmed text as a whole number (halves to even) when it has at least two characters
    // and converts; otherwise defaultValue.
    static std::int32_t pValFromIni(const QString& text, std::int32_t defaultValue);
    static QString pFormat0(std::int32_t value);

private:
    void changeHealth(std::int64_t delta);
    void passDisplayOn();

    HealthBarHost& m_host;
    AppSettings& m_settings;
    IniSectionSaver& m_saver;
    HealthState m_state;
};
