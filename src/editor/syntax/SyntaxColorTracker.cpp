// Edit-by-edit colouring: take the touched lines out before the edit, colour and count the
// lines that replace them after it.
#include "editor/syntax/SyntaxColorTracker.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes are compared to 13 (CR) because the buffer ends each line with a CR.
constexpr std::uint8_t kCr = 13;

// Finds a CR among the positions [begin, end), searching forwards or backwards; -1 when none.
int findCr(const GapText& text, int begin, int end, bool backwards)
{
    if (end <= begin)
        return -1;
    const std::size_t length = std::size_t(end - begin);
    // memrchr scans from the top of the range down, so a backwards search yields the CR nearest to
    // `end`; memchr yields the one nearest to `begin`.
    const void* hit = backwards ? memrchr(text.bytes + begin, kCr, length)
                                : std::memchr(text.bytes + begin, kCr, length);
    return hit ? int(static_cast<const std::uint8_t*>(hit) - text.bytes) : -1;
}

// The last CR before `pos`, or -1; the gap is jumped over.
int crBefore(const GapText& text, int pos)
{
    const int gapStart = std::clamp(text.gapStart, 0, text.size);
    const int gapEnd = std::clamp(text.gapEnd, gapStart, text.size);
    // The part after the gap lies nearer to `pos`, so it is searched first; when `pos` is at or
    // before gapEnd that range is empty and findCr returns -1 at once. For example, with the gap
    // at [10, 20) and pos 25, bytes 20 to 24 are scanned, then 0 to 9.
    const int found = findCr(text, std::max(gapEnd, 0), pos, true);
    return found >= 0 ? found : findCr(text, 0, std::min(pos, gapStart), true);
}

// The first CR at or after `pos`, or -1.
int crFrom(const GapText& text, int pos)
{
    const int gapStart = std::clamp(text.gapStart, 0, text.size);
    const int gapEnd = std::clamp(text.gapEnd, gapStart, text.size);
    // Forwards, the part before the gap comes first, then [max(pos, gapEnd), size).
    const int found = findCr(text, pos, std::max(pos, gapStart), false);
    return found >= 0 ? found : findCr(text, std::max(pos, gapEnd), text.size, false);
}

} // namespace

SyntaxColorTracker::Region SyntaxColorTracker::regionAround(const GapText& text, int from, int to)
{
    from = std::clamp(from, 0, text.size);
    to = std::clamp(to, from, text.size);
    Region region;
    // With no CR before `from`, crBefore gives -1 and the region starts at 0.
    region.start = crBefore(text, from) + 1;
    // For "ab\rcd" with from = to = 1 the region is [0, 3); with from = to = 4 no CR follows, so
    // it is [3, 5) with lastLine set.
    const int end = crFrom(text, to);
    region.lastLine = end < 0;
    region.end = end < 0 ? text.size : end + 1;
    return region;
}

void SyntaxColorTracker::colorizeAll(const GapText& text, std::vector<std::uint8_t>& color)
{
    // Every position starts at 0, so the gap and all bytes that end no token stay 0.
    color.assign(std::size_t(std::max(text.size, 0)), 0);
    m_lengthCounts.clear();
    LineTally tally;
    tally.lengthCounts = &m_lengthCounts;
    m_colorizer.pass(text, 0, text.size, true, color.data(), tally);
    m_lineEnds = tally.lineEnds;
    m_editOpen = false;
    m_valid = true;
}

void SyntaxColorTracker::beforeEdit(const GapText& text, int from, int to)
{
    if (!m_valid)
        return;
    const Region region = regionAround(text, from, to);
    LineTally tally;
    tally.lengthCounts = &m_lengthCounts;
    // Weight -1 removes the region's line lengths from m_lengthCounts; a null colour array leaves
    // the codes untouched.
    tally.weight = -1;
    m_colorizer.pass(text, region.start, region.end, region.lastLine, nullptr, tally);
    m_lineEndsTakenOut = tally.lineEnds;
    m_editOpen = true;
}

void SyntaxColorTracker::afterEdit(const GapText& text, std::vector<std::uint8_t>& color,
                                   int from, int to)
{
    // A colour array of the wrong size, or no matching beforeEdit, cannot be patched, so the whole
    // text is recoloured.
    if (!m_valid || !m_editOpen || color.size() != std::size_t(std::max(text.size, 0))) {
        colorizeAll(text, color);
        return;
    }
    // Bytes outside [from, to) are unchanged, so the whole lines around the written bytes are the
    // lines that replace those beforeEdit took out.
    const Region region = regionAround(text, from, to);
    LineTally tally;
    tally.lengthCounts = &m_lengthCounts;
    m_colorizer.pass(text, region.start, region.end, region.lastLine, color.data(), tally);
    // If the region held 2 CRs before the edit and 5 after it, m_lineEnds rises by 3.
    m_lineEnds += tally.lineEnds - m_lineEndsTakenOut;
    m_editOpen = false;
}

int SyntaxColorTracker::longestLine() const
{
    // The map is sorted by length, and endLine erases lengths whose count falls to 0, so the last
    // key is the longest line still present.
    return m_lengthCounts.empty() ? 0 : m_lengthCounts.rbegin()->first;
}
