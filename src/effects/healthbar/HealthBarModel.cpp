// The health bar window's states: the bars from the two values, the blink, the shine's sweep,
// dragging, shaking off and the way home.
#include "effects/healthbar/HealthBarModel.h"

#include "common/modColorConversions.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cstdlib>

const Color HealthBarModel::kBackColor = Color::fromRgb(175, 155, 0);
const Color HealthBarModel::kTroughColor = Color::fromRgb(120, 105, 15);
const Color HealthBarModel::kLowColor = Color::fromRgb(255, 0, 0);

namespace {

constexpr int kShineEnd = 10;   // the shine stops this far before the bar's full width
constexpr int kGlowPercent = 30;

HealthBarModel::Bar makeBar(int x, int y, int w, int h, int slant, Color color)
{
    HealthBarModel::Bar bar;
    bar.X = x;
    bar.Y = y;
    bar.W = w;
    bar.H = h;
    bar.Slant = slant;
    bar.BarColor = color;
    // The shine colour is the bar colour passed through pColorAdjust with 30, computed once here.
    bar.GlowColor = modColorConversions::pColorAdjust(color, kGlowPercent, 0);
    return bar;
}

bool inPercentRange(int value)
{
    // Both ends count as valid, so pShow takes 0 and 100.
    return value >= 0 && value <= 100;
}

} // namespace

HealthBarModel::HealthBarModel(HealthBarWindow& window) : m_window(window)
{
    // Value starts at 100, but FillW stays 0 until computeBars runs from pShow or pUpdate.
    m_bars[Shield] = makeBar(60, 6, 250, 18, 5, Color::fromRgb(0, 100, 195));
    m_bars[Health] = makeBar(54, 27, 250, 25, 7, Color::fromRgb(40, 195, 30));
}

std::array<QPoint, 4> HealthBarModel::barPolygon(int x, int y, int w, int h, int s)
{
    // The bottom edge is shifted s to the left. The shield trough (60, 6, 250, 18, 5) gives (60,
    // 6), (310, 6), (305, 24), (55, 24).
    return {QPoint(x, y), QPoint(x + w, y), QPoint(x + w - s, y + h), QPoint(x - s, y + h)};
}

void HealthBarModel::pShow(int screenRight, QPoint ownerTopLeft, int left, int top,
                           bool screenPos, bool screenRightSide, int shieldPercent,
                           int healthPercent)
{
    if (screenPos) {
        // With screenRightSide, left is the gap between the window's right edge and the screen's.
        // For screenRight 1920 and left 10, the home x is 1920 − 350 − 10 = 1560.
        m_state.storedTop = top;
        m_state.storedLeft = screenRightSide ? screenRight - kWidth - left : left;
    } else if (left > 0 || top >= 1) {
        // The home is taken relative to the owner only when an offset is given; with left ≤ 0 and
        // top ≤ 0 the earlier home is kept.
        m_state.storedLeft = ownerTopLeft.x() + left;
        m_state.storedTop = ownerTopLeft.y() + top;
    }
    // A value outside 0..100 keeps the bar's previous value, whereas pUpdate clamps it.
    if (inPercentRange(shieldPercent))
        m_bars[Shield].Value = shieldPercent;
    if (inPercentRange(healthPercent))
        m_bars[Health].Value = healthPercent;
    m_window.moveWindow(m_state.storedLeft, m_state.storedTop);
    // Any pending return home is cancelled, and the snap delay is reset to 5 ticks.
    m_state.snapCountdown = 0;
    m_state.snapDelay = kSnapDelay;
    computeBars();
    drawPass();
}

void HealthBarModel::pUpdate(int shieldPercent, int healthPercent)
{
    // The raw values are stored and computeBars clamps them, so 150 shows as 100 and -5 as 0.
    m_bars[Shield].Value = shieldPercent;
    m_bars[Health].Value = healthPercent;
    computeBars();
    drawPass();
}

void HealthBarModel::computeBars()
{
    for (Bar& bar : m_bars) {
        // Clamping first keeps FillW within 0..W. For W 250 and value 33 the product is 82.5,
        // which rounds half to even as 82.
        bar.Value = std::clamp(bar.Value, 0, 100);
        bar.FillW = roundHalfEven(bar.W * bar.Value / 100.0);
        bar.Caption = QString::number(bar.Value);
    }
}

// The shine moves on in every drawing pass, whichever timer asked for it.
void HealthBarModel::drawPass()
{
    if (m_state.shineRunning) {
        // A new sweep puts both bars at 1, away from the 0 that means idle, and this same pass
        // moves them on.
        if (m_state.shineStart) {
            m_state.shineStart = false;
            for (Bar& bar : m_bars)
                bar.ShinePos = 1;
        }
        for (Bar& bar : m_bars)
            stepShine(bar);
        // The sweep ends, and the 30 ms timer stops, only when both bars are back at 0.
        if (m_bars[Shield].ShinePos == 0 && m_bars[Health].ShinePos == 0) {
            m_state.shineRunning = false;
            m_window.setShineTimer(false);
        }
    }
    // Every pass ends with a new picture, whether or not the shine ran.
    m_window.pictureChanged();
}

