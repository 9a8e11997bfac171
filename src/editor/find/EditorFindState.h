// EditorFindState: the search record shared by the find window and the active document, with
// FindHistory, the first ten distinct words searched for in this run.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

struct FindHistoryEntry {
    QString Text;
    int Length = 0; // characters of Text
};

struct EditorFindState {
    static constexpr int kHistorySize = 10;

    std::array<FindHistoryEntry, kHistorySize> FindHistory;
    int WriteIdx = 0;  // the entry the next new word takes
    int BrowseIdx = 0; // the entry last given out while the history is read
    int Count = 0;     // words stored, 0 to 10

    QString SearchText;      // 1 to 50 characters for a search to run
    int Step = 0;            // 1 for a new search, +1 for every Find Next or Find Previous
    int MatchCnt = 0;        // matches found by the last search
    int MatchCntRun = 0;     // the engine's running count during a search
    int NextStart = 0;       // buffer position where the next step starts
    bool Backwards = false;  // the step searches towards the start (Find Previous)
    bool MatchCase = false;  // false: both sides are compared in lower case
    bool WholeWord = false;  // only whole words match
    std::uint8_t Wildcard = '?'; // the character that matches any character
    int Mismatches = 0;      // characters that may differ in a match, 0 to 3
    bool Continue = false;   // a Find Next / Previous step rather than a count of all matches
    int MatchPtr = 0;        // lowest buffer position of the match found
    int MatchEndPtr = 0;     // buffer position after that match's last byte (a match may span
                             // the gap, so this is not MatchPtr + its length)
    int MatchLine = 0;       // zero-based line of MatchPtr

    // modEditor.pEditor_FindHistoryAddWord: stores a word not stored yet (compared with case).
    // Returns the new Count, 0 when the word is stored already, -1 when the history is full.
    int historyAddWord(const QString& word);
    // modEditor.pEditor_FindHistoryReset: returns Count and starts a read at the newest word.
    int historyReset();
    // modEditor.pEditor_FindHistoryPrev: the next older word; Count calls after a reset give
    // the stored words from the newest to the oldest.
    QString historyPrev();
};
