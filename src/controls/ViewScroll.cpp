// Thumb arithmetic, hit test, mouse handling and drawing of the view scroll bars.
#include "controls/ViewScroll.h"

#include "platform/Rounding.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace modViewScroll {
namespace {

// Offsets of the pieces along a state column (vertical) or row (horizontal) of a skin sheet.
constexpr int SrcArrow1 = 0, SrcPage1 = 19, SrcThumbTop = 37, SrcThumbMid = 46;
constexpr int SrcThumbBottom = 59, SrcPage2 = 68, SrcArrow2 = 86, SrcGrip = 105;
constexpr int PageSlice = 17, ThumbCap = 8, ThumbSlice = 12, GripSize = 8;

// Arrows move the thumb by SmallChange and page areas by LargeChange, in thumb pixels; a press on
// the thumb starts a drag instead. Callers clamp the result.
void stepPart(ViewScrollBar& bar, int part)
{
    switch (part) {
    case 1: bar.ThumbPos -= bar.SmallChange; break;
    case 2: bar.ThumbPos -= bar.LargeChange; break;
    case 3: bar.ThumbDrag = true; break;
    case 4: bar.ThumbPos += bar.LargeChange; break;
    case 5: bar.ThumbPos += bar.SmallChange; break;
    default: break;
    }
}

// Keeps the thumb within 0..ThumbTravel, whatever the step or drag.
void clampThumb(ViewScrollBar& bar) { bar.ThumbPos = std::clamp(bar.ThumbPos, 0, bar.ThumbTravel); }

// Only the current part gets the new state; all others go back to normal.
void setPartStates(ViewScrollBar& bar, int state)
{
    bar.PartState.fill(0);
    if (bar.CurPart >= 1 && bar.CurPart <= 5)
        bar.PartState[size_t(bar.CurPart)] = state;
}

// Copies one piece of the sheet: along the bar from srcAlong (srcLen long) to dstAlong (dstLen
// long, stretched), across the bar over the whole thickness, from the given state column.
class BarPainter {
public:
    BarPainter(QPainter& painter, const QImage& sheet, const ViewScrollBar& bar)
        : m_painter(painter), m_sheet(sheet), m_vertical(bar.Vertical),
          m_thick(thickness(bar.Skin))
    {
    }

    void piece(int state, int srcAlong, int srcLen, int dstAlong, int dstLen) const
    {
        // A part of zero length, such as a page area when the thumb is at an end, is not drawn.
        if (dstLen <= 0 || srcLen <= 0)
            return;
        // The sheet holds one state beside the next, one pixel apart: at thickness 18, state 2
        // starts at column 38.
        const int column = state * (m_thick + 1);
        m_painter.drawImage(rect(0, dstAlong, m_thick, dstLen),
                            m_sheet, rect(column, srcAlong, m_thick, srcLen));
    }

    void grip(int state, int dstAlong) const
    {
        const int column = state * (m_thick + 1);
        m_painter.drawImage(rect(5, dstAlong, GripSize, GripSize), m_sheet,
                            rect(column, SrcGrip, GripSize, GripSize));
    }

private:
    QRect rect(int across, int along, int acrossLen, int alongLen) const
    {
        // Swapping the axes lets the same piece offsets draw both horizontal and vertical bars.
        return m_vertical ? QRect(across, along, acrossLen, alongLen)
                          : QRect(along, across, alongLen, acrossLen);
    }

