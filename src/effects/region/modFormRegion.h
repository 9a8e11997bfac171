// The Swiss Cheeze effect's window shape: each step cuts one more round hole out of the main
// window so the desktop shows through, up to 200 steps; a restore gives the window its whole
// rectangle back and the clean-up forgets the holes.
#pragma once

#include <QRegion>
#include <QSize>

class RandomSource;

// The window whose shape the holes cut; the main window implements it with setMask.
class RegionWindow {
public:
    virtual ~RegionWindow() = default;
    // The window takes this shape (window coordinates, its title bar included).
    virtual void setWindowShape(const QRegion& shape) = 0;
    // The window takes its whole rectangle again.
    virtual void clearWindowShape() = 0;
};

class modFormRegion final {
public:
    static constexpr int kMaxSteps = 200;
    static constexpr int kHoleMin = 20;   // smallest hole diameter in pixels
    static constexpr int kHoleMax = 75;   // largest hole diameter in pixels
    static constexpr int kHoleDrop = 30;  // holes sit this much lower, sparing the title bar

    // RegionHoleState: what the steps since the last clean-up have cut.
    struct RegionHoleState {
        int HoleCount = 0;     // steps since the last clean-up, 0..200
        QRegion HoleRegion;    // the union of every hole cut so far
        QRegion WindowRegion;  // the shape last handed to the window
        int BaseWidth = 0;     // the window's size at the first step; holes stay inside it
        int BaseHeight = 0;
        int HoleMin = 0;       // hole diameter limits, set at the first step
        int HoleMax = 0;
    };

    explicit modFormRegion(RandomSource& random) : m_random(random) {}

    // One step: a new hole, and the window's shape is its rounded rectangle of width x height
    // less every hole. Steps after the 200th change nothing.
    void pRegionAddHole(RegionWindow& window, int width, int height, int corner);
    // The window takes its whole rectangle again; the holes are still remembered.
    void pRegionRestore(RegionWindow& window);
    // Forgets every hole and the count; the window's shape is not touched.
    void pRegionCleanUp();

    const RegionHoleState& state() const { return m_state; }
    // Whether any hole has been cut since the last clean-up.
    bool hasHoles() const { return m_state.HoleCount > 0; }

private:
    QRegion newHole();

    RandomSource& m_random;
    RegionHoleState m_state;
};
