// The health value's arithmetic, display split and periodic save.
#include "effects/modHealthBar.h"

#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The largest 32-bit value is held in 64 bits, so adding a delta cannot overflow before the clamp.
constexpr std::int64_t kHealthMax = std::numeric_limits<std::int32_t>::max();

} // namespace

modHealthBar::modHealthBar(HealthBarHost& host, AppSettings& settings, IniSectionSaver& saver)
    : m_host(host), m_settings(settings), m_saver(saver)
{
}

// Every event, known or not, ends with the display pass and the save check. The value is saved
// once 61 second ticks have gathered, and then the count starts again from 0.
void modHealthBar::pHealthEvent(HealthEvent code)
{
    switch (code) {
    case HealthEvent::heRun: changeHealth(50); break;
    case HealthEvent::heError: changeHealth(-50); break;
    case HealthEvent::heKeyTyped: changeHealth(1); break;
    case HealthEvent::heBackspace: changeHealth(-2); break;
    case HealthEvent::heSecondTick:
        changeHealth(-1);
        ++m_state.TickCnt;
        ++m_state.SaveCnt;
        break;
    case HealthEvent::heReload:
        // A missing or unreadable saved text gives 1200, and so does any one-character text such
        // as "5". A negative saved value is lifted to 0.
        m_state.Health = std::max(0, pValFromIni(m_settings.Editor.Progress, kReloadDefault));
        break;
    default: break; // an unknown code only refreshes the bar
    }
    passDisplayOn();
    if (m_state.SaveCnt >= kSaveEveryTicks) {
        m_state.SaveCnt = 0;
        m_settings.Editor.Progress = pFormat0(m_state.Health);
        m_saver.pIniFile_SaveSections(isecEDITOR);
    }
}

// For example, a health of 10 with a delta of -50 gives 0, not -40.
void modHealthBar::changeHealth(std::int64_t delta)
{
    // The value has no upper bound in use; the 32-bit field only must not wrap.
    m_state.Health = std::int32_t(std::clamp<std::int64_t>(m_state.Health + delta, 0, kHealthMax));
}

void modHealthBar::passDisplayOn()
{
    // The display is the health in tenths, rounded half to even and capped at 200. A health of
    // 1455 gives 145.5, which rounds to 146: shield 46 and health 100. A health of 800 gives a
    // display of 80 and no shield.
    const int display = std::min(roundHalfEven(m_state.Health / 10.0), kDisplayMax);
    m_state.ShieldPercent = display <= 100 ? 0 : display - 100;
    m_state.HealthPercent = std::min(display, 100);
    // Nothing shows in the first two seconds; at the second tick the bar appears.
    if (m_state.TickCnt == 2)
        m_host.pHealthBarTask(0, m_state.ShieldPercent, m_state.HealthPercent);
    else if (m_state.TickCnt > 2)
        m_host.pHealthBarUpdate(m_state.ShieldPercent, m_state.HealthPercent);
}

std::int32_t modHealthBar::pValFromIni(const QString& text, std::int32_t defaultValue)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() < 2)
        return defaultValue;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // Rejects text that does not parse, infinities, NaN and magnitudes above the 32-bit maximum.
    if (!ok || !std::isfinite(value) || std::abs(value) > double(kHealthMax))
        return defaultValue;
    return roundHalfEven(value);
}

// Writes plain whole-number text, the form that pValFromIni reads back on reload.
QString modHealthBar::pFormat0(std::int32_t value) { return QString::number(value); }