void HealthBarModel::stepShine(Bar& bar)
{
    if (bar.ShinePos <= 0)
        return;
    // With W 250 the shine runs 1, 8, 15 … 239. The next step, 246, reaches 240 and resets to 0,
    // so a sweep takes 35 steps.
    bar.ShinePos += kShineStep;
    if (bar.ShinePos >= bar.W - kShineEnd)
        bar.ShinePos = 0;
}

int HealthBarModel::shineWidth(int index) const
{
    const Bar& bar = m_bars[std::size_t(index)];
    if (bar.ShinePos <= 0)
        return 0;
    // The shine is clipped at the fill's end: FillW 82 with ShinePos 78 gives 4 pixels. A shine
    // past the fill gives a negative width, which is held at 0.
    const int width = bar.ShinePos + kShineWidth > bar.FillW ? bar.FillW - bar.ShinePos
                                                              : kShineWidth;
    return std::max(width, 0);
}

bool HealthBarModel::healthFillShown() const
{
    // Without the blink the fill always shows. While the health is low it shows on ticks where the
    // toggle is false and hides on the others.
    return m_state.blinkState == 0 || !m_state.blinkToggle;
}

Color HealthBarModel::healthFillColor() const
{
    return m_state.blinkState == 0 ? m_bars[Health].BarColor : kLowColor;
}

void HealthBarModel::tmrSlow_Timer()
{
    // At 30 or below, the toggle flips on each 250 ms tick. Above it, both values reset, so the
    // next low spell starts with the fill shown.
    if (m_bars[Health].Value <= kLowLevel) {
        m_state.blinkState = 2;
        m_state.blinkToggle = !m_state.blinkToggle;
    } else {
        m_state.blinkState = 0;
        m_state.blinkToggle = false;
    }
    if (!m_state.dropped) {
        // The total loses 1000 before the test, so a drop needs more than 11000 pixels of sideways
        // travel gathered faster than the decay.
        m_state.shakeSum = std::max(m_state.shakeSum - kShakeDecay, 0);
        if (m_state.shakeSum > kShakeDrop) {
            m_state.dropped = true;
            // A countdown of 1 sends the window home, to its dropped place, at the end of this
            // same tick.
            m_state.snapCountdown = 1;
        }
    }
    // Once the window has dropped, shaking no longer counts.
    if (m_state.dropped)
        m_state.shakeSum = 0;
    drawPass();
    // While the health is low the counter waits, so no shine starts during the blink.
    if (m_state.blinkState == 0 && ++m_state.shineCounter > kShineEvery) {
        m_state.shineCounter = 0;
        m_state.shineStart = true;
        m_state.shineRunning = true;
        m_window.setShineTimer(true);
    }
    // The countdown only runs while above 0; the step from 1 to 0 sends the window home.
    if (m_state.snapCountdown > 0 && --m_state.snapCountdown == 0)
        returnHome();
}

void HealthBarModel::tmrEffect_Timer()
{
    drawPass();
}

// The window may rest anywhere between the screen's left edge and its home, at the home height.
void HealthBarModel::returnHome()
{
    const QRect rect = m_window.windowRect();
    int targetLeft = rect.left();
    int targetTop = rect.top();
    bool moves = false;
    if (rect.top() != m_state.storedTop) {
        targetTop = m_state.storedTop;
        moves = true;
    }
    // Sideways, the window may rest anywhere from x 0 to its home x. Only outside that span is it
    // pulled back home.
    if (rect.left() < 0 || rect.left() > m_state.storedLeft) {
        targetLeft = m_state.storedLeft;
        moves = true;
    }
    // When neither check finds a difference, a window already in place is left alone.
    if (!moves)
        return;
    // A dropped window takes the height 5 − 56 = −51, which leaves 5 pixels below the screen's top
    // edge.
    if (m_state.dropped)
        targetTop = kDroppedShows - kHeight;
    m_window.moveWindow(targetLeft, targetTop);
}

void HealthBarModel::leftButtonDown(QPoint cursorInWindow)
{
    // The offset keeps the grabbed point under the cursor during the drag.
    m_state.dragOffset = cursorInWindow;
    m_state.dragging = true;
}

void HealthBarModel::mouseMove(QPoint cursorOnScreen, bool leftButtonHeld)
{
    if (!m_state.dragging)
        return;
    // Each move during a drag restarts the countdown, so the window goes home 5 slow ticks after
    // the last movement.
    m_state.snapCountdown = m_state.snapDelay;
    // A move seen without the left button ends the drag. Mouse tracking delivers such moves after
    // the release.
    if (!leftButtonHeld) {
        m_state.dragging = false;
        return;
    }
    // Only horizontal travel counts toward shaking.
    m_state.shakeSum += std::abs(cursorOnScreen.x() - m_state.lastCursorX);
    m_state.lastCursorX = cursorOnScreen.x();
    m_window.moveWindow(cursorOnScreen.x() - m_state.dragOffset.x(),
                        cursorOnScreen.y() - m_state.dragOffset.y());
}
