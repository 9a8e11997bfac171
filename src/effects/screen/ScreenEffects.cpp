// Starting and stopping the screen effects, the idle start, the timer's tick and the answers to
// the editor's drawing.
#include "effects/screen/ScreenEffects.h"

#include "common/modColorConversions.h"
#include "effects/RandomSource.h"
#include "effects/screen/EffectsWindow.h"
#include "platform/Rounding.h"
#include "common/AppSettings.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The idle effects of [Super Advanced Feature] Mode 0, 1 and 2.
constexpr int kIdleModes[] = {ScreenEffects::DigitalRain, ScreenEffects::BouncyHouse,
                              ScreenEffects::MoshPit};
// The menu's items 0 to 4.
constexpr int kMenuModes[] = {ScreenEffects::Dance, ScreenEffects::MoshPit,
                              ScreenEffects::BouncyHouse, ScreenEffects::DigitalRain,
                              ScreenEffects::SwissCheeze};
constexpr int kMenuStop = 5;
constexpr int kHueTurn = 360;
constexpr int kTextMargin = 4; // the text area's margins round the area a drawing pass tells

// The eight text colours that Color Shifting turns; background and selection keep theirs.
constexpr EditorColorIndex kShiftedColors[] = {
    EditorColorIndex::Normal,   EditorColorIndex::Comment,  EditorColorIndex::Keyword,
    EditorColorIndex::Function, EditorColorIndex::String,   EditorColorIndex::Operator,
    EditorColorIndex::Bracket,  EditorColorIndex::Number};

} // namespace

ScreenEffects::ScreenEffects(RandomSource& random, const SuperAdvancedFeatureSettings& settings)
    : m_random(random), m_settings(settings), m_sprites(random), m_rain(random), m_region(random)
{
}

void ScreenEffects::timer(bool show, int intervalMs)
{
    if (m_window)
        m_window->pTimerEffects(show, intervalMs);
}

void ScreenEffects::pEditor_EffectIdleTick(bool reset)
{
    if (reset) {
        m_idleTicks = 0;
        m_idleSeconds = 0;
        return;
    }
    if (++m_idleTicks < kTicksPerSecond)
        return;
    m_idleTicks = 0;
    // The count stops one past the largest threshold, so nothing starts again until a stop.
    if (m_idleSeconds > kIdleThresholds.back())
        return;
    ++m_idleSeconds;
    const int inactivity = m_settings.Inactivity;
    if (inactivity < 0 || inactivity >= int(kIdleThresholds.size()))
        return;
    if (m_idleSeconds != kIdleThresholds[std::size_t(inactivity)])
        return;
    const int mode = m_settings.Mode;
    if (mode >= 0 && mode < int(std::size(kIdleModes)))
        pEditor_EffectStart(kIdleModes[mode]);
}

void ScreenEffects::pEditor_EffectMenu(int item)
{
    if (item >= 0 && item < int(std::size(kMenuModes)))
        pEditor_EffectStart(kMenuModes[item]);
    else if (item == kMenuStop)
        pEditor_EffectStop(true);
}

void ScreenEffects::pEditor_ColorShiftSet(bool on)
{
    mblnColorShift = on;
    if (on)
        timer(true, kFrameMs);
}

void ScreenEffects::pEditor_EffectToggleDance()
{
    mlngEffectModeCopy = mlngEffectModeCopy == Dance ? None : Dance;
    pEditor_EffectStart(mlngEffectModeCopy);
}

void ScreenEffects::pEditor_EffectToggleMoshPit()
{
    mlngEffectModeCopy = mlngEffectModeCopy == MoshPit ? None : MoshPit;
    pEditor_EffectStart(mlngEffectModeCopy);
}

// A new effect does not stop the one before it: the rain keeps its columns and the sprites their
// places. The Swiss Cheeze holes are the exception; they go as soon as another effect starts, or
// the window would stay perforated (and deaf to clicks in the holes) with nothing to remove them.
void ScreenEffects::pEditor_EffectStart(int mode)
{
    mlngEffectMode = mode;
    // The runs are taken afresh by the next pass, which the first tick asks for in full.
    m_places.clear();
    if (mode != SwissCheeze)
        removeHoles();
    switch (mode) {
    case Dance:
        mlngEffectModeCopy = Dance;
        timer(true, kDanceMs);
        break;
    case MoshPit:
        mlngEffectModeCopy = MoshPit;
        m_sprites.reset();
        timer(true, kFrameMs);
        break;
    case BouncyHouse:
        mlngEffectModeCopy = BouncyHouse;
        m_sprites.reset();
        timer(true, kFrameMs);
        break;
    case DigitalRain:
        mlngEffectModeCopy = DigitalRain;
        timer(true, kFrameMs);
        break;
    case SwissCheeze:
        mlngEffectModeCopy = SwissCheeze;
        timer(true, kCheezeMs);
        break;
    default:
        // Mode 0 from a toggle: the timer keeps repainting the unchanged view until a stop.
        break;
    }
}

void ScreenEffects::pEditor_EffectStop(bool stopAll)
{
    const bool drawnDifferently = mlngEffectMode != None || mlngEffectModeCopy != None ||
                                  (stopAll && mblnColorShift);
    pEditor_EffectIdleTick(true);
    removeHoles();
    mlngEffectModeCopy = None;
    mlngEffectMode = None;
    m_rain.pRainReset();
    m_places.clear();
    if (stopAll)
        mblnColorShift = false;
    if (!mblnColorShift)
        timer(false, 0);
    // The view still shows the effect's last frame: it is drawn once more as it really is.
    if (drawnDifferently && m_window)
        m_window->pEditor_Redraw();
}

