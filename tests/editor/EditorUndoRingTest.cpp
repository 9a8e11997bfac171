// Snapshots with shared chunks give back exactly the bytes that were stored, gap included.
#include "editor/buffer/GapBuffer.h"
#include "editor/undo/EditorUndoRing.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(EditorUndoRing, SharedChunksGiveBackEveryStoredBuffer)
{
    // A fixed seed makes every round repeat the same edits.
    std::mt19937 rng(7);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 20; ++round) {
        EditorUndoRing ring(4);
        GapBuffer b;
        b.reset();
        std::vector<std::vector<std::uint8_t>> stored;
        for (int step = 0; step < 200; ++step) {
            // op 3 leaves the buffer alone, so a snapshot may repeat the previous one's bytes.
            const int op = pick(0, 3);
            if (op == 0)
                b.insertAtGap(std::string(std::size_t(pick(1, 15)), char('a' + pick(0, 25))));
            else if (op == 1)
                b.eraseAtGap(pick(-6, 6));
            else if (op == 2)
                b.moveGapTo(pick(0, b.BfrSize));
            if (pick(0, 2) == 0) {
                // store receives the dirty range since the last snapshot along with the bytes; the
                // gap fields are filled in before commit.
                EditorUndoRing::Snapshot& record = ring.store(b.bytes(), b.DirtyFrom, b.DirtyTo);
                record.GapPtr = b.GapPtr;
                record.PstGapPtr = b.PstGapPtr;
                record.CharCnt = b.CharCnt;
                ring.commit();
                // Clearing the dirty range makes the next snapshot's range cover only later edits.
                b.clearDirty();
                stored.emplace_back(b.bytes().begin(), b.bytes().end());
                // The model mirrors the ring by keeping only the last 50 buffers.
                if (stored.size() > 50)
                    stored.erase(stored.begin());
            }
            if (pick(0, 9) == 0 && !stored.empty()) {
                const EditorUndoRing::Snapshot* record = ring.undo();
                ASSERT_NE(record, nullptr);
                ASSERT_EQ(record->bytes(), stored.back()) << "round " << round << " step " << step;
                // Restoring the buffer lets later edits and snapshots build on the undone state.
                b.restore(record->bytes(), record->GapPtr, record->PstGapPtr, record->CharCnt);
                b.clearDirty();
                stored.pop_back();
            }
        }
        // Draining the ring must give back the remaining buffers newest first, ending when undo
        // returns null.
        while (const EditorUndoRing::Snapshot* record = ring.undo()) {
            ASSERT_FALSE(stored.empty());
            ASSERT_EQ(record->bytes(), stored.back());
            stored.pop_back();
        }
        EXPECT_TRUE(stored.empty());
    }
}

} // namespace
