// Keeps one document's colour codes, line count and longest line up to date edit by edit, always
// equal to what a whole-text colouring would give.
//
// How clsEditorBox uses it:
//   - after loading, a block insertion, an undo step, or any change it does not describe:
//         tracker.colorizeAll(view, Color);
//   - around every insertion or deletion, with positions in buffer terms:
//         tracker.beforeEdit(view, from, to);   // [from, to): the bytes about to go (from == to
//                                               // for a pure insertion at from)
//         ... change TextBfr, and Color in lock-step ...
//         tracker.afterEdit(view, Color, from, to); // [from, to): the bytes just written (from
//                                                   // == to after a pure deletion, at the gap)
//   - then TextLineCnt := lineCount(), TextColMax := longestLine().
// "Lock-step" means that every move, growth, insertion and deletion of TextBfr bytes is mirrored
// in Color: a moved byte takes its code along, new and vacated positions get 0. Only the lines
// that an edit touches are recoloured, because a token never crosses a line end. A Color whose
// size differs from BfrSize, or an afterEdit without its beforeEdit, falls back to colorizeAll.
#pragma once

#include "editor/syntax/SyntaxColorizer.h"
#include "editor/syntax/SyntaxTables.h"

#include <cstdint>
#include <map>
#include <vector>

class SyntaxColorTracker {
public:
    SyntaxColorTracker() = default;
    explicit SyntaxColorTracker(SyntaxTables tables) : m_tables(std::move(tables)) {}
    SyntaxColorTracker(const SyntaxColorTracker&) = delete;
    SyntaxColorTracker& operator=(const SyntaxColorTracker&) = delete;

    void colorizeAll(const GapText& text, std::vector<std::uint8_t>& color);
    void beforeEdit(const GapText& text, int from, int to);
    void afterEdit(const GapText& text, std::vector<std::uint8_t>& color, int from, int to);

    int lineCount() const { return m_lineEnds + 1; }
    int longestLine() const;

private:
    // The whole lines around [from, to): from the start of the line holding `from` to the end of
    // the line holding `to` (its CR included); `lastLine` when that reaches the end of the text.
    struct Region {
        int start = 0;
        int end = 0;
        bool lastLine = false;
    };
    static Region regionAround(const GapText& text, int from, int to);

    SyntaxTables m_tables = SyntaxTables::standard();
    SyntaxColorizer m_colorizer{m_tables};
    std::map<int, int> m_lengthCounts; // line length -> number of lines of that length
    int m_lineEnds = 0;                // CRs in the text
    int m_lineEndsTakenOut = 0;        // CRs of the region that beforeEdit took out
    bool m_editOpen = false;           // beforeEdit called, afterEdit not yet
    bool m_valid = false;              // colorizeAll has run
};
