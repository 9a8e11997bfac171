// The read-only viewer without its window: the text cleaned and coloured as the editor does it,
// the view's metrics, and the runs of text to draw from the first line and first column.
#pragma once

#include "platform/Color.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class modEditorSyntaxColor;

// One call of the text drawing: characters of one colour at a place in the view.
struct TextViewerRun {
    int x = 0;
    int y = 0;
    Color color;
    std::string text;
};

class TextViewerModel {
public:
    // A preview reads at most this much of a file: only the first lines are shown, so a large
    // or binary file never stalls the window that previews it.
    static constexpr int PreviewLimit = 256 * 1024;
    static constexpr int MaxRun = 128;
    static constexpr int LeftMargin = 4, TopMargin = 2;

    explicit TextViewerModel(modEditorSyntaxColor& syntax) : m_syntax(syntax) {}

    // Loads bytes as the editor cleans them (TABs dropped); the length loaded, 0 when nothing
    // was left.
    int load(std::string bytes);
    // Reads the start of a file (at most PreviewLimit bytes) through the program's byte-file
    // reader; -1 (and the text shown before stays) for an empty or unreadable file, else the
    // length loaded.
    int pFileOpen(const QString& FilePathWithName);
    // Loads a text; nothing for an empty one.
    std::optional<int> pFileOpenSample(const QString& Code);

    // The view: character width and line height (at least 2 and 4), and the control's size.
    void setMetrics(int charWidth, int lineHeight, int width, int height);
    int visibleRows() const { return m_visibleRows; }
    int visibleColumns() const { return m_visibleColumns; }
    int marginX() const { return LeftMargin + 80 * m_charWidth; }

    // The runs of the first visible lines, colouring the text first when it changed.
    std::vector<TextViewerRun> runs();
    static Color colorOfCode(int code);

    int lineEndKind() const { return m_lineEndKind; }
    int lineCount() const { return m_lineCount; }
    int length() const { return m_length; }

private:
    modEditorSyntaxColor& m_syntax;
    std::vector<std::uint8_t> m_text{std::vector<std::uint8_t>(20, 0)};
    std::vector<std::uint8_t> m_colors;
    int m_length = 0;
    int m_editCount = 0;
    int m_colorCount = -1;
    int m_lineCount = 0;
    int m_lineEndKind = 0;
    int m_charWidth = 7;
    int m_lineHeight = 14;
    int m_visibleRows = 1;
    int m_visibleColumns = 1;
};
