// Draws a document into the view's surface: the background with its 80-column guide, the caret
// line's band, and the visible text in runs of one colour, the selection in its own colours.
#pragma once

#include "editor/EditorBox.h"
#include "editor/syntax/EditorColors.h"
#include "editor/view/DrawSurface.h"
#include "editor/view/EditorEffects.h"

#include <string>

class EditorPainter final : public EditorDrawing {
public:
    // The column of the guide line, counted from the text margin.
    static constexpr int kGuideColumn = 80;

    // effects, when given, may move the runs and turn the token colours of each pass.
    explicit EditorPainter(DrawSurface& surface, EditorEffects* effects = nullptr)
        : m_surface(surface), m_effects(effects)
    {
    }

    // pSetColors: the scheme's eleven colours, and the band and guide colour derived from the
    // background: a dark one lightened by 70 %, a light one darkened by 10 %.
    void pSetColors(const EditorColors& colors);
    const EditorColors& colors() const { return m_colors; }
    Color currentLineColor() const { return m_currentLine; }

    // The part of the view being painted; text outside it is not drawn at all. Empty: all.
    void setPaintArea(const QRect& area) { m_area = area; }

    void drawBackground(const clsEditorBox& box) override;
    void drawText(const clsEditorBox& box) override;

    // The colour of a colour code: the token colours for 1 to 8 (turned while Color Shifting
    // runs), white for 0, black above 8.
    Color codeColor(int code) const;

private:
    struct Run {
        std::string bytes;
        int x = 0;
    };
    void flush(Run& run, int y, Color color, const SurfaceFont& font, int charWidth);
    void drawVisiblePart(const std::string& bytes, QPoint at, Color color, const SurfaceFont& font,
                         int charWidth);
    bool cellSeen(int x, int charWidth) const { return x + charWidth > m_left && x < m_right; }
    void drawSelected(std::uint8_t byte, int x, int y, const SurfaceFont& font,
                      const EditorBoxFields& f);
    Color colorAtOrAfter(const GapBuffer& bfr, int ptr) const;
    void startEffectPass(const EditorBoxFields& f);
    QPoint runPlace(int x, int y, int length);
    Color colorBefore(const GapBuffer& bfr, int ptr) const;
    bool rowWanted(int y) const
    {
        return m_area.isEmpty() || (y + m_rowHeight > m_area.top() && y <= m_area.bottom());
    }

    DrawSurface& m_surface;
    EditorEffects* m_effects = nullptr;
    bool m_placedRuns = false; // this pass asks the effects where each run goes
    int m_runIndex = 0;        // runs drawn so far in this pass
    EditorColors m_colors = BuiltInSchemes::kColors[0];
    EditorColors m_textColors = BuiltInSchemes::kColors[0]; // the token colours drawn
    Color m_currentLine;
    QRect m_area;
    int m_rowHeight = 0; // the line spacing of the document being drawn
    int m_left = 0;      // the document's area across, from m_left to just before m_right
    int m_right = 0;
};