void ScreenEffects::removeHoles()
{
    if (!m_region.hasHoles())
        return;
    if (m_window)
        m_region.pRegionRestore(*m_window);
    m_region.pRegionCleanUp();
}

void ScreenEffects::windowClosing()
{
    removeHoles();
    mlngEffectMode = None;
    mlngEffectModeCopy = None;
    mblnColorShift = false;
    m_rain.pRainReset();
    pEditor_EffectIdleTick(true);
    timer(false, 0);
    m_window = nullptr;
}

bool ScreenEffects::movesRuns() const
{
    return mlngEffectMode != None && (mlngEffectModeCopy == Dance ||
                                      mlngEffectModeCopy == MoshPit ||
                                      mlngEffectModeCopy == BouncyHouse);
}

// The first tick of an effect repaints the whole view, so a pass tells the runs and the rain's
// area; later ticks move them and repaint the rectangle that holds their old and new places.
void ScreenEffects::pEditor_EffectsTick()
{
    if (mlngEffectMode == SwissCheeze) {
        pEditor_EffectSwissCheeze();
    } else if (!m_window) {
        return;
    } else if (movesRuns() && m_places.known()) {
        const QRect changed = m_places.tick([this](int x, int y, int chars, int index) {
            return stepRun(x, y, chars, index);
        });
        // Runs are drawn inside the text area only, which reaches a few pixels past the area
        // the pass tells (its margins and the band below the last row).
        const EffectArea& area = m_sprites.area();
        const QRect shown = QRect(area.Left, area.Top, area.Width, area.Height)
                                .adjusted(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin);
        const QRect repaint = changed & shown;
        if (!repaint.isEmpty())
            m_window->pEditor_RedrawArea(repaint);
    } else if (mlngEffectModeCopy == DigitalRain && mlngEffectMode != None &&
               !m_rainArea.isEmpty()) {
        m_rain.pRainStep();
        m_window->pEditor_RedrawArea(m_rainArea);
    } else {
        m_window->pEditor_Redraw();
    }
}

void ScreenEffects::pEditor_EffectSwissCheeze()
{
    if (!m_window)
        return;
    const QSize size = m_window->windowSize();
    m_region.pRegionAddHole(*m_window, std::abs(size.width()), std::abs(size.height()),
                            kCheezeCorner);
}

void ScreenEffects::pEditor_EffectSetArea(int left, int top, int width, int height)
{
    EffectArea& area = m_sprites.area();
    area.Left = left;
    area.Top = top;
    area.Width = width;
    area.Height = height;
    m_places.startPass();
    if (mlngEffectModeCopy == BouncyHouse)
        m_sprites.bouncyHouseBounds();
    else if (mlngEffectModeCopy == MoshPit)
        m_sprites.moshPitBounds();
}

// A drawing pass asks where each run goes: where the last tick put it, so any number of passes
// between two ticks draw the same frame. A run no tick has placed yet takes its first step here.
void ScreenEffects::pEditor_EffectCharPos(int x, int y, int& outX, int& outY, int width,
                                          int index)
{
    QPoint at(x, y);
    if (movesRuns())
        at = m_places.place(x, y, width, index, [this](int cellX, int cellY, int chars, int run) {
            return stepRun(cellX, cellY, chars, run);
        });
    outX = at.x();
    outY = at.y();
}

QPoint ScreenEffects::stepRun(int x, int y, int width, int index)
{
    int outX = x, outY = y;
    switch (mlngEffectModeCopy) {
    case Dance:
        danceStep(x, y, outX, outY);
        break;
    case MoshPit:
        m_sprites.moshPitStep(x, y, outX, outY, width, index);
        holdInsideArea(outX, outY);
        break;
    case BouncyHouse:
        m_sprites.bouncyHouseStep(x, y, outX, outY, width, index);
        holdInsideArea(outX, outY);
        break;
    default:
        break;
    }
    return QPoint(outX, outY);
}

// Dance moves a run up to five pixels up and to the left; at the area's top and left edges it
// moves no further out than the run already stood, so the text never leaves the text area.
void ScreenEffects::danceStep(int x, int y, int& outX, int& outY)
{
    outX = roundHalfEven(x + kDanceReach * m_random.next() - kDanceReach);
    outY = roundHalfEven(y + kDanceReach * m_random.next() - kDanceReach);
    const EffectArea& area = m_sprites.area();
    outX = std::max(outX, std::min(x, area.Left));
    outY = std::max(outY, std::min(y, area.Top));
}

// The sprites overshoot the floor, the walls and the pit by a few pixels, and a long run's
// centre can sit left of the area; the place drawn is held inside the text area.
void ScreenEffects::holdInsideArea(int& outX, int& outY) const
{
    const EffectArea& area = m_sprites.area();
    if (area.Width <= 0 || area.Height <= 0)
        return;
    outX = std::clamp(outX, area.Left, area.Left + area.Width - 1);
    outY = std::clamp(outY, area.Top, area.Top + area.Height - 1);
}

void ScreenEffects::pEditor_ColorShiftStep(const EditorColors& src, EditorColors& dst)
{
    if (++m_hue > kHueTurn)
        m_hue = 0;
    for (EditorColorIndex index : kShiftedColors) {
        const std::size_t i = std::size_t(index);
        dst[i] = modColorConversions::pColorHueShift(src[i], m_hue);
    }
}

void ScreenEffects::drawRain(DrawSurface& surface, int left, int top, int width, int height,
                             int fontHeight, int rowHeight)
{
    m_rainArea = QRect(left, top, width, height);
    m_rain.pRainSetArea(left, top, width, height);
    m_rain.pRainSetCharSize(fontHeight, rowHeight);
    m_rain.pRainDrawShown(surface);
}