    QPainter& m_painter;
    const QImage& m_sheet;
    bool m_vertical;
    int m_thick;
};

void drawBar(const ViewScrollCanvas* canvas, const ViewScrollBar& bar)
{
    // Without a picture or a sheet nothing is drawn; the callers have already updated the bar's
    // numbers.
    if (!canvas || !canvas->picture || canvas->picture->isNull() || !canvas->sheet)
        return;
    const QImage* sheet = canvas->sheet(bar.Skin, bar.Vertical);
    if (!sheet || sheet->isNull())
        return;
    QPainter painter(canvas->picture);
    const BarPainter draw(painter, *sheet, bar);
    const auto& state = bar.PartState;
    const int thumbStart = ArrowLength + bar.ThumbPos;
    // Each cap takes at most half the thumb, so the caps never overlap: a 12-pixel thumb gets two
    // 6-pixel caps and no middle.
    const int capLen = std::min(ThumbCap, bar.ThumbLen / 2);
    draw.piece(state[1], SrcArrow1, ArrowLength, 0, ArrowLength);
    draw.piece(state[2], SrcPage1, PageSlice, ArrowLength, bar.PartLen[2]);
    draw.piece(state[3], SrcThumbTop, ThumbCap, thumbStart, capLen);
    draw.piece(state[3], SrcThumbMid, ThumbSlice, thumbStart + capLen, bar.ThumbLen - 2 * capLen);
    draw.piece(state[3], SrcThumbBottom, ThumbCap, thumbStart + bar.ThumbLen - capLen, capLen);
    draw.piece(state[4], SrcPage2, PageSlice, thumbStart + bar.ThumbLen, bar.PartLen[4]);
    // The second arrow follows the second page area, so the parts end at the bar's full length.
    draw.piece(state[5], SrcArrow2, ArrowLength, thumbStart + bar.ThumbLen + bar.PartLen[4],
               ArrowLength);
    // Only the plain skin draws a grip, centred on a thumb at least 8 pixels long.
    const bool plain = bar.Skin < 1 || bar.Skin > 3;
    if (plain && bar.ThumbLen >= GripSize)
        draw.grip(state[3], thumbStart + bar.ThumbLen / 2 - 4);
}

} // namespace

int thickness(int skin) { return skin == 1 || skin == 3 ? 17 : 18; }

// A bar shorter than its two arrows has no track at all, and a thumb never outgrows the track:
// travel, value and every drawn length stay at 0 or above.
void pViewScrollThumbCalc(ViewScrollBar& bar, bool fromThumb)
{
    bar.Length = bar.Vertical ? bar.Height : bar.Width;
    const int track = std::max(0, bar.Length - 2 * ArrowLength);
    // The thumb is at least 20 pixels long but never longer than the track. Example: height 300
    // leaves a track of 264, and a visible fraction of 0.25 gives 66.
    bar.ThumbLen = std::min(std::max(20, roundHalfEven(bar.VisibleFraction * float(track))), track);
    // Ratio is value units per thumb pixel: a range of 1000 over 264 - 66 = 198 pixels gives about
    // 5.05. Without a range or travel the old ratio stays, and a 0 becomes 1 so the division below
    // stays defined.
    if (bar.Max - bar.Min != 0 && track > bar.ThumbLen) {
        bar.Ratio = float(bar.Max - bar.Min) / float(track - bar.ThumbLen);
        bar.ThumbTravel = track - bar.ThumbLen;
    } else {
        bar.ThumbTravel = 0;
    }
    if (bar.Ratio == 0.0f)
        bar.Ratio = 1.0f;
    if (fromThumb)
        bar.Value = bar.Min + roundHalfEven(bar.Ratio * float(bar.ThumbPos));
    else
        bar.ThumbPos = roundHalfEven(float(bar.Value - bar.Min) / bar.Ratio);
    // ThumbPos itself is not clamped here; only the part lengths use the clamped copy.
    const int thumbPos = std::clamp(bar.ThumbPos, 0, std::max(0, track - bar.ThumbLen));
    // Slot 0 is unused; the five lengths add up to the bar length whenever the track is positive.
    bar.PartLen = {0, ArrowLength, thumbPos, bar.ThumbLen, track - bar.ThumbLen - thumbPos,
                   ArrowLength};
    bar.PartCount = 5;
}

