// The byte gap buffer of one document, with its colour-code buffer kept in lock-step.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Positions are buffer positions, gap included: text lies in [0, GapPtr) and [PstGapPtr, BfrSize).
// Every gap byte is 0 and no text byte is, so a scan of the whole buffer can skip zeros and cross
// the gap wherever it lies. The colour buffer always has BfrSize positions, and a
// gap move carries the colour codes with their text, so codes stay beside the bytes they belong to.
// Every edit goes through insertAtGap() and eraseAtGap(); load, block rebuild and undo replace the
// whole buffer through assign() and restore().
class GapBuffer {
public:
    std::vector<std::uint8_t> TextBfr; // the bytes; may hold one spare byte past BfrSize
    std::vector<std::uint8_t> Color;   // one ColorCode per position, exactly BfrSize long
    int BfrSize = 0;                   // positions in use
    int CharCnt = 0;                   // text bytes, CRs included
    int GapPtr = 0;                    // first gap position
    int PstGapPtr = 0;                 // first position after the gap
    // The positions whose bytes changed since clearDirty(), for the undo snapshots.
    int DirtyFrom = 0;
    int DirtyTo = 0;

    // The empty buffer of a fresh document: 20 bytes, all gap.
    void reset();
    int gapSize() const { return PstGapPtr - GapPtr; }
    std::span<const std::uint8_t> bytes() const { return {TextBfr.data(), std::size_t(BfrSize)}; }

    // Moves the gap so that it starts at the place of ptr; a ptr inside the gap (or at its end)
    // already is that place. Returns the shift, negative towards the start.
    int moveGapTo(int ptr);
    // Grows the buffer when k bytes would not leave the gap at least one byte.
    void makeRoom(int k);
    // Writes k bytes (no zeros among them) at GapPtr, growing the buffer by 10, or by k + 10 for
    // more than 10 bytes, whenever k is not below the free space; the gap therefore never empties.
    void insertAtGap(std::string_view text);
    // Deletes up to count text bytes after the gap (count > 0) or -count before it (count < 0),
    // stopping silently at either end of the text. Returns how many were deleted.
    int eraseAtGap(int count);

    // Replaces everything: the text first, then a gap up to size (size > text length).
    void assign(std::string_view text, int size);
    // Puts back an exact copy taken earlier (undo): the array is exactly size bytes.
    void restore(std::span<const std::uint8_t> bytes, int gapPtr, int pstGapPtr, int charCnt);
    void clearDirty() { DirtyFrom = DirtyTo = 0; }
    // The text without the gap.
    std::string text() const;

private:
    void grow(int by);
    void markDirty(int from, int to);
    void markAllDirty();
};
