// The sprite effects Mosh Pit and Bouncy House: every run of characters the editor draws in a
// pass has a sprite in a fixed table of 256, and the effect moves the sprite instead of drawing
// the run at its cell. Plain arithmetic on the table, nothing allocated per frame.
#pragma once

#include <array>

class RandomSource;

// The editor's text rectangle in the main window and the bounds the running effect derives.
struct EffectArea {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int CenterX = 0, CenterY = 0;
    int MinX = 0, MaxX = 0, MinY = 0, MaxY = 0; // the pit, or the walls, floor and ceiling
    int ReleaseCount = 0;                        // Bouncy House: passes since its reset
};

struct EffectSprite {
    int State = 0;       // 0 free or not released; Mosh Pit 1, 4; Bouncy House 1, 2, 3
    int X = 0, Y = 0;    // pixels
    int W = 0;           // the run's characters times 8
    float VX = 0, VY = 0, Accel = 0;
    bool Placed = false; // the sprite has stood somewhere since the program started
};

class EffectSprites final {
public:
    static constexpr int kSpriteCount = 256;
    static constexpr int kResetCount = 255; // the resets leave sprite 255 as it is
    static constexpr int kPitHalf = 50;     // the pit is 100 x 100 pixels round the centre
    // The step's index arguments besides a run number.
    static constexpr int kReset = -1;
    static constexpr int kBounds = -2;

    explicit EffectSprites(RandomSource& random) : m_random(random) {}

    EffectArea& area() { return m_area; }
    const EffectArea& area() const { return m_area; }
    const EffectSprite& sprite(int index) const { return m_sprites[std::size_t(index)]; }

    // Sprites 0 to 254 become free and the release count starts again.
    void reset();
    // The pit: 100 x 100 pixels round the centre of the area.
    void moshPitBounds();
    // Walls at the area's sides, the ceiling at its top and the floor at its bottom.
    void bouncyHouseBounds();
    // The position of run `index` of this pass, which stands at (x, y) and holds `width`
    // characters.
    void moshPitStep(int x, int y, int& outX, int& outY, int width, int index);
    void bouncyHouseStep(int x, int y, int& outX, int& outY, int width, int index);

private:
    void launchIntoPit(EffectSprite& sprite, int number, int outX, int outY);
    void bounceInPit(EffectSprite& sprite, int& outX, int& outY);
    void moveFreely(EffectSprite& sprite);
    void bounceOffWalls(EffectSprite& sprite);
    void bounceOffFloor(EffectSprite& sprite);
    float random(float scale);

    RandomSource& m_random;
    EffectArea m_area;
    std::array<EffectSprite, kSpriteCount> m_sprites{};
};
