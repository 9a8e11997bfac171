// The undo ring of one document: the last 50 whole-buffer snapshots.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A snapshot is a copy of the buffer with its gap, pointers and selection, taken before a
// change; an undo puts the latest one back. There is no redo: the next snapshot takes the
// record that an undo gave back.
class EditorUndoRing {
public:
    static constexpr int kRecords = 50;

    struct Snapshot {
        std::vector<std::uint8_t> Bytes; // TextBfr positions 0 .. Size - 1, gap included
        int Size = 0;
        int CaretPtr = 0;
        int GapPtr = 0;
        int PstGapPtr = 0;
        int CharCnt = 0;
        int SlctStartPtr = 0;
        int SlctEndPtr = 0;
        int SlctLen = 0;
    };

    // The record the next snapshot fills; the caller writes it, then calls commit().
    Snapshot& next() { return m_records[std::size_t(m_writeIndex)]; }
    void commit();
    // Steps back and returns the latest snapshot, or nullptr when there is none.
    const Snapshot* undo();
    // Empties the ring and releases the copies.
    void reset();

    int count() const { return m_count; }
    int writeIndex() const { return m_writeIndex; }
    // The Size of the record at the write index.
    int sizeAtWriteIndex() const { return m_records[std::size_t(m_writeIndex)].Size; }

private:
    std::array<Snapshot, kRecords> m_records;
    int m_writeIndex = 0; // 0..49, the record the next snapshot takes
    int m_count = 0;      // 0..50, the snapshots that can be undone
};
