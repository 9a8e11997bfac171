// modEditor's view: layout, the central repaint, ruler, gutter, status strip, caret and zoom.
#include "editor/modEditor.h"

#include "common/AppSettings.h"
#include "common/StatusStripLayout.h"
#include "common/TextMeasure.h"
#include "editor/syntax/EditorColorSchemes.h"
#include "editor/view/EditorZoom.h"

#include <algorithm>

namespace {

constexpr int kMinClientHeight = 50;
constexpr int kRulerMarks = 15;
constexpr int kStatusFontHeight = 12;
constexpr int kStatusButtonsWidth = 94; // the main window's icon row over the strip's right end
constexpr int kStatusGap = 10;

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
    pEditor_Refresh();
    m_host.pViewScrollsUpdate(kScrollsRelaidOut);
}

// Every document shares one geometry and one zoom.
void modEditor::pEditor_Layout()
{
    bool horzBar = false;
    int lineCnt = 0;
    if (const clsEditorBox* doc = activeDocument()) {
        const ScrollValues horz = doc->pGetScrollHorzValues();
        horzBar = horz.count >= horz.inView;
        lineCnt = doc->fields().TextLineCnt;
    }
    m_layout = computeViewLayout(m_measure, m_clientWidth, m_clientHeight, m_zoomIdx, horzBar,
                                 lineCnt);
    for (std::size_t slot = 0; slot < mclsEditBox.size(); ++slot) {
        if (!mblnEditDocUsed[slot])
            continue;
        mclsEditBox[slot]->pSetFontHeight(m_layout.zoomedFontHeight);
        mclsEditBox[slot]->pSetPosAndSize(m_layout.textLeft, m_layout.textTop,
                                          m_layout.textWidth, m_layout.textHeight);
    }
    // A new cell or area moves the caret's pixels: the caret drawn is the active document's.
    if (clsEditorBox* doc = active())
        doc->pRefreshCaretPos();
}

void modEditor::pEditor_Refresh()
{
    m_shown = {};
    m_host.updateView(QRect(0, 0, m_clientWidth, m_clientHeight));
}

// A key changes its own lines, the caret's rows and the status strip; a changed line count moves
// every row below the edit. Anything more (a scroll, another document, a new layout, a selection
// drawn or taken away) repaints the whole view.
void modEditor::pEditor_Redraw()
{
    const clsEditorBox* doc = activeDocument();
    if (!doc)
        return;
    const EditorBoxFields& f = doc->fields();
    const ShownState now{doc,           f.ViewLineStart, f.ViewColStart, f.TextLineCnt,
                         f.CaretPosLine, f.CaretColumn,  f.SlctStartPtr != f.SlctEndPtr,
                         m_layout};
    const ShownState before = m_shown;
    m_shown = now;
    if (before.doc != now.doc || before.top != now.top || before.left != now.left ||
        before.selection || now.selection || !(before.layout == now.layout)) {
        m_host.updateView(QRect(0, 0, m_clientWidth, m_clientHeight));
        return;
    }
    const int lastRow = now.top + f.LinesInView;
    requestRows(std::min(before.caretLine, now.caretLine),
                before.lines != now.lines ? lastRow : std::max(before.caretLine, now.caretLine));
    m_host.updateView(QRect(0, m_layout.clientHeight - 20, m_layout.clientWidth, 20));
}

// The rows of lines firstLine to lastLine across gutter and text, with a pixel to spare above and
// below for the gutter's band, which stands one pixel lower than the text's.
void modEditor::requestRows(int firstLine, int lastLine)
{
    const EditorViewLayout& v = m_layout;
    const int spacing = std::max(v.charHeight, 1);
    const int top = m_shown.top;
    const int y1 = v.textTop + 2 + (std::max(firstLine, top) - top) * spacing - 1;
    const int y2 = v.textTop + 2 + (lastLine - top + 1) * spacing + 2;
    const QRect rows = QRect(0, y1, v.clientWidth, y2 - y1)
                           .intersected(QRect(0, v.textTop, v.clientWidth, v.gutterHeight + 1));
    if (!rows.isEmpty())
        m_host.updateView(rows);
}

void modEditor::pEditor_Paint(DrawSurface& surface, const QRect& area)
{
    m_paintArea = area;
    surface.fillRect(area, Color::fromRgb(0, 0, 0));
    clsEditorBox* doc = active();
    if (!doc)
        return;
    if (rowsWanted(m_layout.kRulerTop - 1, m_layout.kRulerHeight + 2))
        drawRuler(surface);
    EditorPainter painter(surface, m_effects);
    painter.pSetColors(m_colors);
    painter.setPaintArea(area);
    doc->pDrawBackground(painter);
    if (m_effects && m_effects->rainReplacesText())
        m_effects->drawRain(surface, m_layout.textLeft, m_layout.textTop, m_layout.textWidth,
                            m_layout.textHeight, m_layout.zoomedFontHeight, m_layout.charHeight);
    else
        doc->pDrawText(painter);
    drawCaret(surface);
    // An effect's tick repaints a part of the text area alone: the gutter beside it stays.
    const EditorViewLayout& v = m_layout;
    if (area.intersects(QRect(v.kGutterLeft, v.textTop, v.gutterWidth + 1, v.gutterHeight)))
        drawGutter(surface);
    if (rowsWanted(m_layout.clientHeight - 20, 20))
        drawStatusBar(surface);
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
    pEditor_Refresh();
    m_host.pViewScrollsUpdate(kScrollsRelaidOut);
}

QString modEditor::zoomLabel() const { return EditorZoom::label(m_zoomIdx); }

