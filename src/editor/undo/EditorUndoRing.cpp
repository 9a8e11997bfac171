// Ring arithmetic and chunk sharing of the document undo snapshots.
#include "editor/undo/EditorUndoRing.h"

#include <algorithm>

std::vector<std::uint8_t> EditorUndoRing::Snapshot::bytes() const
{
    std::vector<std::uint8_t> out;
    out.reserve(std::size_t(Size));
    for (const Chunk& chunk : Chunks)
        out.insert(out.end(), chunk->begin(), chunk->end());
    return out;
}

EditorUndoRing::Snapshot& EditorUndoRing::store(std::span<const std::uint8_t> bytes,
                                                int dirtyFrom, int dirtyTo)
{
    Snapshot& record = m_records[std::size_t(m_writeIndex)];
    const int size = int(bytes.size());
    std::vector<Chunk> chunks;
    // Rounds up: 40000 bytes in 16384-byte chunks give 3 chunks, the last one 7232 bytes.
    chunks.reserve(std::size_t((size + m_chunkSize - 1) / m_chunkSize));
    for (int from = 0; from < size; from += m_chunkSize) {
        const int to = std::min(from + m_chunkSize, size);
        const std::size_t index = chunks.size();
        // A chunk is untouched when [from, to) misses [dirtyFrom, dirtyTo); with one key typed at
        // 100, only the chunk 0..16384 is dirty.
        const bool untouched = to <= dirtyFrom || from >= dirtyTo;
        // Sharing also needs a base chunk at the same index with the same length, so a last chunk
        // whose length changed is always copied.
        if (m_baseValid && untouched && index < m_base.size() &&
            int(m_base[index]->size()) == to - from) {
            chunks.push_back(m_base[index]);
        } else {
            chunks.push_back(std::make_shared<const std::vector<std::uint8_t>>(
                bytes.begin() + from, bytes.begin() + to));
        }
    }
    // These chunks are what the next store compares against.
    m_base = chunks;
    m_baseValid = true;
    record.Chunks = std::move(chunks);
    record.Size = size;
    return record;
}

void EditorUndoRing::commit()
{
    // The count stops at 50; the write index keeps wrapping, so the oldest record is the one
    // overwritten.
    if (m_count < kRecords)
        ++m_count;
    m_writeIndex = (m_writeIndex + 1) % kRecords;
}

const EditorUndoRing::Snapshot* EditorUndoRing::undo()
{
    if (m_count == 0)
        return nullptr;
    --m_count;
    // Adding kRecords keeps the result non-negative: index 0 steps back to 49.
    m_writeIndex = (m_writeIndex + kRecords - 1) % kRecords;
    const Snapshot& record = m_records[std::size_t(m_writeIndex)];
    m_base = record.Chunks;
    // A record that was never stored has no chunks, so it gives no base to share from.
    m_baseValid = record.Size > 0;
    return &record;
}

void EditorUndoRing::reset()
{
    m_count = 0;
    m_writeIndex = 0;
    for (Snapshot& record : m_records) {
        record.Chunks.clear();
        // shrink_to_fit gives back the vector's own storage as well as its chunks.
        record.Chunks.shrink_to_fit();
        record.Size = 0;
    }
    m_base.clear();
    m_baseValid = false;
}
