// Drawing of one document: background, guide, band, coloured runs and the selection.
#include "editor/view/EditorPainter.h"

#include "common/modColorConversions.h"
#include "platform/ByteText.h"

namespace {

constexpr std::uint8_t kCr = 13;
constexpr int kBelowArea = 3; // the background reaches 3 pixels below the area's height

// Everything of a document is drawn inside its own area, so text scrolled sideways and a band
// of a caret line out of view never paint over the gutter, ruler or status strip.
QRect areaOf(const EditorBoxFields& f)
{
    return QRect(f.Left, f.Top, f.Width, f.Height + kBelowArea);
}

} // namespace

void EditorPainter::pSetColors(const EditorColors& colors)
{
    m_colors = colors;
    m_textColors = colors;
    const Color background = colorAt(colors, EditorColorIndex::Background);
    int hue = 0, sat = 0, value = 0;
    modColorConversions::pColorToHSV(background, hue, sat, value, false);
    m_currentLine = modColorConversions::pColorAdjust(background, value < 128 ? 70 : -10, 0);
}

Color EditorPainter::codeColor(int code) const
{
    if (code == 0)
        return Color::fromRgb(255, 255, 255);
    if (code >= toByte(ColorCode::Selected))
        return Color::fromRgb(0, 0, 0);
    return colorOfCode(m_textColors, ColorCode(code));
}

void EditorPainter::drawBackground(const clsEditorBox& box)
{
    const EditorBoxFields& f = box.fields();
    m_surface.setClip(areaOf(f));
    m_surface.fillRect(areaOf(f), colorAt(m_colors, EditorColorIndex::Background));
    const int x = f.Left + f.TextMarginX + kGuideColumn * f.CharWidth;
    m_surface.line(x, f.Top, x, f.Top + f.Height + kBelowArea, m_currentLine);
    m_surface.resetClip();
}

Color EditorPainter::colorAtOrAfter(const GapBuffer& bfr, int ptr) const
{
    for (int p = ptr; p < bfr.BfrSize; ++p) {
        if (bfr.TextBfr[std::size_t(p)] != 0 && bfr.Color[std::size_t(p)] != 0)
            return codeColor(bfr.Color[std::size_t(p)]);
    }
    return codeColor(0);
}

// The screen effects' share of a pass: the text area for the sprites' bounds, and the token
// colours turned once.
void EditorPainter::startEffectPass(const EditorBoxFields& f)
{
    m_runIndex = 0;
    m_placedRuns = m_effects && m_effects->positionsRuns();
    if (m_placedRuns)
        m_effects->pEditor_EffectSetArea(f.Left + f.TextMarginX, f.Top + f.TextMarginY, f.Width,
                                         f.Height);
    m_textColors = m_colors;
    if (m_effects && m_effects->colorShift())
        m_effects->pEditor_ColorShiftStep(m_colors, m_textColors);
}

// Where a run of `length` characters at (x, y) is drawn: at its cell, or where the running
// effect puts it.
QPoint EditorPainter::runPlace(int x, int y, int length)
{
    if (!m_placedRuns)
        return QPoint(x, y);
    int placedX = x, placedY = y;
    m_effects->pEditor_EffectCharPos(x, y, placedX, placedY, length, m_runIndex++);
    return QPoint(placedX, placedY);
}

// The colour of the last token that ends before ptr: the colour a run cut by a line end keeps.
Color EditorPainter::colorBefore(const GapBuffer& bfr, int ptr) const
{
    for (int p = ptr - 1; p >= 0; --p) {
        if (bfr.TextBfr[std::size_t(p)] != 0 && bfr.Color[std::size_t(p)] != 0)
            return codeColor(bfr.Color[std::size_t(p)]);
    }
    return codeColor(toByte(ColorCode::Norm));
}

// A run that an effect places is not at its row, so the rows being painted do not pick it: every
// placed run is drawn, and the clip keeps what falls outside the painted part.
void EditorPainter::flush(Run& run, int y, Color color, const SurfaceFont& font, int charWidth)
{
    if (!run.bytes.empty() && (m_placedRuns || rowWanted(y))) {
        const QPoint at = runPlace(run.x, y, int(run.bytes.size()));
        drawVisiblePart(run.bytes, at, color, font, charWidth);
    }
    run.x += charWidth * int(run.bytes.size());
    run.bytes.clear();
}

