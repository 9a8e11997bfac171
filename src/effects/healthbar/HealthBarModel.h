// The health bar window's engine: two slanted bars (the shield above 100, the health up to
// 100), a red blink while the health is low, a shine that sweeps along the bars every few
// seconds, and a window the user can drag sideways that returns to its place, or drops above the
// screen's top edge when it was shaken hard.
#pragma once

#include "platform/Color.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

// What the engine asks of the window it runs.
class HealthBarWindow {
public:
    virtual ~HealthBarWindow() = default;
    // The window's rectangle on the screen.
    virtual QRect windowRect() const = 0;
    virtual void moveWindow(int x, int y) = 0;
    // tmrEffect: the 30 ms shine timer runs or stops.
    virtual void setShineTimer(bool on) = 0;
    // The drawing pass composed a new picture; the window shows it.
    virtual void pictureChanged() = 0;
};

class HealthBarModel final {
public:
    static constexpr int kWidth = 350;
    static constexpr int kHeight = 56;
    static constexpr int kSlant = 18;      // the window's parallelogram shift
    static constexpr int kSlowMs = 250;    // tmrSlow
    static constexpr int kShineMs = 30;    // tmrEffect
    static constexpr int kLowLevel = 30;   // a health value at or below it blinks
    static constexpr int kSnapDelay = 5;   // slow ticks after a drag until the window goes home
    static constexpr int kShineEvery = 20; // the shine starts when the counter passes it
    static constexpr int kShineStep = 7;
    static constexpr int kShineWidth = 10;
    static constexpr int kShakeDecay = 1000;
    static constexpr int kShakeDrop = 10000;
    static constexpr int kDroppedShows = 5; // pixels of a dropped window left on the screen

    struct Bar {
        int X = 0, Y = 0;      // top-left corner in the window
        int W = 0, H = 0;      // full width and height
        int Slant = 0;         // the bottom edge's shift to the left
        int DX = -2, DY = -2;  // offset of the filled part against the trough
        int FillW = 0;         // filled width in pixels
        Color BarColor;        // the filled part
        int ShinePos = 0;      // the shine's place along the bar; 0 = no shine
        Color GlowColor;       // the shine
        QString Caption = QStringLiteral("100");
        int Value = 100;       // percentage 0..100
    };
    enum BarIndex { Shield = 0, Health = 1 };

    struct State {
        QPoint dragOffset;            // the cursor in the window when the button went down
        bool dragging = false;
        int storedLeft = 0, storedTop = 0; // the window's home on the screen
        bool blinkToggle = false;     // flips on each slow tick while the health is low
        int shineCounter = 0;         // slow ticks since the last shine
        bool shineStart = false;
        bool shineRunning = false;
        int blinkState = 0;           // 2 while the health is low, else 0
        int snapCountdown = 0;        // slow ticks until the window goes home; 0 = none
        int snapDelay = kSnapDelay;
        int lastCursorX = 0;          // screen x at the previous drag movement
        int shakeSum = 0;             // horizontal drag distance in pixels, decaying
        bool dropped = false;         // shaken off; lasts until the window is loaded again
    };

    static const Color kBackColor;  // the window's background
    static const Color kTroughColor; // the empty bars
    static const Color kLowColor;   // the blinking health bar

    explicit HealthBarModel(HealthBarWindow& window);

    // frmHealthBar.pShow: the home from the screen's right edge (screenPos, screenRightSide) or
    // from the owner's corner, the window there, and the two values when each is in 0..100.
    void pShow(int screenRight, QPoint ownerTopLeft, int left, int top, bool screenPos,
               bool screenRightSide, int shieldPercent, int healthPercent);
    // frmHealthBar.pUpdate: both values, each held within 0..100.
    void pUpdate(int shieldPercent, int healthPercent);
    // tmrSlow: blink, shake decay, a drawing pass, the next shine and the way home.
    void tmrSlow_Timer();
    // tmrEffect: a drawing pass only, which moves the shine on.
    void tmrEffect_Timer();
    void leftButtonDown(QPoint cursorInWindow);
    void mouseMove(QPoint cursorOnScreen, bool leftButtonHeld);

    const State& state() const { return m_state; }
    const Bar& bar(int index) const { return m_bars[std::size_t(index)]; }
    // Whether the health bar is drawn in this pass, and in which colour.
    bool healthFillShown() const;
    Color healthFillColor() const;
    // The width of the shine drawn over a bar, 0 when none shows.
    int shineWidth(int index) const;

    // The polygon (x, y), (x + w, y), (x + w - s, y + h), (x - s, y + h).
    static std::array<QPoint, 4> barPolygon(int x, int y, int w, int h, int s);

private:
    void computeBars();
    void drawPass();
    void stepShine(Bar& bar);
    void returnHome();

    HealthBarWindow& m_window;
    State m_state;
    std::array<Bar, 2> m_bars;
};
