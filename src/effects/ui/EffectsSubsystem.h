// The screen effects and their windows as the program composes them: the effects engine with its
// random source, the health bar window, and the joke windows the menus open. Each window is made
// on first use, owned by the main window, and goes with it.
#pragma once

#include "effects/EffectServices.h"
#include "effects/RandomSource.h"
#include "effects/jokes/AiAssistantModel.h"
#include "effects/screen/ScreenEffects.h"

#include <QPointer>

class Clock;
class EffectsWindow;
class QWidget;
class frmAiAssistant;
class frmDucky;
class frmHealthBar;
class frmHealthItems;
struct SuperAdvancedFeatureSettings;
namespace art {
class ArtRegistry;
}

class EffectsSubsystem final : public EffectServices {
public:
    EffectsSubsystem(const SuperAdvancedFeatureSettings& settings, const Clock& clock,
                     std::uint32_t seed);
    ~EffectsSubsystem() override;

    // The main window: the owner of the windows and the effects' timer, repaint and shape. A
    // main window shown again from the launcher attaches itself anew; null detaches.
    void attachMainWindow(QWidget* window, EffectsWindow* effectsWindow);
    // Detaches the window when it is still the attached one.
    void detachMainWindow(const EffectsWindow* effectsWindow);
    // The sheets the windows' frames and buttons are drawn from.
    void attachArt(const art::ArtRegistry& art) { m_art = &art; }

    ScreenEffects& screen() { return m_effects; }

    // EffectServices, for the menus.
    void showAiAssistant(int posX, int posY, bool alignToRight, bool modal) override;
    void effectMenu(int item) override { m_effects.pEditor_EffectMenu(item); }
    void colorShiftSet(bool on) override { m_effects.pEditor_ColorShiftSet(on); }
    void showDucky(int posX, int posY) override;
    void showHealthItems(int posX, int posY, bool alignToRight, bool modal) override;

    // frmHealthBar.pShow with the main window as owner, at the screen's top right.
    void pHealthBarShow(int shieldPercent, int healthPercent);
    // frmHealthBar.pUpdate; the first call loads the window and shows it at its place.
    void pHealthBarUpdate(int shieldPercent, int healthPercent);
    // Unloads the named window when it is one of these; the close sequence calls it.
    void unloadWindow(const char* name);

    // The windows while they are loaded; null otherwise.
    frmHealthBar* healthBar() const;
    frmAiAssistant* aiAssistant() const;
    frmDucky* ducky() const;
    frmHealthItems* healthItems() const;

private:
    const Clock& m_clock;
    SeededRandom m_random;
    ScreenEffects m_effects;
    modAiAssistant m_aiModule;
    const art::ArtRegistry* m_art = nullptr;
    QPointer<QWidget> m_mainWindow;
    EffectsWindow* m_effectsWindow = nullptr;
    QPointer<frmHealthBar> m_healthBar;
    QPointer<frmAiAssistant> m_aiAssistant;
    QPointer<frmDucky> m_ducky;
    QPointer<frmHealthItems> m_healthItems;
};
