// modEditor's view: layout, the central repaint, ruler, gutter, status strip, caret and zoom.
#include "editor/modEditor.h"

#include "common/AppSettings.h"
#include "editor/syntax/EditorColorSchemes.h"
#include "editor/view/EditorZoom.h"

#include <algorithm>

namespace {

constexpr int kMinClientHeight = 50;
constexpr int kRulerMarks = 15;

const Color kRulerBack = Color::fromRgb(208, 208, 208);
const Color kRulerInk = Color::fromRgb(0, 0, 0);
const Color kRulerFarLabels = Color::fromRgb(96, 96, 96);
const Color kGutterBack = Color::fromRgb(25, 25, 30);
const Color kGutterBand = Color::fromRgb(48, 48, 80);
const Color kGutterCaretLine = Color::fromRgb(255, 255, 255);
const Color kGutterTextLine = Color::fromRgb(160, 160, 160);
const Color kGutterPastEnd = Color::fromRgb(80, 80, 80);
const Color kStatusBack = Color::fromRgb(32, 32, 96);
const Color kStatusInk = Color::fromRgb(240, 240, 240);

QString padded(int value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

} // namespace

void modEditor::pEditor_FormResize(int Width, int Height)
{
    pEditor_Init();
    if (Height < kMinClientHeight)
        return;
    m_clientWidth = Width;
    m_clientHeight = Height;
    pEditor_Layout();
    pEditor_Redraw();
    m_host.pViewScrollsUpdate(kScrollsRelaidOut);
}

// Every document shares one geometry and one zoom.
void modEditor::pEditor_Layout()
{
    bool horzBar = false;
    if (const clsEditorBox* doc = activeDocument()) {
        const ScrollValues horz = doc->pGetScrollHorzValues();
        horzBar = horz.count >= horz.inView;
    }
    m_layout = computeViewLayout(m_measure, m_clientWidth, m_clientHeight, m_zoomIdx, horzBar);
    for (std::size_t slot = 0; slot < mclsEditBox.size(); ++slot) {
        if (!mblnEditDocUsed[slot])
            continue;
        mclsEditBox[slot]->pSetFontHeight(m_layout.zoomedFontHeight);
        mclsEditBox[slot]->pSetPosAndSize(m_layout.textLeft, m_layout.textTop,
                                          m_layout.textWidth, m_layout.textHeight);
    }
}

void modEditor::pEditor_Redraw()
{
    DrawSurface* surface = m_host.surface();
    clsEditorBox* doc = active();
    if (!surface || !doc)
        return;
    surface->clear();
    drawRuler(*surface);
    EditorPainter painter(*surface, m_effects);
    painter.pSetColors(m_colors);
    doc->pDrawBackground(painter);
    if (m_effects && m_effects->rainReplacesText())
        m_effects->drawRain(*surface, m_layout.textLeft, m_layout.textTop, m_layout.textWidth,
                            m_layout.textHeight, m_layout.zoomedFontHeight, m_layout.charHeight);
    else
        doc->pDrawText(painter);
    drawCaret(*surface);
    drawGutter(*surface);
    drawStatusBar(*surface);
    m_host.refresh();
}

void modEditor::pEditor_ZoomSet(int Step, bool Init)
{
    if (Init)
        return;
    if (Step == 0)
        m_zoomIdx = 0;
    else if (Step == 1 || Step == -1)
        m_zoomIdx = std::clamp(m_zoomIdx + Step, EditorZoom::kZoomMin, EditorZoom::kZoomMax);
    pEditor_Layout();
    m_host.pSetFontHeight(m_layout.zoomedFontHeight);
    pEditor_Redraw();
    m_host.pViewScrollsUpdate(kScrollsRelaidOut);
}

QString modEditor::zoomLabel() const { return EditorZoom::label(m_zoomIdx); }

void modEditor::pEditor_ViewChanged(bool Relayout)
{
    if (Relayout)
        pEditor_Layout();
    m_host.pViewScrollsUpdate(kScrollsViewMoved);
}

void modEditor::pEditor_StatusValuesSet(int, int CaretColumn, int CaretLine, int TopLine,
                                        int LineCnt, int RowsPerPage, int CharCnt)
{
    m_status = {CaretColumn, CaretLine, TopLine, LineCnt, RowsPerPage, CharCnt};
}

ScrollValues modEditor::pEditor_GetScrollVertValues() const
{
    const clsEditorBox* doc = activeDocument();
    return doc ? doc->pGetScrollVertValues() : ScrollValues{};
}

ScrollValues modEditor::pEditor_GetScrollHorzValues() const
{
    const clsEditorBox* doc = activeDocument();
    return doc ? doc->pGetScrollHorzValues() : ScrollValues{};
}

ViewScrollBarRect modEditor::pEditor_GetScrollBarRect(bool Vertical) const
{
    return Vertical ? m_layout.verticalBar() : m_layout.horizontalBar();
}

QRect modEditor::pEditor_GetContentRect() const
{
    const clsEditorBox* doc = activeDocument();
    const ContentExtents extents = doc ? doc->pGetContentExtents() : ContentExtents{};
    return QRect(QPoint(0, 0), QPoint(extents.lineLenMax, extents.lineCnt));
}

void modEditor::pEditor_SetColors(const EditorColors& colors)
{
    m_colors = colors;
    pEditor_Redraw();
}

void modEditor::pEditor_SetColorScheme(int, int Scheme)
{
    if (!m_schemes)
        return;
    m_schemes->pEditor_SelectScheme(Scheme);
    m_colors = m_schemes->colors();
}

void modEditor::pEditor_SetCustomColorSchemeEditColors(int KeepColors)
{
    if (m_schemes) {
        if (KeepColors == 0)
            m_schemes->pEditorSyntaxColor_GetColorSchemeColors(
                m_schemes->pEditorSyntaxColor_GetSchemeIdx());
        m_colors = m_schemes->colors();
    }
    pEditor_Redraw();
}

void modEditor::pEditor_ColorSchemeMenu(int MenuIndex, int FirstCustomIndex)
{
    if (!m_schemes)
        return;
    pEditor_SetColorScheme(-1, m_schemes->schemeOfMenuEntry(MenuIndex, FirstCustomIndex));
    pEditor_Redraw();
}

void modEditor::setCaretPos(int x, int y)
{
    m_caretX = x;
    m_caretY = y;
}

void modEditor::drawRuler(DrawSurface& surface)
{
    const EditorViewLayout& v = m_layout;
    surface.fillRect(QRect(0, v.kRulerTop, v.clientWidth, v.kRulerHeight), kRulerBack);
    const SurfaceFont font{QStringLiteral("Consolas"), 10, false};
    for (int k = 1; k <= kRulerMarks; ++k) {
        const int x = v.textLeft + 4 + 10 * k * v.charWidth;
        const int labelX = k <= 9 ? x - (v.charWidth + 3) : x - 2 * v.charWidth;
        surface.text(labelX, v.kRulerTop - 1, padded(10 * k, 2), font,
                     k >= 9 ? kRulerFarLabels : kRulerInk);
    }
    for (int k = 1; k <= kRulerMarks; ++k) {
        const int x = v.textLeft + 4 + 10 * k * v.charWidth;
        surface.line(x, v.kRulerTop, x, v.kRulerTop + 9, kRulerInk);
    }
}

void modEditor::drawGutter(DrawSurface& surface)
{
    const CaretStatus status = activeDocument()->pGetLineStatus();
    const int caretLine = status.caretLine, topLine = status.viewLineStart;
    const int lineCnt = status.lineCnt, spacing = status.lineVertSpacing;
    const EditorViewLayout& v = m_layout;
    const QRect gutter(v.kGutterLeft, v.textTop, v.gutterWidth + 1, v.gutterHeight);
    surface.setClip(gutter);
    surface.fillRect(gutter, kGutterBack);
    surface.fillRect(QRect(v.kGutterLeft, (caretLine - topLine) * spacing + 3 + v.textTop,
                           v.gutterWidth + 1, spacing),
                     kGutterBand);
    const SurfaceFont font{QStringLiteral("Arial Narrow"), v.gutterFontSize, false};
    const int right = v.kGutterLeft + v.gutterWidth - v.gutterFontSize / 2;
    for (int i = 0, y = v.textTop + 3; i < status.linesInView; ++i, y += spacing) {
        const int n = topLine + i;
        const Color color = n == caretLine ? kGutterCaretLine
                            : n < lineCnt  ? kGutterTextLine
                                           : kGutterPastEnd;
        surface.text(right, y, padded(n + 1, 4), font, color, DrawSurface::Align::Right);
    }
    surface.resetClip();
}

QString modEditor::statusCaretText() const
{
    return QStringLiteral("Col:") + padded(m_status.caretColumn, 2) + QStringLiteral("  Line:") +
           padded(m_status.caretLine + 1, 3);
}

// The longest line's length stands where the strip reads "LineLenMax:".
void modEditor::drawStatusBar(DrawSurface& surface)
{
    const int w = m_layout.clientWidth, h = m_layout.clientHeight, y = h - 20;
    surface.fillRect(QRect(3, y, w - 6, 17), kStatusBack);
    const SurfaceFont font{QStringLiteral("Arial Narrow"), 12, false};
    const ContentExtents extents = activeDocument()->pGetContentExtents();
    surface.text(30, y, statusCaretText(), font, kStatusInk);
    surface.text(110, y, QStringLiteral("Zoom:") + zoomLabel(), font, kStatusInk);
    surface.text(170, y,
                 QStringLiteral("FileBytes:%1  FileLines:%2  LineLenMax:%3")
                     .arg(m_status.charCnt)
                     .arg(m_status.lineCnt)
                     .arg(extents.lineLenMax),
                 font, kStatusInk);
    surface.text(390, y, QStringLiteral("CRLF"), font, kStatusInk);
    const bool board = m_settings.BoardMode == BoardMode::bmCIRCUIT_PYTHON;
    const QString mode = board ? QStringLiteral("Mode: Circuit Py")
                               : QStringLiteral("Mode: Python");
    surface.text(460, y, mode, font, kStatusInk);
}

// The editor draws its own caret: a bar two pixels wide in the text colour, one cell high less
// the two pixels it stands below the cell's top, inside the text area only.
void modEditor::drawCaret(DrawSurface& surface)
{
    if (!m_host.caretShown())
        return;
    const EditorViewLayout& v = m_layout;
    surface.setClip(QRect(v.textLeft, v.textTop, v.textWidth, v.textHeight));
    surface.fillRect(QRect(m_caretX, m_caretY, 2, std::max(v.charHeight - 2, 1)),
                     colorAt(m_colors, EditorColorIndex::Normal));
    surface.resetClip();
}
