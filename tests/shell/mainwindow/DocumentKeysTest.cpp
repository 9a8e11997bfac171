// The keys of the open documents follow the document table's tab tasks: a key stays while its
// slot holds the same document, renamed or not, and is new for every other document.
#include "shell/mainwindow/DocumentKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentKeysTest, AKeyStaysOnlyWhileItsSlotHoldsTheSameDocument)
{
    const struct {
        const char* name;
        TabTask task;
        bool freshDocument;
        bool sameDocument; // whether slot 1 still holds the document of before
    } cases[] = {
        {"saved under another name", TabTask::Text, false, true},
        {"empty document replaced by an opened one", TabTask::Text, true, false},
        {"closed", TabTask::Remove, false, false},
        {"new document in the slot", TabTask::Add, true, false},
        {"new document behind", TabTask::AddBehind, true, false},
        {"tab raised", TabTask::Raise, false, true},
        {"save mark", TabTask::SaveMark, false, true},
        {"tab moved", TabTask::MoveLeft, false, true},
    };
    DocumentKeys keys;
    keys.noteTabTask(TabTask::Add, 0, true);
    keys.noteTabTask(TabTask::Add, 1, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DocumentKey before = keys.key(1);
        const DocumentKey neighbour = keys.key(0);
        keys.noteTabTask(c.task, 1, c.freshDocument);
        EXPECT_EQ(keys.key(1) == before, c.sameDocument);
        EXPECT_EQ(keys.key(1).slot, 1);
        EXPECT_EQ(keys.key(0), neighbour);
    }
}

TEST(DocumentKeysTest, AClosedSlotFilledAgainNeverGetsAnEarlierKeyBack)
{
    DocumentKeys keys;
    keys.noteTabTask(TabTask::Add, 3, true);
    const DocumentKey first = keys.key(3);
    keys.noteTabTask(TabTask::Remove, 3, false);
    keys.noteTabTask(TabTask::Add, 3, true);
    EXPECT_FALSE(keys.key(3) == first);
    EXPECT_EQ(keys.key(-1).slot, -1);
    EXPECT_EQ(keys.key(9).serial, 0u);
}

} // namespace
