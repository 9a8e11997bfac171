// The "Super Advanced Features": playful animations over the editor view. Dance shakes the
// runs of text, Mosh Pit and Bouncy House turn them into sprites, Digital Rain replaces the text,
// Swiss Cheeze punches holes into the main window and Color Shifting turns the hue of the text
// colours, together with any of the others. They start from the menu, Ctrl+D and Ctrl+M, or by
// themselves after a time without a stop; most actions other than typing stop them.
#pragma once

#include "editor/syntax/EditorColors.h"
#include "editor/view/EditorEffects.h"
#include "effects/rain/modDigitalRain.h"
#include "effects/region/modFormRegion.h"
#include "effects/screen/EffectSprites.h"
#include "effects/screen/RunPlaces.h"

#include <array>

class EffectsWindow;
class RandomSource;
struct SuperAdvancedFeatureSettings;

class ScreenEffects final : public EditorEffects {
public:
    enum Mode { None = 0, Dance = 1, MoshPit = 2, BouncyHouse = 3, DigitalRain = 4, SwissCheeze = 5 };

    // The idle thresholds of [Super Advanced Feature] Inactivity 0..7, in seconds.
    static constexpr std::array<int, 8> kIdleThresholds = {10, 30, 60, 120, 300, 600, 1800, 3600};
    static constexpr int kTicksPerSecond = 10; // the idle tick comes every 100 ms
    static constexpr int kDanceMs = 45;
    static constexpr int kFrameMs = 15;  // the sprites, the rain and Color Shifting
    static constexpr int kCheezeMs = 250;
    static constexpr int kCheezeCorner = 5;
    static constexpr int kDanceReach = 5; // Dance moves a run up to this many pixels up and left

    ScreenEffects(RandomSource& random, const SuperAdvancedFeatureSettings& settings);

    // The main window that shows the effects; null while there is none.
    void attachWindow(EffectsWindow* window) { m_window = window; }

    // The idle count: reset true from a stop; false every 100 ms from the housekeeping tick.
    void pEditor_EffectIdleTick(bool reset);
    // The menu: 0 Dance, 1 Mosh Pit, 2 Bouncy House, 3 Digital Rain, 4 Swiss Cheeze; 5 stops all.
    void pEditor_EffectMenu(int item);
    void pEditor_ColorShiftSet(bool on);
    void pEditor_EffectToggleDance();
    void pEditor_EffectToggleMoshPit();
    void pEditor_EffectStart(int mode);
    // Stops the running effect; stopAll also switches Color Shifting off.
    void pEditor_EffectStop(bool stopAll);
    // One tick of the main window's effect timer. The sprite effects and the rain move here, once
    // a tick, and the window repaints only the part of the view they changed; the drawing passes
    // in between draw them where the tick left them.
    void pEditor_EffectsTick();
    void pEditor_EffectSwissCheeze();
    // The main window's close: the holes go and every effect ends, so a main window shown again
    // from the launcher starts without one.
    void windowClosing();

    // What the editor's drawing asks in each pass.
    void pEditor_EffectSetArea(int left, int top, int width, int height) override;
    void pEditor_EffectCharPos(int x, int y, int& outX, int& outY, int width, int index) override;
    void pEditor_ColorShiftStep(const EditorColors& src, EditorColors& dst) override;
    // The rain over the editor's text area instead of the text, one frame.
    void drawRain(DrawSurface& surface, int left, int top, int width, int height, int fontHeight,
                  int rowHeight) override;

    int mode() const { return mlngEffectMode; }
    int modeCopy() const { return mlngEffectModeCopy; }
    bool colorShift() const override { return mblnColorShift; }
    // Whether the editor's drawing asks for positions, and the repaint for the rain.
    bool positionsRuns() const override { return mlngEffectMode != None; }
    bool rainReplacesText() const override { return mlngEffectModeCopy == DigitalRain; }

    int idleSeconds() const { return m_idleSeconds; }
    int hueAngle() const { return m_hue; }
    const EffectSprites& sprites() const { return m_sprites; }
    const EffectArea& area() const { return m_sprites.area(); }
    const modDigitalRain& rain() const { return m_rain; }
    const modFormRegion& region() const { return m_region; }
    const RunPlaces& runPlaces() const { return m_places; }

private:
    void timer(bool show, int intervalMs);
    void removeHoles();
    // Whether the running effect moves the runs of text: Dance, Mosh Pit or Bouncy House.
    bool movesRuns() const;
    QPoint stepRun(int x, int y, int width, int index);
    void danceStep(int x, int y, int& outX, int& outY);
    void holdInsideArea(int& outX, int& outY) const;

    RandomSource& m_random;
    const SuperAdvancedFeatureSettings& m_settings;
    EffectsWindow* m_window = nullptr;
    EffectSprites m_sprites;
    modDigitalRain m_rain;
    modFormRegion m_region;
    RunPlaces m_places;
    QRect m_rainArea; // the text area the rain was last drawn over; empty before
    int mlngEffectMode = None;     // the text drawing and the timer tick test it
    int mlngEffectModeCopy = None; // set with it; positions, the area and the rain test it
    bool mblnColorShift = false;
    int m_idleTicks = 0;     // 0..9 between idle seconds
    int m_idleSeconds = 0;   // seconds since the last stop, up to one past the largest threshold
    int m_hue = 0;           // Color Shifting's hue angle, 0..360
};
