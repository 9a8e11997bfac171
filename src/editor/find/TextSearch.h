// The search engine of pFind over an editor's gap buffer: match case, whole word, a wildcard
// character, up to three mismatching characters, forwards and backwards with wrap-around.
//
// How clsEditorBox::pFind uses it (State is modEditor's EditorFindState):
//     TextSearch::prepareFind(State, FindNext, FindPrevious);
//     const int r = FindStep();   // which calls TextSearch::search(TextBfr.data(), BfrSize,
//                                 // State) and, when it returns 1 or more: MatchLine :=
//                                 // BfrLineOfPtr(MatchPtr), the selection [MatchPtr,
//                                 // MatchEndPtr) made forwards, SlctLen := -length, CaretPtr :=
//                                 // MatchEndPtr, the scroll to the match and the repaint
//     modEditor.pEditor_FindStatus(TextSearch::concludeFind(State, r));
#pragma once

#include "editor/find/EditorFindState.h"

#include <QString>

#include <cstdint>

namespace TextSearch {

constexpr int kSearchTextMax = 50;

// pFind's first step: a new search (both false), Find Next, or Find Previous (FindNext wins).
void prepareFind(EditorFindState& State, bool FindNext, bool FindPrevious);

// BfrTextSearch: -1 when the search cannot run (empty search text, longer than 50 characters or
// than the buffer, NextStart outside it), else the number of matches: all of them in one pass
// around the buffer from NextStart, or 1 at the first one for a Continue step. Sets MatchCntRun,
// MatchCnt, and MatchPtr and MatchEndPtr of the first match found.
//
// Gap bytes (0) are passed over, so a match may span the gap; a match never spans the wrap from
// the end of the buffer to its start; after a failed partial match the scan resumes one
// character after that partial match began, so "ab" is found in "aab"; matches do not overlap.
// The neighbours of a whole-word test are the nearest text bytes, wherever the gap lies.
int BfrTextSearch(const std::uint8_t* Bfr, int Size, EditorFindState& State);

// BfrTextSearch for a new search or a step. A step goes on from the match the last run selected:
// from just after it forwards, from just before it backwards, so Find Previous right after Find
// Next goes to the match before, and the other way round. On a match NextStart is left where
// the next step the same way starts; a start past either end of the buffer wraps round.
int search(const std::uint8_t* Bfr, int Size, EditorFindState& State);

// pFind's last steps: records the search text in the history after the first Find Next or
// Find Previous that found something, and returns the status text for the find window.
QString concludeFind(EditorFindState& State, int result);

} // namespace TextSearch
