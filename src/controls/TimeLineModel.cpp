// Time-line bar arithmetic. The thumb offset is measured from the right end of the track, so a
// stored value of 0 puts the thumb at the right.
#include "controls/TimeLineModel.h"

#include "platform/Rounding.h"

#include <algorithm>

void TimeLineModel::setWidth(int width)
{
    m_width = width;
    recompute();
}

// A bar narrower than its arrows has no track: travel and offsets stay at 0 or above.
void TimeLineModel::recompute()
{
    // Example: width 200 leaves a track of 156 pixels between the two 22-pixel arrows.
    m_track = std::max(0, m_width - 2 * ArrowWidth);
    // With no range, the thumb fills the track and cannot move; both steps are 0, so arrows and
    // pages change nothing.
    if (m_max < 1) {
        m_thumbLen = m_track;
        m_travel = 0;
        m_ratio = 0.0f;
        m_smallStep = 0;
        m_largeStep = 0;
        return;
    }
    // The thumb's share of the track is span / (max + span). With the defaults, 156 × 50 / 250 =
    // 31.2 gives 31, travel is 125, ratio 0.625, small step 5 and large step 50.
    const int spanLen = roundHalfEven(double(m_track) * m_span / double(m_max + m_span));
    // The thumb is at least MinThumb long, but a track shorter than that wins.
    m_thumbLen = std::min(std::max(MinThumb, spanLen), m_track);
    m_travel = m_track - m_thumbLen;
    m_ratio = float(m_travel) / float(m_max);
    m_smallStep = roundHalfEven(m_span / 10.0);
    m_largeStep = m_span;
}

void TimeLineModel::uValue(int value)
{
    setStored(value);
}

void TimeLineModel::uMax(int value)
{
    m_max = value;
    recompute();
    // A lower maximum can leave the stored value out of range, so it is clamped again.
    setStored(m_value);
}

void TimeLineModel::uSpan(int value)
{
    m_span = value;
    recompute();
}

bool TimeLineModel::setStored(int value)
{
    // A negative maximum counts as 0, so the stored value is then always 0.
    const int clamped = std::clamp(value, 0, std::max(0, m_max));
    const bool changed = clamped != m_value;
    m_value = clamped;
    return changed;
}

int TimeLineModel::thumbLeft() const
{
    // The offset is measured from the right end: with value 50 and ratio 0.625 it is 31, so the
    // thumb's left edge is 22 + 156 - 31 - 31 = 116.
    const int offset = std::clamp(roundHalfEven(m_value * m_ratio), 0, m_travel);
    return ArrowWidth + m_track - offset - m_thumbLen;
}

int TimeLineModel::partAt(int x) const
{
    const int thumb = thumbLeft();
    // Right ends of the five parts; the first end beyond x gives the part. With the thumb at 116,
    // x = 120 gives part 3, and an x past the right arrow gives None.
    const std::array<int, 5> ends{ArrowWidth, thumb, thumb + m_thumbLen, ArrowWidth + m_track,
                                  ArrowWidth + m_track + ArrowWidth};
    for (int part = 0; part < 5; ++part) {
        if (x < ends[size_t(part)])
            return part + 1;
    }
    return None;
}

// Steps towards the side of the part: a step to the right lowers the stored value.
bool TimeLineModel::stepPart(int part)
{
    switch (part) {
    // The stored value grows leftwards, so parts on the left add to it.
    case LeftArrow: return setStored(m_value + m_smallStep);
    case LeftPage: return setStored(m_value + m_largeStep);
    case RightPage: return setStored(m_value - m_largeStep);
    case RightArrow: return setStored(m_value - m_smallStep);
    default: return false;
    }
}

bool TimeLineModel::pScrollPan(bool right)
{
    return stepPart(right ? RightPage : LeftPage);
}

bool TimeLineModel::press(int x)
{
    m_pressedPart = partAt(x);
    m_ticksHeld = 0;
    m_partState.fill(0);
    // The state array has a slot for None as well, so a press outside every part marks only slot
    // 0.
    m_partState[size_t(m_pressedPart)] = 2;
    if (m_pressedPart == Thumb) {
        m_dragStartX = x;
        // The current thumb offset from the right end, which drag() adjusts.
        m_dragStartOffset = ArrowWidth + m_track - m_thumbLen - thumbLeft();
        return false;
    }
    return stepPart(m_pressedPart);
}

bool TimeLineModel::drag(int x)
{
    // With no travel the ratio is 0; leaving here also keeps the division below from dividing by
    // 0.
    if (m_pressedPart != Thumb || m_ratio <= 0.0f)
        return false;
    // Moving right shrinks the offset: from offset 31, a drag 10 pixels right gives 21, and 21 /
    // 0.625 = 33.6 rounds to a stored value of 34.
    const int offset = std::clamp(m_dragStartOffset - (x - m_dragStartX), 0, m_travel);
    return setStored(roundHalfEven(offset / m_ratio));
}

void TimeLineModel::hover(int x)
{
    if (m_pressedPart != None)
        return;
    m_partState.fill(0);
    m_partState[size_t(partAt(x))] = 1;
}

void TimeLineModel::release()
{
    m_pressedPart = None;
    m_ticksHeld = 0;
    m_partState.fill(0);
}

bool TimeLineModel::tick()
{
    if (m_pressedPart == None || m_pressedPart == Thumb)
        return false;
    // Ticks 1 to 4 of a hold do nothing; the first repeated step comes on the fifth tick.
    if (++m_ticksHeld < RepeatFromTick)
        return false;
    return stepPart(m_pressedPart);
}

QString TimeLineModel::timeText(int tenths)
{
    // The upper bound keeps the hours to two digits: 3599990 tenths is 99:59:59.0.
    if (tenths < 0 || tenths >= 3599991)
        return {};
    const int seconds = tenths / 10;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}
