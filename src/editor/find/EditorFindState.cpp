// The find history: ten distinct words at most, read back newest first.
#include "editor/find/EditorFindState.h"

int EditorFindState::historyAddWord(const QString& word)
{
    // The full check comes first, so once ten words are stored even a duplicate gives -1.
    if (Count >= kHistorySize)
        return -1;
    for (int i = 0; i < Count; ++i) {
        if (FindHistory[i].Text == word)
            return 0;
    }
    FindHistory[WriteIdx] = {word, int(word.size())};
    ++Count;
    WriteIdx = (WriteIdx + 1) % kHistorySize;
    return Count;
}

int EditorFindState::historyReset()
{
    if (Count >= 1)
        BrowseIdx = WriteIdx;
    return Count;
}

QString EditorFindState::historyPrev()
{
    // The double modulo keeps the index in 0..9: from 0 it goes to 9, because C++'s % gives -1
    // there.
    BrowseIdx = ((BrowseIdx - 1) % kHistorySize + kHistorySize) % kHistorySize;
    return FindHistory[BrowseIdx].Text;
}
