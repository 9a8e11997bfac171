// The find history: distinct words, the first ten kept, read back newest first.
#include "editor/find/EditorFindState.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Resets the read position and then calls historyPrev once for each stored word. The tests rely on
// historyReset returning the number of stored words and historyPrev yielding them newest first.
QStringList readBack(EditorFindState& state)
{
    QStringList words;
    const int count = state.historyReset();
    for (int i = 0; i < count; ++i)
        words << state.historyPrev();
    return words;
}

} // namespace

TEST(FindHistory, WordsReadBackNewestFirst)
{
    EditorFindState state;
    EXPECT_EQ(state.historyReset(), 0);
    // Adding a new word returns the history's size after the add.
    EXPECT_EQ(state.historyAddWord("a"), 1);
    EXPECT_EQ(state.historyAddWord("b"), 2);
    EXPECT_EQ(state.historyAddWord("c"), 3);
    EXPECT_EQ(readBack(state), QStringList({"c", "b", "a"}));
    // The entry at index 2 stores the length of its word, and every word here is one character
    // long.
    EXPECT_EQ(state.FindHistory[2].Length, 1);
}

TEST(FindHistory, DuplicatesAreComparedWithCase)
{
    EditorFindState state;
    EXPECT_EQ(state.historyAddWord("print"), 1);
    // An exact repeat is refused with 0 and does not grow the history.
    EXPECT_EQ(state.historyAddWord("print"), 0);
    EXPECT_EQ(state.historyAddWord("Print"), 2);
    EXPECT_EQ(readBack(state), QStringList({"Print", "print"}));
}

TEST(FindHistory, TheFirstTenWordsAreKept)
{
    EditorFindState state;
    QStringList expected;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(state.historyAddWord(QString("w%1").arg(i)), i + 1);
        expected.prepend(QString("w%1").arg(i));
    }
    // After the tenth word the write index is back at 0.
    EXPECT_EQ(state.WriteIdx, 0);
    // A full history refuses every word with -1. "w3" is already stored, yet it gets -1 rather
    // than the duplicate's 0, so the full check wins over the duplicate check.
    EXPECT_EQ(state.historyAddWord("eleventh"), -1);
    EXPECT_EQ(state.historyAddWord("w3"), -1);
    EXPECT_EQ(readBack(state), expected);
    // A second readBack gives the same list, because historyReset puts reading back at the newest
    // word.
    EXPECT_EQ(readBack(state), expected); // reading again starts again at the newest
}
