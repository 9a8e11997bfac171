// Gap moves, growth, insertion and deletion of the document buffer.
#include "editor/buffer/GapBuffer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

// reset() starts every fresh document with this many positions, all of them gap.
constexpr int kInitialSize = 20;
// The least growth; makeRoom() adds k + 10 instead when k is above 10.
constexpr int kGrowth = 10;

} // namespace

// Widens the dirty range to the smallest one holding both, e.g. [5, 8) plus [2, 3) gives [2, 8),
// so untouched positions between them count as dirty too.
void GapBuffer::markDirty(int from, int to)
{
    if (from >= to)
        return;
    // DirtyFrom >= DirtyTo means nothing is dirty, as after clearDirty(); the new range is then
    // taken as it stands.
    if (DirtyFrom >= DirtyTo) {
        DirtyFrom = from;
        DirtyTo = to;
        return;
    }
    DirtyFrom = std::min(DirtyFrom, from);
    DirtyTo = std::max(DirtyTo, to);
}

void GapBuffer::markAllDirty()
{
    DirtyFrom = 0;
    DirtyTo = INT_MAX;
}

void GapBuffer::reset()
{
    markAllDirty();
    TextBfr.assign(kInitialSize, 0);
    Color.assign(kInitialSize, 0);
    BfrSize = kInitialSize;
    CharCnt = 0;
    GapPtr = 0;
    PstGapPtr = BfrSize;
}

int GapBuffer::moveGapTo(int ptr)
{
    // A ptr inside [GapPtr, PstGapPtr] gives shift 0, and one outside the buffer is clamped.
    // Forwards, the gap ends at ptr, so the byte at ptr stays the first one after it.
    int shift = 0;
    if (ptr < GapPtr)
        shift = std::max(ptr, 0) - GapPtr;
    else if (ptr > PstGapPtr)
        shift = std::min(ptr, BfrSize) - PstGapPtr;
    const int gap = gapSize();
    if (shift < 0)
        markDirty(GapPtr + shift, PstGapPtr);
    else if (shift > 0)
        markDirty(GapPtr, PstGapPtr + shift);
    // With GapPtr 10, PstGapPtr 13 and ptr 2, the shift is -8: bytes 2..9 move to 5..12, and only
    // 2..4, the gap's size, are cleared, since the rest now hold moved text.
    if (shift < 0) {
        const int n = -shift;
        // The n bytes before the gap move to its far end; their old places become gap.
        std::memmove(&TextBfr[PstGapPtr - n], &TextBfr[GapPtr - n], std::size_t(n));
        std::memmove(&Color[PstGapPtr - n], &Color[GapPtr - n], std::size_t(n));
        const int clearFrom = GapPtr - n;
        const int clearLen = std::min(n, gap);
        std::memset(&TextBfr[clearFrom], 0, std::size_t(clearLen));
        std::memset(&Color[clearFrom], 0, std::size_t(clearLen));
    } else if (shift > 0) {
        const int n = shift;
        std::memmove(&TextBfr[GapPtr], &TextBfr[PstGapPtr], std::size_t(n));
        std::memmove(&Color[GapPtr], &Color[PstGapPtr], std::size_t(n));
        // With GapPtr 5, PstGapPtr 8 and ptr 20, the shift is 12: bytes 8..19 move to 5..16, and
        // clearing starts at 17, not 8, so no moved text is wiped; 17..19 become the gap.
        const int clearFrom = std::max(PstGapPtr, GapPtr + n);
        const int clearLen = PstGapPtr + n - clearFrom;
        std::memset(&TextBfr[clearFrom], 0, std::size_t(clearLen));
        std::memset(&Color[clearFrom], 0, std::size_t(clearLen));
    }
    GapPtr += shift;
    PstGapPtr += shift;
    return shift;
}

void GapBuffer::grow(int by)
{
    const int oldSize = BfrSize;
    markDirty(PstGapPtr, oldSize + by);
    // TextBfr gets one spare byte past the new BfrSize, and Color gets none. The tail moves up by
    // `by`: with size 20, PstGapPtr 15 and by 10, bytes 15..19 go to 25..29 and are zeroed, while
    // 20..24 come in as zeros from the resize.
    TextBfr.resize(std::size_t(oldSize + by + 1), 0);
    Color.resize(std::size_t(oldSize + by), 0);
    const int tail = oldSize - PstGapPtr;
    if (tail > 0) {
        std::memmove(&TextBfr[PstGapPtr + by], &TextBfr[PstGapPtr], std::size_t(tail));
        std::memmove(&Color[PstGapPtr + by], &Color[PstGapPtr], std::size_t(tail));
        const int clearLen = std::min(tail, by);
        std::memset(&TextBfr[PstGapPtr], 0, std::size_t(clearLen));
        std::memset(&Color[PstGapPtr], 0, std::size_t(clearLen));
    }
    BfrSize += by;
    PstGapPtr += by;
}

void GapBuffer::makeRoom(int k)
{
    if (k > 0 && k >= BfrSize - CharCnt)
        grow(k > kGrowth ? k + kGrowth : kGrowth);
}

void GapBuffer::insertAtGap(std::string_view text)
{
    const int k = int(text.size());
    if (k == 0)
        return;
    // The gap is not moved here, so callers place it first; the new bytes keep colour code 0, the
    // code every gap position holds.
    makeRoom(k);
    markDirty(GapPtr, GapPtr + k);
    std::memcpy(&TextBfr[GapPtr], text.data(), std::size_t(k));
    GapPtr += k;
    CharCnt += k;
}

int GapBuffer::eraseAtGap(int count)
{
    int erased = 0;
    if (count > 0) {
        erased = std::min(count, BfrSize - PstGapPtr);
        markDirty(PstGapPtr, PstGapPtr + erased);
        std::memset(&TextBfr[PstGapPtr], 0, std::size_t(erased));
        std::memset(&Color[PstGapPtr], 0, std::size_t(erased));
        PstGapPtr += erased;
    } else if (count < 0) {
        // For example, GapPtr 4 and count -10 erase 4 bytes; a count of 0 erases nothing and
        // returns 0.
        erased = std::min(-count, GapPtr);
        markDirty(GapPtr - erased, GapPtr);
        GapPtr -= erased;
        std::memset(&TextBfr[GapPtr], 0, std::size_t(erased));
        std::memset(&Color[GapPtr], 0, std::size_t(erased));
    }
    CharCnt -= erased;
    return erased;
}

void GapBuffer::assign(std::string_view text, int size)
{
    const int length = int(text.size());
    markAllDirty();
    TextBfr.assign(std::size_t(size), 0);
    Color.assign(std::size_t(size), 0);
    if (length > 0)
        std::memcpy(TextBfr.data(), text.data(), std::size_t(length));
    BfrSize = size;
    CharCnt = length;
    GapPtr = length;
    PstGapPtr = size;
}

void GapBuffer::restore(std::span<const std::uint8_t> bytes, int gapPtr, int pstGapPtr,
                        int charCnt)
{
    markAllDirty();
    TextBfr.assign(bytes.begin(), bytes.end());
    Color.assign(bytes.size(), 0);
    BfrSize = int(bytes.size());
    GapPtr = gapPtr;
    PstGapPtr = pstGapPtr;
    CharCnt = charCnt;
}

std::string GapBuffer::text() const
{
    std::string out;
    out.reserve(std::size_t(CharCnt));
    out.append(reinterpret_cast<const char*>(TextBfr.data()), std::size_t(GapPtr));
    out.append(reinterpret_cast<const char*>(TextBfr.data()) + PstGapPtr,
               std::size_t(BfrSize - PstGapPtr));
    return out;
}
