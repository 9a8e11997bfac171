// One colouring pass of Python text over a stretch of a gap buffer, shared by the whole-text
// colouring and the edit-by-edit colouring.
#pragma once

#include "editor/syntax/SyntaxTables.h"

#include <cstdint>
#include <map>

// A read-only view of an editor's gap buffer: `size` positions, text bytes everywhere except in
// the gap [gapStart, gapEnd), which holds 0. Any other 0 byte is skipped too; gap bounds only
// let a scan jump over the gap instead of stepping through it. gapStart == gapEnd means
// "gap unknown".
struct GapText {
    const std::uint8_t* bytes = nullptr;
    int size = 0;     // BfrSize
    int gapStart = 0; // GapPtr
    int gapEnd = 0;   // PstGapPtr
};

// What a pass learns about the lines it walks. Lengths count text bytes, CR excluded; a line
// ends at a CR, and the text's last line also at the end of the text.
struct LineTally {
    int lineEnds = 0; // CRs passed
    int longest = 0;
    int current = 0;  // length of the line not yet ended
    // When set, every line length the pass completes is added (weight +1) or taken out (-1).
    std::map<int, int>* lengthCounts = nullptr;
    int weight = 1;

    void endLine();
};

class SyntaxColorizer {
public:
    explicit SyntaxColorizer(const SyntaxTables& tables) : m_tables(tables) {}

    // Writes the codes of positions [from, to) into color[from .. to - 1] (0 where no code,
    // the gap included) and tallies the lines. `from` must be a line start and `to` a line end
    // (just after a CR, or text.size): no token crosses a line end, so the codes of a line
    // depend on that line alone. The text's last line is tallied only when `withLastLine`.
    // `color` may be null to tally only.
    void pass(const GapText& text, int from, int to, bool withLastLine, std::uint8_t* color,
              LineTally& tally) const;

private:
    const SyntaxTables& m_tables;
};
