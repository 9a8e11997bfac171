// Loading, colouring and run-building of the read-only viewer.
#include "controls/TextViewerModel.h"

#include "editor/buffer/BufferText.h"
#include "editor/syntax/modEditorSyntaxColor.h"
#include "platform/ByteText.h"
#include "platform/FileGate.h"

#include <algorithm>

namespace {

constexpr Color CodeColors[9] = {
    Color::fromRgb(255, 255, 255), Color::fromRgb(156, 220, 254), Color::fromRgb(197, 134, 192),
    Color::fromRgb(220, 220, 170), Color::fromRgb(96, 139, 77),   Color::fromRgb(206, 145, 120),
    Color::fromRgb(212, 212, 212), Color::fromRgb(255, 215, 0),   Color::fromRgb(181, 206, 168),
};

} // namespace

Color TextViewerModel::colorOfCode(int code)
{
    return code >= 0 && code <= 8 ? CodeColors[code] : Color(0);
}

int TextViewerModel::load(std::string bytes)
{
    // BfrTextClean works on the bytes in place and returns how many of them remain usable; only
    // that prefix is expanded below, and counts feeds the line count and line-end kind.
    BufferText::CleanCounts counts{};
    const int cleaned = BufferText::BfrTextClean(bytes, int(bytes.size()), counts);
    m_length = 0;
    m_lineCount = 0;
    m_editCount = 0;
    // A colour count of -1 never equals an edit count of 0, so the next runs() colours the new
    // text before building runs.
    m_colorCount = -1;
    // When counts[2] is 0, neither branch runs and the line-end kind from an earlier load stays.
    if (counts[2] > 0 && counts[1] == 0)
        m_lineEndKind = 1;
    else if (counts[2] > 0)
        m_lineEndKind = 0;
    // Tab width 0: the expansion leaves every TAB out, as the viewer always has.
    const std::string text = BufferText::BfrTabExpand(std::string_view(bytes).substr(0, size_t(cleaned)), 0);
    m_text.assign(text.begin(), text.end());
    // Two zero bytes close the buffer; runs() skips zero bytes, so they are never drawn, and
    // m_length leaves them out.
    m_text.push_back(0); // the gap
    m_text.push_back(0);
    m_length = int(text.size());
    m_lineCount = counts[1];
    return m_length;
}

int TextViewerModel::pFileOpen(const QString& FilePathWithName)
{
    // If the read fails or yields no bytes, load is never called and the text and counts from
    // before stay.
    std::vector<std::uint8_t> bytes;
    // An empty file fails like a missing one: there is nothing to show.
    if (!FileGate::readFileStart(FilePathWithName, bytes, PreviewLimit).ok() || bytes.empty())
        return -1;
    return load(std::string(bytes.begin(), bytes.end()));
}

std::optional<int> TextViewerModel::pFileOpenSample(const QString& Code)
{
    if (Code.isEmpty())
        return std::nullopt;
    return load(toSingleBytes(Code));
}

void TextViewerModel::setMetrics(int charWidth, int lineHeight, int width, int height)
{
    m_charWidth = std::max(2, charWidth);
    m_lineHeight = std::max(4, lineHeight);
    // Example: height 200 and line height 14 give (197 / 14) + 1 = 15 rows; width 300 and char
    // width 7 give 42 - 1 = 41 columns.
    m_visibleRows = std::max(1, (height - 3) / m_lineHeight + 1);
    m_visibleColumns = std::max(1, width / m_charWidth - 1);
}

std::vector<TextViewerRun> TextViewerModel::runs()
{
    // Colouring runs only when the counters differ, for instance after a load; otherwise the
    // stored colour codes are reused.
    if (m_colorCount != m_editCount) {
        m_syntax.pEditorSyntaxColor_ResultsReset();
        m_syntax.pEditorSyntaxColor_Colorize(m_text, int(m_text.size()), m_length, m_colors);
        int longest = 0;
        m_syntax.pEditorSyntaxColor_GetResults(m_lineCount, longest);
        m_colorCount = m_editCount;
    }
    std::vector<TextViewerRun> result;
    int line = 0, column = 0;
    TextViewerRun run;
    // Closes the current run in the colour of code and moves the column past its characters; an
    // empty run is only cleared, so it adds nothing.
    const auto flush = [&](int code) {
        if (!run.text.empty()) {
            run.color = colorOfCode(code);
            column += int(run.text.size());
            result.push_back(run);
        }
        run.text.clear();
    };
    // Building stops once the visible row count is reached; columns are not cut at the visible
    // width.
    for (size_t i = 0; i < m_text.size() && line < m_visibleRows; ++i) {
        const std::uint8_t byte = m_text[i];
        if (byte == 0)
            continue;
        // A carriage return ends the line: the open run is closed in colour 0 and the next run
        // starts at column 0 of the next line.
        if (byte == '\r') {
            flush(0);
            ++line;
            column = 0;
            continue;
        }
        // The position is fixed when the first character enters a run.
        if (run.text.empty()) {
            run.x = LeftMargin + column * m_charWidth;
            run.y = TopMargin + line * m_lineHeight;
        }
        if (int(run.text.size()) < MaxRun)
            run.text.push_back(char(byte));
        // A nonzero colour code on a byte closes the run after that byte, so the earlier bytes
        // with code 0 take that colour too: "abc" with codes 0, 0, 3 becomes a single run coloured
        // by code 3.
        const int code = i < m_colors.size() ? m_colors[i] : 0;
        if (code != 0)
            flush(code);
    }
    // Closes a last line that has no carriage return.
    flush(0);
    return result;
}
