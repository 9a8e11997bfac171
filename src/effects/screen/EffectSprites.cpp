// Mosh Pit draws every run into a small pit in the middle of the view, where it bounces about;
// Bouncy House releases one run per pass to fall and bounce off the floor, walls and ceiling.
#include "effects/screen/EffectSprites.h"

#include "effects/RandomSource.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace {

constexpr int kCharWidth = 8;        // a sprite's width per character of its run
constexpr float kPull = 0.02f;       // Mosh Pit: share of the first distance closed per step
constexpr float kPullEnd = 0.03f;    // Mosh Pit: the share of it that remains at the end
constexpr float kGravity = -0.2f;    // Bouncy House: change of the upward speed per step
constexpr float kBounceBase = 10.0f; // Bouncy House: upward speed off the floor, plus up to 3
constexpr float kCeilingSpeed = -5.0f;

enum State { Free = 0, DrawnIn = 1, Rising = 2, Falling = 3, InPit = 4 };

} // namespace

float EffectSprites::random(float scale)
{
    return float(m_random.next()) * scale;
}

void EffectSprites::reset()
{
    for (int i = 0; i < kResetCount; ++i)
        m_sprites[std::size_t(i)].State = Free;
    m_area.ReleaseCount = 0;
}

void EffectSprites::moshPitBounds()
{
    m_area.CenterX = roundHalfEven(m_area.Left + m_area.Width / 2.0);
    m_area.CenterY = roundHalfEven(m_area.Top + m_area.Height / 2.0);
    m_area.MinX = m_area.CenterX - kPitHalf;
    m_area.MaxX = m_area.CenterX + kPitHalf;
    m_area.MinY = m_area.CenterY - kPitHalf;
    m_area.MaxY = m_area.CenterY + kPitHalf;
}

void EffectSprites::bouncyHouseBounds()
{
    m_area.MinX = m_area.Left;
    m_area.MaxX = m_area.Left + m_area.Width;
    m_area.MinY = m_area.Top;
    m_area.MaxY = m_area.Top + m_area.Height;
}

void EffectSprites::moshPitStep(int x, int y, int& outX, int& outY, int width, int index)
{
    // Every run past the table shares sprite 0, which then moves once for each of them.
    const int number = index >= 0 && index < kSpriteCount ? index : 0;
    EffectSprite& s = m_sprites[std::size_t(number)];
    outX = x;
    outY = y;
    switch (s.State) {
    case Free:
        s.X = x;
        s.Y = y;
        s.W = width * kCharWidth;
        s.VX = 1;
        s.VY = 1;
        s.State = DrawnIn;
        s.Placed = true;
        break;
    case DrawnIn:
        s.VX = std::max(s.VX - kPull, kPullEnd);
        s.VY = std::max(s.VY - kPull, kPullEnd);
        outX = roundHalfEven(m_area.CenterX + s.VX * float(x - m_area.CenterX));
        outY = roundHalfEven(m_area.CenterY + s.VY * float(y - m_area.CenterY));
        // Only the horizontal place decides: a run enters the pit once it is between its sides.
        if (outX > m_area.MinX && outX < m_area.MaxX)
            launchIntoPit(s, number, outX, outY);
        break;
    case InPit:
        bounceInPit(s, outX, outY);
        break;
    default:
        break;
    }
}

void EffectSprites::launchIntoPit(EffectSprite& s, int number, int outX, int outY)
{
    const float sign = number % 2 == 0 ? 1.0f : -1.0f;
    s.VX = sign * random(2);
    s.VY = sign * random(2);
    s.X = outX;
    s.Y = outY;
    s.State = InPit;
}

void EffectSprites::bounceInPit(EffectSprite& s, int& outX, int& outY)
{
    s.X = roundHalfEven(s.X + s.VX);
    if (s.X < m_area.MinX)
        s.VX = random(3);
    if (s.X > m_area.MaxX)
        s.VX = -random(3);
    s.Y = roundHalfEven(s.Y + s.VY);
    if (s.Y < m_area.MinY)
        s.VY = random(3);
    if (s.Y > m_area.MaxY)
        s.VY = -random(3);
    outX = roundHalfEven(s.X - s.W / 2.0);
    outY = s.Y;
}

void EffectSprites::bouncyHouseStep(int x, int y, int& outX, int& outY, int width, int index)
{
    // Sprite 255 is outside the house: every run from the 255th on shares sprite 0, which is
    // never released.
    const int number = index >= 0 && index < kResetCount ? index : 0;
    if (index == 0)
        ++m_area.ReleaseCount;
    EffectSprite& s = m_sprites[std::size_t(number)];
    switch (s.State) {
    case Free:
        if (number == m_area.ReleaseCount) {
            s.W = width * kCharWidth;
            s.X = x;
            s.Y = y;
            s.VY = 0;
            s.Accel = kGravity;
            s.State = DrawnIn;
            s.Placed = true;
        }
        break;
    case DrawnIn: // the first fall, straight down
        s.Y = roundHalfEven(s.Y - s.VY);
        s.VY += s.Accel;
        if (s.Y >= m_area.MaxY) {
            bounceOffFloor(s);
            s.VX = random(3) - 1;
        }
        break;
    case Rising:
        moveFreely(s);
        if (s.VY < 0)
            s.State = Falling;
        bounceOffWalls(s);
        if (s.Y <= m_area.MinY) {
            s.Accel = kGravity;
            s.VY = kCeilingSpeed;
            s.State = Falling;
        }
        break;
    case Falling:
        moveFreely(s);
        if (s.Y >= m_area.MaxY)
            bounceOffFloor(s);
        bounceOffWalls(s);
        break;
    default:
        break;
    }
    // A run whose sprite has never stood anywhere keeps its own place until it is released.
    outX = s.Placed ? s.X : x;
    outY = s.Placed ? s.Y : y;
}

void EffectSprites::moveFreely(EffectSprite& s)
{
    s.X = roundHalfEven(s.X + s.VX);
    s.Y = roundHalfEven(s.Y - s.VY);
    s.VY += s.Accel;
}

void EffectSprites::bounceOffFloor(EffectSprite& s)
{
    s.VY = kBounceBase + random(3);
    s.Accel = kGravity;
    s.State = Rising;
}

void EffectSprites::bounceOffWalls(EffectSprite& s)
{
    if (s.X <= m_area.MinX || s.X + s.W >= m_area.MaxX)
        s.VX = -s.VX;
}
