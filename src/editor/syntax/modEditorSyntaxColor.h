// modEditorSyntaxColor: Python colouring of a whole gap buffer, its word tables and the dump of
// text and colour buffers for the diagnostics window. One object, owned by the editor engine.
//
// Owners that colour the whole text before drawing (the read-only viewer) call, in order:
// pEditorSyntaxColor_ResultsReset(); when their edit count changed, pEditorSyntaxColor_Colorize()
// and pEditorSyntaxColor_GetResults(). The editor's documents colour edit by edit instead, with a
// SyntaxColorTracker each, which gives the same codes and results.
#pragma once

#include "editor/syntax/SyntaxTables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class modEditorSyntaxColor {
public:
    modEditorSyntaxColor() { pEditorSyntaxColor_Init(); }

    // Sets the number of built-in colour schemes and (re)builds the tables.
    void pEditorSyntaxColor_Init();
    void pEditorSyntaxColor_TablesBuild();
    // Kind 0 is the keyword table, 1 the function table; other kinds do nothing.
    void pEditorSyntaxColor_TableFromList(std::string_view list, int kind);
    int pEditorSyntaxColor_TableAddWord(std::string_view word, int kind);
    int pEditorSyntaxColor_TableLookup(std::string_view word, int kind) const;

    void pEditorSyntaxColor_ResultsReset();
    // Rewrites Color (resized to BfrSize, all 0, then the codes) from the gap buffer TextBfr and
    // stores the line count and longest line. BfrSize 0 does nothing; CharCnt 0 gives 1 line.
    void pEditorSyntaxColor_Colorize(const std::vector<std::uint8_t>& TextBfr, int BfrSize,
                                     int CharCnt, std::vector<std::uint8_t>& Color);
    void pEditorSyntaxColor_GetResults(int& Lines, int& LongestLine) const;

    // Two lines per text line: the text (CR "R", LF "L", 0 "_") and the codes (0 ".").
    std::string SyntaxColorDiag(const std::vector<std::uint8_t>& TextBfr,
                                const std::vector<std::uint8_t>& Color, int Size) const;

    int builtInSchemeCount() const { return m_builtInSchemeCnt; }
    const SyntaxTables& tables() const { return m_tables; }

private:
    SyntaxWordTable* tableOfKind(int kind);

    SyntaxTables m_tables;
    int m_builtInSchemeCnt = 0;
    int m_resultLines = 0;
    int m_resultLongestLine = 0;
};

// The dump of SyntaxColorDiag; it needs no word tables, so a document can make it on its own.
std::string syntaxColorDiagText(const std::vector<std::uint8_t>& TextBfr,
                                const std::vector<std::uint8_t>& Color, int Size);
