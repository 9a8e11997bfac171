// Making, showing and unloading the effects' windows.
#include "effects/ui/EffectsSubsystem.h"

#include "effects/healthbar/ui/frmHealthBar.h"
#include "effects/jokes/ui/frmAiAssistant.h"
#include "effects/jokes/ui/frmDucky.h"
#include "effects/jokes/ui/frmHealthItems.h"

#include <QWidget>

namespace {

// The health bar's place: 50 pixels plus its width from the screen's right edge, at the top.
constexpr int kHealthBarLeft = 50;
constexpr int kHealthBarTop = 0;

template <typename Window>
void unload(QPointer<Window>& window)
{
    if (window)
        delete window.data();
}

} // namespace

EffectsSubsystem::EffectsSubsystem(const SuperAdvancedFeatureSettings& settings,
                                   const Clock& clock, std::uint32_t seed)
    : m_clock(clock), m_random(seed), m_effects(m_random, settings)
{
}

EffectsSubsystem::~EffectsSubsystem() = default;

frmHealthBar* EffectsSubsystem::healthBar() const { return m_healthBar; }
frmAiAssistant* EffectsSubsystem::aiAssistant() const { return m_aiAssistant; }
frmDucky* EffectsSubsystem::ducky() const { return m_ducky; }
frmHealthItems* EffectsSubsystem::healthItems() const { return m_healthItems; }

void EffectsSubsystem::attachMainWindow(QWidget* window, EffectsWindow* effectsWindow)
{
    // Kept in a QPointer: once the main window is destroyed it reads null, and every show below
    // returns without making a window.
    m_mainWindow = window;
    m_effectsWindow = effectsWindow;
    m_effects.attachWindow(effectsWindow);
}

void EffectsSubsystem::detachMainWindow(const EffectsWindow* effectsWindow)
{
    // Only the attached window can detach itself, so an older main window closing late does not
    // detach a newer one.
    if (effectsWindow == m_effectsWindow)
        attachMainWindow(nullptr, nullptr);
}

void EffectsSubsystem::showAiAssistant(int posX, int posY, bool alignToRight, bool modal)
{
    // The assistant's frame is drawn from the art sheets, so nothing is shown until attachArt has
    // run. It is made once and reused afterwards.
    if (!m_mainWindow || !m_art)
        return;
    if (!m_aiAssistant)
        m_aiAssistant = new frmAiAssistant(m_mainWindow, m_aiModule, *m_art, m_clock);
    m_aiAssistant->pShow(m_mainWindow, posX, posY, alignToRight, modal);
}

void EffectsSubsystem::showDucky(int posX, int posY)
{
    // The duck needs no art, only a main window to own it.
    if (!m_mainWindow)
        return;
    if (!m_ducky)
        m_ducky = new frmDucky(m_mainWindow, m_random);
    m_ducky->pShow(m_mainWindow, posX, posY);
}

void EffectsSubsystem::showHealthItems(int posX, int posY, bool alignToRight, bool modal)
{
    if (!m_mainWindow || !m_art)
        return;
    if (!m_healthItems)
        m_healthItems = new frmHealthItems(m_mainWindow, *m_art, m_clock);
    m_healthItems->pShow(m_mainWindow, posX, posY, alignToRight, modal);
}

void EffectsSubsystem::pHealthBarShow(int shieldPercent, int healthPercent)
{
    // With no main window nothing is made. The bar goes 50 pixels from the right edge at the top,
    // because of the fixed constants.
    if (!m_mainWindow)
        return;
    if (!m_healthBar)
        m_healthBar = new frmHealthBar(m_mainWindow);
    m_healthBar->pShow(m_mainWindow, kHealthBarLeft, kHealthBarTop, true, true, shieldPercent,
                       healthPercent);
}

void EffectsSubsystem::pHealthBarUpdate(int shieldPercent, int healthPercent)
{
    // The first update makes and shows the bar through pHealthBarShow. If that could not make it
    // (no main window), the update is skipped.
    if (!m_healthBar)
        pHealthBarShow(shieldPercent, healthPercent);
    if (m_healthBar)
        m_healthBar->pUpdate(shieldPercent, healthPercent);
}

void EffectsSubsystem::unloadWindow(const char* name)
{
    // Names that are not among these four are ignored.
    const QLatin1String window(name);
    if (window == QLatin1String("frmHealthBar"))
        unload(m_healthBar);
    else if (window == QLatin1String("frmAiAssistant"))
        unload(m_aiAssistant);
    else if (window == QLatin1String("frmHealthItems"))
        unload(m_healthItems);
    else if (window == QLatin1String("frmDucky"))
        unload(m_ducky);
}
