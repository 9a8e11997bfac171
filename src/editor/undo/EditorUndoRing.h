// The undo ring of one document: the last 50 snapshots of the whole buffer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// A snapshot is the buffer with its gap, pointers and selection, taken before a change; an undo
// puts the latest one back. There is no redo: the next snapshot takes the record that an undo
// gave back. The bytes are kept in fixed-size chunks, and a chunk that no edit touched since the
// previous snapshot is shared with it, so typing in a long file copies a chunk or two per key
// instead of the whole buffer, and fifty snapshots cost little more than one.
class EditorUndoRing {
public:
    static constexpr int kRecords = 50;
    static constexpr int kDefaultChunkSize = 16 * 1024;

    using Chunk = std::shared_ptr<const std::vector<std::uint8_t>>;

    struct Snapshot {
        std::vector<Chunk> Chunks; // TextBfr positions 0 .. Size - 1, gap included
        int Size = 0;
        int CaretPtr = 0;
        int GapPtr = 0;
        int PstGapPtr = 0;
        int CharCnt = 0;
        int SlctStartPtr = 0;
        int SlctEndPtr = 0;
        int SlctLen = 0;

        // The bytes, exactly Size of them.
        std::vector<std::uint8_t> bytes() const;
    };

    explicit EditorUndoRing(int chunkSize = kDefaultChunkSize) : m_chunkSize(chunkSize) {}

    // Copies bytes into the record the next snapshot takes and returns it for the pointers;
    // commit() then makes it undoable. Positions outside [dirtyFrom, dirtyTo) must hold what they
    // held at the last store or undo, so their chunks can be shared.
    Snapshot& store(std::span<const std::uint8_t> bytes, int dirtyFrom, int dirtyTo);
    void commit();
    // Steps back and returns the latest snapshot, or nullptr when there is none. The buffer is
    // expected to take its bytes.
    const Snapshot* undo();
    // Empties the ring and releases the copies.
    void reset();

    int count() const { return m_count; }
    int writeIndex() const { return m_writeIndex; }
    // The Size of the record at the write index.
    int sizeAtWriteIndex() const { return m_records[std::size_t(m_writeIndex)].Size; }

private:
    int m_chunkSize;
    std::array<Snapshot, kRecords> m_records;
    int m_writeIndex = 0;      // 0..49, the record the next snapshot takes
    int m_count = 0;           // 0..50, the snapshots that can be undone
    std::vector<Chunk> m_base; // the chunks of the last store or undo
    bool m_baseValid = false;
};