// Only the characters of a run whose cells reach into the area go to the surface, with one more
// on each side for glyphs that overhang their cells. A line of millions of characters would
// otherwise be laid out whole in every paint, and a text layout wraps a line that wide onto the
// empty rows below it.
void EditorPainter::drawVisiblePart(const std::string& bytes, QPoint at, Color color,
                                    const SurfaceFont& font, int charWidth)
{
    const int count = int(bytes.size());
    int first = 0;
    int end = count;
    if (charWidth > 0) {
        if (at.x() < m_left)
            first = std::min(count, (m_left - at.x()) / charWidth - 1);
        end = at.x() < m_right ? std::min(count, (m_right - at.x()) / charWidth + 2) : 0;
        first = std::max(first, 0);
    }
    if (first >= end)
        return;
    const std::string_view seen =
        std::string_view(bytes).substr(std::size_t(first), std::size_t(end - first));
    m_surface.text(at.x() + first * charWidth, at.y(), fromSingleBytes(seen), font, color);
}

// A selected character is a run of its own, drawn on its own background wherever it goes.
void EditorPainter::drawSelected(std::uint8_t byte, int x, int y, const SurfaceFont& font,
                                 const EditorBoxFields& f)
{
    if (!m_placedRuns && !rowWanted(y))
        return;
    const QPoint at = runPlace(x, y, 1);
    if (!cellSeen(at.x(), f.CharWidth))
        return;
    m_surface.fillRect(QRect(at.x(), at.y(), f.CharWidth, f.LineVertSpacing),
                       colorAt(m_colors, EditorColorIndex::SelectedBack));
    m_surface.text(at.x(), at.y(), fromSingleBytes(std::string(1, char(byte))), font,
                   colorAt(m_colors, EditorColorIndex::Selected));
}

// The walk colours a run by the code on its last byte (the colouriser marks a token's end), so
// one text call draws a whole token; selected bytes are drawn one by one on their background.
// A run cut by a line end or by the text's end keeps the colour of the run before it; one cut by
// the selection takes the colour of the token it belongs to. The walk starts at the first visible
// line, so its cost does not grow with the lines above the view.
void EditorPainter::drawText(const clsEditorBox& box)
{
    const EditorBoxFields& f = box.fields();
    const GapBuffer& bfr = box.buffer();
    startEffectPass(f);
    m_surface.setClip(areaOf(f));
    m_left = f.Left;
    m_right = f.Left + f.Width;
    const int bandY = (f.CaretPosLine - f.ViewLineStart) * f.LineVertSpacing + f.Top +
                      f.TextMarginY;
    m_surface.fillRect(QRect(f.Left, bandY, f.Width, f.LineVertSpacing), m_currentLine);

    const SurfaceFont font{f.FontName, f.FontHeight, false};
    const int originX = f.Left + f.TextMarginX - f.ViewColStart * f.CharWidth;
    const int lastLine = f.ViewLineStart + std::min(f.TextLineCnt, f.LinesInView);
    m_rowHeight = f.LineVertSpacing;
    int line = 0;
    const int start = box.lineStartPtr(f.ViewLineStart, line);
    Color last = colorBefore(bfr, start);
    Run run{{}, originX};
    for (int p = start; p < bfr.BfrSize && line <= lastLine; ++p) {
        const std::uint8_t byte = bfr.TextBfr[std::size_t(p)];
        if (byte == 0)
            continue;
        const bool visible = line >= f.ViewLineStart;
        const int y = f.Top + f.TextMarginY + (line - f.ViewLineStart) * f.LineVertSpacing;
        if (byte == kCr) {
            if (visible)
                flush(run, y, last, font, f.CharWidth);
            run.x = originX;
            ++line;
            continue;
        }
        if (!visible)
            continue;
        if (p >= f.SlctStartPtr && p < f.SlctEndPtr) {
            if (!run.bytes.empty()) {
                last = colorAtOrAfter(bfr, p);
                flush(run, y, last, font, f.CharWidth);
            }
            drawSelected(byte, run.x, y, font, f);
            run.x += f.CharWidth;
            continue;
        }
        run.bytes.push_back(char(byte));
        const int code = bfr.Color[std::size_t(p)];
        if (code != 0) {
            last = codeColor(code);
            flush(run, y, last, font, f.CharWidth);
        }
    }
    if (line <= lastLine && line >= f.ViewLineStart) {
        const int y = f.Top + f.TextMarginY + (line - f.ViewLineStart) * f.LineVertSpacing;
        flush(run, y, last, font, f.CharWidth);
    }
    m_surface.resetClip();
}
