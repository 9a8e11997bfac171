// Draws a document into the view's surface: the background with its 80-column guide, the caret
// line's band, and the visible text in runs of one colour, the selection in its own colours.
#pragma once

#include "editor/EditorBox.h"
#include "editor/syntax/EditorColors.h"
#include "editor/view/DrawSurface.h"

#include <string>

class EditorPainter final : public EditorDrawing {
public:
    // The column of the guide line, counted from the text margin.
    static constexpr int kGuideColumn = 80;

    explicit EditorPainter(DrawSurface& surface) : m_surface(surface) {}

    // pSetColors: the scheme's eleven colours, and the band and guide colour derived from the
    // background: a dark one lightened by 70 %, a light one darkened by 10 %.
    void pSetColors(const EditorColors& colors);
    const EditorColors& colors() const { return m_colors; }
    Color currentLineColor() const { return m_currentLine; }

    void drawBackground(const clsEditorBox& box) override;
    void drawText(const clsEditorBox& box) override;

    // The colour of a colour code: the token colours for 1 to 8, white for 0, black above 8.
    Color codeColor(int code) const;

private:
    struct Run {
        std::string bytes;
        int x = 0;
    };
    void flush(Run& run, int y, Color color, const SurfaceFont& font, int charWidth);
    void drawSelected(std::uint8_t byte, int x, int y, const SurfaceFont& font,
                      const EditorBoxFields& f);
    Color colorAtOrAfter(const GapBuffer& bfr, int ptr) const;

    DrawSurface& m_surface;
    EditorColors m_colors = BuiltInSchemes::kColors[0];
    Color m_currentLine;
};