void modEditor::pEditor_ViewChanged(bool Relayout)
{
    if (Relayout)
        pEditor_Layout();
    m_host.pViewScrollsUpdate(kScrollsViewMoved);
}

// The status strip and the gutter read the active document whenever they are drawn, so a copy
// here could only go stale (after a close, the closed document's figures stayed on the strip).
void modEditor::pEditor_StatusValuesSet(int, int, int, int, int, int, int) {}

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
    pEditor_Refresh();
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
    pEditor_Refresh();
}

void modEditor::pEditor_ColorSchemeMenu(int MenuIndex, int FirstCustomIndex)
{
    if (!m_schemes)
        return;
    pEditor_SetColorScheme(-1, m_schemes->schemeOfMenuEntry(MenuIndex, FirstCustomIndex));
    pEditor_Refresh();
}

void modEditor::setCaretPos(int x, int y)
{
    m_caretX = x;
    m_caretY = y;
}

// The ruler counts the columns of the text, so it follows the view when it scrolls sideways: its
// fifteen marks start at the first tenth column right of the view's left edge. Far along a long
// line the labels grow past three digits; those end just left of their mark, so the mark never
// cuts through a number.
void modEditor::drawRuler(DrawSurface& surface)
{
    const EditorViewLayout& v = m_layout;
    surface.fillRect(QRect(0, v.kRulerTop, v.clientWidth, v.kRulerHeight), kRulerBack);
    const SurfaceFont font{QStringLiteral("Consolas"), 10, false};
    const clsEditorBox* doc = activeDocument();
    const int left = doc ? doc->fields().ViewColStart : 0;
    const int first = left / 10 + 1;
    surface.setClip(QRect(v.textLeft, v.kRulerTop - 1, v.clientWidth - v.textLeft,
                          v.kRulerHeight + 2));
    for (int k = first; k < first + kRulerMarks; ++k) {
        const int x = v.textLeft + 4 + (10 * k - left) * v.charWidth;
        const Color ink = k >= 9 ? kRulerFarLabels : kRulerInk;
        const QString label = padded(10 * k, 2);
        if (label.size() > 3)
            surface.text(x - 1, v.kRulerTop - 1, label, font, ink, DrawSurface::Align::Right);
        else
            surface.text(k <= 9 ? x - (v.charWidth + 3) : x - 2 * v.charWidth, v.kRulerTop - 1,
                         label, font, ink);
        surface.line(x, v.kRulerTop, x, v.kRulerTop + 9, kRulerInk);
    }
    surface.resetClip();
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
        if (rowsWanted(y, spacing))
            surface.text(right, y, padded(n + 1, 4), font, color, DrawSurface::Align::Right);
    }
    surface.resetClip();
}

// The strip reads the active document itself, so it never shows a document that is gone.
QString modEditor::statusCaretText() const
{
    const clsEditorBox* doc = activeDocument();
    const int column = doc ? doc->fields().CaretColumn : 0;
    const int line = doc ? doc->fields().CaretPosLine : 0;
    return QStringLiteral("Col:") + padded(column, 2) + QStringLiteral("  Line:") +
           padded(line + 1, 3);
}

// The longest line's length stands where the strip reads "LineLenMax:".
QStringList modEditor::statusTexts() const
{
    const clsEditorBox* doc = activeDocument();
    const bool board = m_settings.BoardMode == BoardMode::bmCIRCUIT_PYTHON;
    return {statusCaretText(), QStringLiteral("Zoom:") + zoomLabel(),
            QStringLiteral("FileBytes:%1  FileLines:%2  LineLenMax:%3")
                .arg(doc ? doc->pGetCharCnt() : 0)
                .arg(doc ? doc->fields().TextLineCnt : 0)
                .arg(doc ? doc->pGetContentExtents().lineLenMax : 0),
            QStringLiteral("CRLF"),
            board ? QStringLiteral("Mode: Circuit Py") : QStringLiteral("Mode: Python")};
}

// Each text stands at its own place (30, 110, 170, 390, 460) while there is room; long numbers
// push the texts after them to the right, and the icon buttons at the strip's right end push
// them back to the left, so none runs into another.
std::vector<int> modEditor::statusPlaces(const QStringList& texts) const
{
    static constexpr int kPlaces[] = {30, 110, 170, 390, 460};
    std::vector<StatusStripItem> items;
    for (int i = 0; i < texts.size() && i < 5; ++i)
        items.push_back({kPlaces[i], statusTextWidth(texts[i])});
    return layOutStatusStrip(items, m_layout.clientWidth - kStatusButtonsWidth, kStatusGap);
}

// The strip's texts change with every key, so their widths are summed from the widths of their
// characters, each measured once: a font is not made for every key.
int modEditor::statusTextWidth(const QString& text) const
{
    int width = 0;
    for (QChar c : text) {
        const std::size_t code = c.unicode() < m_statusCharWidths.size() ? c.unicode() : '?';
        int& cached = m_statusCharWidths[code];
        if (cached < 0)
            cached = m_measure
                         .lineExtent(QString(QChar(char16_t(code))),
                                     QStringLiteral("Arial Narrow"), kStatusFontHeight, false)
                         .width;
        width += cached;
    }
    return width;
}

void modEditor::drawStatusBar(DrawSurface& surface)
{
    const int w = m_layout.clientWidth, h = m_layout.clientHeight, y = h - 20;
    surface.fillRect(QRect(3, y, w - 6, 17), kStatusBack);
    const SurfaceFont font{QStringLiteral("Arial Narrow"), kStatusFontHeight, false};
    const QStringList texts = statusTexts();
    const std::vector<int> places = statusPlaces(texts);
    for (std::size_t i = 0; i < places.size(); ++i)
        surface.text(places[i], y, texts[int(i)], font, kStatusInk);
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