int pViewScrollHitTest(const ViewScrollBar& bar, int x, int y)
{
    const int coord = bar.Vertical ? y : x;
    int end = 0;
    for (int part = 1; part <= bar.PartCount; ++part) {
        end += bar.PartLen[size_t(part)];
        // Using >= gives a boundary pixel to the earlier part; a coordinate beyond the summed
        // length gives 0.
        if (end >= coord)
            return part;
    }
    return 0;
}

void pViewScrollDraw(const ViewScrollCanvas* canvas, ViewScrollBar& bar, bool fromThumb)
{
    bar.Vertical = bar.Width <= bar.Height;
    pViewScrollThumbCalc(bar, fromThumb);
    drawBar(canvas, bar);
}

bool pViewScrollMouse(const ViewScrollCanvas* canvas, ViewScrollBar& bar, int action, int x, int y)
{
    // Action codes outside Press..Repeat are ignored.
    if (action < Press || action > Repeat)
        return false;
    bar.Coord = bar.Vertical ? y : x;
    if (action == Move) {
        // FirstMove marks the first move since the pointer last left the bar.
        bar.FirstMove = !bar.Hover;
        // A move across the bar that keeps the coordinate along it changes nothing.
        if (bar.Coord == bar.LastCoord)
            return false;
    }
    bar.LastCoord = bar.Coord;
    // Repeat reuses the part found by the last press or move, so a held press keeps stepping the
    // same part.
    if (action != Repeat)
        bar.CurPart = pViewScrollHitTest(bar, x, y);
    bool changed = true;
    if (action == Press) {
        bar.DragStart = bar.Coord;
        bar.DragStartThumb = bar.ThumbPos;
        bar.Pressed = true;
        setPartStates(bar, 2);
        // A press steps at once; on the thumb it starts the drag instead.
        stepPart(bar, bar.CurPart);
        clampThumb(bar);
    } else if (action == Move) {
        bar.Hover = true;
        changed = false;
        if (!bar.Pressed) {
            setPartStates(bar, 1);
            // The screen rectangle is taken once per hover, for the leave test.
            if (bar.FirstMove && canvas)
                bar.WindowRect = canvas->screenRect;
        }
        if (bar.CurPart != bar.LastPart) {
            bar.LastPart = bar.CurPart;
            changed = true;
        }
        if (bar.ThumbDrag) {
            // The thumb follows the pointer by its distance from the press point.
            bar.ThumbPos = bar.Coord - bar.DragStart + bar.DragStartThumb;
            clampThumb(bar);
            changed = true;
        }
    } else if (action == Release) {
        bar.Pressed = false;
        bar.ThumbDrag = false;
        bar.DragStart = 0;
        setPartStates(bar, 1);
    } else {
        // A repeat with no part under the press does nothing.
        if (bar.CurPart == 0)
            return false;
        stepPart(bar, bar.CurPart);
        clampThumb(bar);
    }
    // Value is recomputed from the thumb after every accepted action, even a move that is not
    // drawn.
    pViewScrollThumbCalc(bar, true);
    if (!changed)
        return false;
    drawBar(canvas, bar);
    return true;
}

bool pViewScrollLeaveTest(const ViewScrollCanvas* canvas, ViewScrollBar& bar, QPoint cursor)
{
    // While pressed the bar keeps its look, even when a drag takes the pointer outside.
    if (bar.Pressed)
        return false;
    const QRect& r = bar.WindowRect;
    // The comparisons are strict on the left and top, so the rectangle's left and top edge pixels
    // count as outside.
    const bool inside = cursor.x() > r.left() && cursor.x() < r.left() + r.width()
                        && cursor.y() > r.top() && cursor.y() < r.top() + r.height();
    if (inside)
        return false;
    // Leaving clears hover and part tracking, so the next move over the bar counts as a first move
    // again.
    bar.PartState.fill(0);
    bar.CurPart = 0;
    bar.LastPart = 0;
    bar.Hover = false;
    drawBar(canvas, bar);
    return true;
}

} // namespace modViewScroll
