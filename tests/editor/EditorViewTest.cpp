// The editor view: zoom levels, layout and gutter width, and what the central repaint draws
// (colours at their cells, selection, caret line band, guide, gutter numbers, status strip).
#include "ModEditorFixture.h"

#include "editor/syntax/EditorColorSchemes.h"
#include "editor/view/EditorZoom.h"
#include "fakes/RecordingSectionSaver.h"
#include "fakes/RecordingSurface.h"

#include <functional>

namespace {

using Op = RecordingSurface::Op;
using Kind = RecordingSurface::Kind;

const EditorColors& dark() { return BuiltInSchemes::kColors[0]; }
Color scheme(EditorColorIndex index) { return colorAt(dark(), index); }

TEST(EditorZoomTest, LevelsGiveTheirLabelsAndFontHeights)
{
    struct Level {
        int idx;
        const char* label;
        int height;
    };
    const Level levels[] = {{-5, "62%", 9},   {-4, "69%", 10},  {-3, "77%", 11}, {-2, "85%", 12},
                            {-1, "92%", 13},  {0, "100%", 14},  {1, "115%", 16}, {2, "125%", 18},
                            {3, "150%", 21},  {4, "175%", 24},  {5, "200%", 28}, {6, "250%", 35},
                            {7, "300%", 42}};
    for (const Level& l : levels) {
        SCOPED_TRACE(l.idx);
        EXPECT_EQ(EditorZoom::label(l.idx), l.label);
        EXPECT_EQ(EditorZoom::zoomedHeight(14, l.idx), l.height);
    }
}

class EditorViewTest : public ModEditorFixture {
protected:
    RecordingSurface drawn;

    // A fresh painting of the whole view, as the window's paint handler asks for it.
    const RecordingSurface& redraw()
    {
        drawn.ops.clear();
        editor.pEditor_Paint(drawn, QRect(0, 0, 800, 600));
        return drawn;
    }
    // The text op that holds word, and the x of the word's first cell.
    static std::pair<std::optional<Op>, int> cellOf(const RecordingSurface& s, const QString& word,
                                            int from = 0)
    {
        const QList<Op> texts = s.texts();
        for (int i = from; i < texts.size(); ++i) {
            const int at = texts[i].text.indexOf(word);
            if (at >= 0 && texts[i].font.name == "Consolas" && texts[i].font.pixelHeight == 14)
                return {texts[i], texts[i].x + at * kCellWidth};
        }
        return {std::nullopt, 0};
    }
    // The caret bar as the last repaint drew it: two pixels wide, in the text colour.
    std::optional<QRect> drawnCaret()
    {
        for (const Op& fill : redraw().fills())
            if (fill.rect.width() == 2 && fill.color == scheme(EditorColorIndex::Normal))
                return fill.rect;
        return std::nullopt;
    }
    // Where the caret bar belongs: at its cell in the layout and cell size of the moment, two
    // pixels below the cell's top.
    QPoint caretCell(int column, int line) const
    {
        const EditorBoxFields& f = editor.activeDocument()->fields();
        return {editor.layout().textLeft + 4 + (column - f.ViewColStart) * f.CharWidth,
                editor.layout().textTop + 2 + (line - f.ViewLineStart) * f.LineVertSpacing + 2};
    }
    int textX(int column) const { return editor.layout().textLeft + 4 + column * kCellWidth; }
    int textY(int line) const { return editor.layout().textTop + 2 + line * kCellHeight; }
};

TEST_F(EditorViewTest, LayoutPlacesGutterTextAreaAndScrollBars)
{
    const EditorViewLayout& v = editor.layout();
    // Gutter font 11: the fake's cell is 5 wide, "0000" 20, plus twice the offset of 6.
    EXPECT_EQ(v.gutterFontSize, 11);
    EXPECT_EQ(v.gutterWidth, 32);
    EXPECT_EQ(v.textLeft, 35);
    EXPECT_EQ(v.textTop, 48);
    EXPECT_EQ(v.textWidth, 800 - 35 - 21);
    EXPECT_EQ(v.textHeight, 600 - 48 - 20);
    EXPECT_FALSE(editor.pEditor_GetScrollBarRect(false).Visible);
    const ViewScrollBarRect vertical = editor.pEditor_GetScrollBarRect(true);
    EXPECT_EQ(vertical.X, 35 + 744);
    EXPECT_EQ(vertical.Length, v.textHeight);
}

TEST_F(EditorViewTest, ALongLineShowsTheHorizontalBarAndShortensTheTextArea)
{
    editor.pEditor_OpenSample(std::string(120, 'x') + "\r", "Long.py");
    editor.pEditor_Layout();
    EXPECT_TRUE(editor.pEditor_GetScrollBarRect(false).Visible);
    EXPECT_EQ(editor.layout().textHeight, 600 - 48 - 20 - 17);
}

TEST_F(EditorViewTest, ASmallClientHeightKeepsThePreviousLayout)
{
    editor.pEditor_FormResize(500, 40);
    EXPECT_EQ(editor.layout().clientHeight, 600);
    EXPECT_EQ(editor.layout().clientWidth, 800);
}

TEST_F(EditorViewTest, ZoomStepsStopAtTheEndsAndResetToNormal)
{
    for (int i = 0; i < 7; ++i)
        ctrlKey(189);
    EXPECT_EQ(editor.zoomLabel(), "62%");
    EXPECT_EQ(host.fontHeights.back(), 9);
    editor.pEditor_Zoom(0);
    EXPECT_EQ(editor.zoomLabel(), "100%");
    for (int i = 0; i < 9; ++i)
        ctrlKey(187);
    EXPECT_EQ(editor.zoomLabel(), "300%");
    EXPECT_EQ(editor.activeDocument()->fields().FontHeight, 42);
    ctrlKey('0');
    EXPECT_EQ(host.fontHeights.back(), 14);
    EXPECT_TRUE(redraw().findText("Zoom:100%"));
}

TEST_F(EditorViewTest, TokensAreDrawnInTheirColoursAtTheirCells)
{
    editor.pEditor_OpenSample("def f():\r    return 1\r", "Colours.py");
    const RecordingSurface& s = redraw();
    const auto [def, defX] = cellOf(s, "def");
    ASSERT_TRUE(def.has_value());
    EXPECT_EQ(def->color, scheme(EditorColorIndex::Keyword));
    EXPECT_EQ(defX, textX(0));
    EXPECT_EQ(def->y, textY(0));
    const auto [ret, retX] = cellOf(s, "return");
    ASSERT_TRUE(ret.has_value());
    EXPECT_EQ(ret->color, scheme(EditorColorIndex::Keyword));
    EXPECT_EQ(retX, textX(4));
    EXPECT_EQ(ret->y, textY(1));
    const auto [one, oneX] = cellOf(s, "1");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->color, scheme(EditorColorIndex::Number));
    EXPECT_EQ(oneX, textX(11));
    const auto [paren, parenX] = cellOf(s, "()");
    ASSERT_TRUE(paren.has_value());
    EXPECT_EQ(paren->color, scheme(EditorColorIndex::Bracket));
    EXPECT_EQ(parenX, textX(5));
    // Everything of the document stays inside its area.
    const QRect area(35, 48, 744, 532 + 3);
    EXPECT_EQ(def->clip, area);
}

TEST_F(EditorViewTest, SelectedCharactersAreDrawnOneByOneOnTheSelectionBackground)
{
    struct Case {
        int from;
        int count;
    };
    for (const Case c : {Case{0, 1}, Case{0, 2}}) {
        SCOPED_TRACE(c.count);
        editor.pEditor_OpenSample("def f():\r", "Sel.py");
        selectFirstCharacters(c.count);
        const RecordingSurface& s = redraw();
        for (int col = 0; col < c.count; ++col) {
            const Op* ch = s.findText(QString("def").mid(col, 1));
            ASSERT_TRUE(ch);
            EXPECT_EQ(ch->color, scheme(EditorColorIndex::Selected));
            EXPECT_EQ(ch->x, textX(col));
            bool backed = false;
            for (const Op& fill : s.fills())
                backed |= fill.rect == QRect(textX(col), textY(0), kCellWidth, kCellHeight) &&
                          fill.color == scheme(EditorColorIndex::SelectedBack);
            EXPECT_TRUE(backed);
        }
        // The rest of the keyword keeps the keyword's colour.
        const auto [rest, restX] = cellOf(s, QString("def").mid(c.count));
        ASSERT_TRUE(rest.has_value());
        EXPECT_EQ(rest->color, scheme(EditorColorIndex::Keyword));
        EXPECT_EQ(restX, textX(c.count));
        editor.pEditor_DocClose();
    }
}

TEST_F(EditorViewTest, TheCaretLineBandGuideAndCaretAreDrawn)
{
    editor.pEditor_OpenSample("a\rb\rc\r", "Band.py");
    const RecordingSurface& s = redraw();
    const int caretLine = editor.activeDocument()->fields().CaretPosLine;
    bool bandSeen = false, caretSeen = false;
    for (const Op& fill : s.fills()) {
        bandSeen |= fill.rect == QRect(35, textY(caretLine), 744, kCellHeight);
        caretSeen |= fill.rect.width() == 2 && fill.rect.x() == textX(0) &&
                     fill.color == scheme(EditorColorIndex::Normal);
    }
    EXPECT_TRUE(bandSeen);
    EXPECT_TRUE(caretSeen);
    bool guideSeen = false;
    for (const Op& line : s.lines())
        guideSeen |= line.rect.left() == textX(80) && line.rect.top() == 48 &&
                     line.rect.bottom() == 48 + 532 + 3;
    EXPECT_TRUE(guideSeen);

    host.caretVisible = false;
    for (const Op& fill : redraw().fills())
        EXPECT_NE(fill.rect.width(), 2);
}

TEST_F(EditorViewTest, GutterNumbersAreColouredByCaretLineTextAndPastTheEnd)
{
    editor.pEditor_OpenSample("a\rb\rc", "Gutter.py");
    editor.pEditor_ScrollEvent(2, true);
    const RecordingSurface& s = redraw();
    const Op* last = s.findText("0003");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->y, 48 + 3);
    EXPECT_EQ(last->align, DrawSurface::Align::Right);
    EXPECT_EQ(last->x, 3 + 32 - 5);
    EXPECT_EQ(last->font.name, "Arial Narrow");
    // The caret stands at the end of the text, on line 3.
    EXPECT_EQ(last->color, Color::fromRgb(255, 255, 255));
    const Op* below = s.findText("0004");
    ASSERT_TRUE(below);
    EXPECT_EQ(below->color, Color::fromRgb(80, 80, 80));
    EXPECT_EQ(below->y, 48 + 3 + kCellHeight);

    editor.pEditor_FileNew();
    editor.pEditor_OpenSample("a\rb\rc", "Gutter2.py");
    editor.pEditor_ScrollEvent(0, true);
    type("\r");
    editor.pEditor_ScrollEvent(0, true);
    const Op* textLine = redraw().findText("0001");
    ASSERT_TRUE(textLine);
    EXPECT_EQ(textLine->color, Color::fromRgb(160, 160, 160));
}

TEST_F(EditorViewTest, TheStatusStripShowsCaretZoomCountsAndMode)
{
    const RecordingSurface& s = redraw();
    const Op* caret = s.findText("Col:00  Line:001");
    ASSERT_TRUE(caret);
    EXPECT_EQ(caret->x, 30);
    EXPECT_EQ(caret->y, 600 - 20);
    EXPECT_TRUE(s.findText("Zoom:100%"));
    EXPECT_TRUE(s.findText("CRLF"));
    EXPECT_TRUE(s.findText("Mode: Python"));
    type("ab\rc");
    settings.BoardMode = BoardMode::bmCIRCUIT_PYTHON;
    const RecordingSurface& t = redraw();
    EXPECT_TRUE(t.findText("Col:01  Line:002"));
    EXPECT_TRUE(t.findText("FileBytes:4  FileLines:2  LineLenMax:2"));
    EXPECT_TRUE(t.findText("Mode: Circuit Py"));
}

TEST_F(EditorViewTest, TheRulerMarksTenColumnSteps)
{
    const RecordingSurface& s = redraw();
    const Op* ten = s.findText("10");
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->x, textX(10) - (kCellWidth + 3));
    EXPECT_EQ(ten->color, Color::fromRgb(0, 0, 0));
    const Op* ninety = s.findText("90");
    ASSERT_TRUE(ninety);
    EXPECT_EQ(ninety->color, Color::fromRgb(96, 96, 96));
    const Op* last = s.findText("150");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->x, textX(150) - 2 * kCellWidth);
}

// The ruler counts text columns: scrolled twenty columns sideways, "30" stands where "10" stood.
TEST_F(EditorViewTest, TheRulerFollowsTheViewSideways)
{
    editor.pEditor_OpenSample(std::string(150, 'w') + "\r", "Wide.py");
    editor.pEditor_ScrollEvent(0, false);
    const Op* ten = redraw().findText("10");
    ASSERT_TRUE(ten);
    const int tenX = ten->x;
    editor.pEditor_ScrollEvent(20, false);
    const RecordingSurface& s = redraw();
    const Op* thirty = s.findText("30");
    ASSERT_TRUE(thirty);
    EXPECT_EQ(thirty->x, tenX);
    EXPECT_FALSE(s.findText("10")) << "column 10 is left of the view";
}

// Far along a long line the ruler's labels have five digits; each ends left of its mark, so the
// mark does not cut through the number, while three-digit labels keep their place.
TEST_F(EditorViewTest, LongRulerLabelsEndLeftOfTheirMarks)
{
    editor.pEditor_OpenSample(std::string(60000, 'w') + "\r", "Wide.py");
    editor.pEditor_ScrollEvent(58371, false);
    const RecordingSurface& s = redraw();
    const int left = editor.activeDocument()->fields().ViewColStart;
    ASSERT_GT(left, 9999);
    const int mark = editor.layout().textLeft + 4 + (58380 - left) * kCellWidth;
    const Op* label = s.findText("58380");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->align, DrawSurface::Align::Right);
    EXPECT_LT(label->x, mark);
    EXPECT_EQ(label->color, Color::fromRgb(96, 96, 96));
}

// Large documents: six-digit line numbers fit the gutter whole, and the status strip's texts keep
// apart from one another and from the icon buttons at its right end (94 pixels).
TEST_F(EditorViewTest, LongNumbersFitTheGutterAndTheStatusStrip)
{
    std::string lines;
    for (int i = 0; i < 100005; ++i)
        lines += "print(i)\r";
    editor.pEditor_OpenSample(lines, "Long.py");
    const RecordingSurface& s = redraw();
    const EditorViewLayout& v = editor.layout();
    const Op* number = s.findText("100000");
    ASSERT_TRUE(number);
    const int gutterCell = measure.cell(v.gutterFontSize).width;
    EXPECT_GE(number->x - 6 * gutterCell, EditorViewLayout::kGutterLeft);
    EXPECT_LE(number->x, EditorViewLayout::kGutterLeft + v.gutterWidth);

    const QStringList texts = editor.statusTexts();
    ASSERT_EQ(texts.size(), 5);
    EXPECT_TRUE(texts[2].contains("FileLines:100006")) << texts[2].toStdString();
    int end = 0;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const Op* op = s.findText(text);
        ASSERT_TRUE(op);
        EXPECT_GT(op->x, end);
        end = op->x + int(text.size()) * measure.cell(12).width;
    }
    EXPECT_LE(end, 800 - 94);
}

// After a document is closed without saving, the strip shows the document that is now active.
TEST_F(EditorViewTest, TheStatusStripShowsTheDocumentLeftAfterAClose)
{
    editor.pEditor_OpenSample("short\r", "Short.py");
    editor.pEditor_FileNew();
    type("a much longer text than the other");
    ASSERT_TRUE(editor.statusTexts()[2].startsWith("FileBytes:33"));
    editor.pEditor_DocClose();
    EXPECT_TRUE(editor.statusTexts()[2].startsWith("FileBytes:6  FileLines:2"))
        << editor.statusTexts()[2].toStdString();
    EXPECT_EQ(editor.statusTexts()[0], "Col:00  Line:002");
}

// The caret is drawn at its cell after every change of the cell or of the active document, not
// where an earlier zoom or the document just closed left it.
TEST_F(EditorViewTest, TheCaretFollowsItsCellThroughZoomAndClose)
{
    editor.pEditor_OpenSample("short\rab", "Short.py");
    ASSERT_EQ(drawnCaret()->topLeft(), caretCell(2, 1));
    for (int i = 0; i < 3; ++i)
        ctrlKey(187);
    ASSERT_EQ(editor.zoomLabel(), "150%");
    EXPECT_EQ(drawnCaret()->topLeft(), caretCell(2, 1)) << "after zooming in";
    ctrlKey('0');

    editor.pEditor_FileNew();
    type("\r\r\rwxyz");
    ASSERT_EQ(drawnCaret()->topLeft(), caretCell(4, 3));
    editor.pEditor_DocClose();
    ASSERT_EQ(editor.pEditor_GetFileName(), "Short.py");
    EXPECT_EQ(drawnCaret()->topLeft(), caretCell(2, 1)) << "after the other document closed";
}

// The view is laid out for the document that stays after a close: the gutter and the horizontal
// bar of a closed long document go with it.
TEST_F(EditorViewTest, TheLayoutFollowsTheDocumentLeftAfterAClose)
{
    editor.pEditor_OpenSample("short\r", "Short.py");
    const EditorViewLayout shortLayout = editor.layout();
    std::string lines;
    for (int i = 0; i < 100000; ++i)
        lines += "x\r";
    editor.pEditor_OpenSample(lines + std::string(150, 'w') + "\r", "Long.py");
    ASSERT_TRUE(editor.pEditor_GetScrollBarRect(false).Visible);
    ASSERT_GT(editor.layout().gutterWidth, shortLayout.gutterWidth);
    editor.pEditor_DocClose();
    EXPECT_FALSE(editor.pEditor_GetScrollBarRect(false).Visible);
    EXPECT_TRUE(editor.layout() == shortLayout);
}

// A key asks the window to repaint only what it changed: the rows of the edited lines (from the
// edit down when the line count changed) and the status strip; a scroll asks for the whole view.
TEST_F(EditorViewTest, AKeyAsksForItsOwnRowsAndTheStatusStrip)
{
    std::string lines;
    for (int i = 0; i < 60; ++i)
        lines += "line\r";
    editor.pEditor_OpenSample(lines, "Rows.py");
    editor.pEditor_ScrollEvent(10, true);
    editor.pEditor_OutlineGoToLine("15 x");
    const EditorViewLayout& v = editor.layout();
    const QRect status(0, 600 - 20, 800, 20);
    const int top = editor.activeDocument()->fields().ViewLineStart;
    const int rowY = v.textTop + 2 + (14 - top) * kCellHeight;
    const int textBottom = v.textTop + v.gutterHeight + 1;
    struct Case {
        const char* name;
        std::function<void()> action;
        QList<QRect> updates;
    };
    const QList<Case> cases = {
        {"a letter", [&] { type("x"); }, {QRect(0, rowY - 1, 800, kCellHeight + 3), status}},
        {"Enter: the rows from the edit down", [&] { type("\r"); },
         {QRect(0, rowY - 1, 800, textBottom - (rowY - 1)), status}},
        {"a scroll", [&] { editor.pEditor_ScrollEvent(0, true); }, {QRect(0, 0, 800, 600)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.updates.clear();
        c.action();
        EXPECT_EQ(host.updates, c.updates);
    }
}

// A long line hands the surface only the characters in view, one more on each side, wherever
// the view stands across it; the characters keep their cells.
TEST_F(EditorViewTest, ALongLineDrawsOnlyTheColumnsInView)
{
    std::string line;
    for (int i = 0; i < 100'000; ++i)
        line.push_back(char('a' + i % 26));
    editor.pEditor_OpenSample("x = " + line + "\rnext", "Long.py");
    for (int viewColumn : {0, 5, 50'000, 99'990}) {
        SCOPED_TRACE(viewColumn);
        editor.pEditor_ScrollEvent(viewColumn, false);
        const EditorBoxFields& f = editor.activeDocument()->fields();
        const int cellLeft = textX(0) - viewColumn * kCellWidth; // where column 0 stands
        int drawn = 0;
        const QRect area(f.Left, f.Top, f.Width, f.Height + 3);
        const std::string whole = "x = " + line;
        for (const Op& op : redraw().texts()) {
            if (op.y != textY(0) || op.clip != area)
                continue;
            const int first = (op.x - cellLeft) / kCellWidth; // the op's first column
            // The column before the view shows in the text margin, and one more is drawn.
            EXPECT_GE(first, std::max(viewColumn - 2, 0));
            EXPECT_LE(first + op.text.size(), viewColumn + f.ColsInView + 3);
            EXPECT_EQ(op.text.toStdString(),
                      whole.substr(std::size_t(first), std::size_t(op.text.size())));
            drawn += int(op.text.size());
        }
        EXPECT_GE(drawn, std::min(f.ColsInView, 100'004 - viewColumn));
    }
}

// Painting a part of the view draws only the rows that reach into it.
TEST_F(EditorViewTest, APaintOfOneRowDrawsOnlyThatRowsText)
{
    editor.pEditor_OpenSample("first\rsecond\rthird\r", "Part.py");
    editor.pEditor_ScrollEvent(0, true);
    const EditorViewLayout& v = editor.layout();
    drawn.ops.clear();
    editor.pEditor_Paint(drawn, QRect(0, v.textTop + 2 + kCellHeight, 800, kCellHeight));
    EXPECT_FALSE(drawn.findText("first"));
    EXPECT_TRUE(drawn.findText("second"));
    EXPECT_FALSE(drawn.findText("third"));
    EXPECT_FALSE(drawn.findText("CRLF")) << "the status strip is not in the part";
}

// The document table with the colour schemes behind it, as the main window wires them.
class EditorSchemeTest : public EditorViewTest, private EditorColorSchemesHost {
protected:
    void pEditor_SetCustomColorSchemeEditColors(int keep) override
    {
        schemed.pEditor_SetCustomColorSchemeEditColors(keep);
    }
    // The colour the text area of the schemed editor is filled with; with band, the colour of
    // the caret line's band instead.
    Color background(bool band = false)
    {
        drawn.ops.clear();
        schemed.pEditor_Paint(drawn, QRect(0, 0, 800, 600));
        const EditorViewLayout& v = schemed.layout();
        const int height = band ? kCellHeight : v.textHeight + 3;
        for (const Op& fill : drawn.fills())
            if (fill.rect.x() == v.textLeft && fill.rect.size() == QSize(v.textWidth, height))
                return fill.color;
        ADD_FAILURE() << "no text area drawn";
        return {};
    }
    static int lightness(Color c) { return c.red() + c.green() + c.blue(); }

    RecordingSectionSaver saver;
    EditorColorSchemes schemes{settings, saver, *this};
    modEditor schemed{settings, measure, clipboard, host, nullptr, nullptr, &schemes};
};

TEST_F(EditorSchemeTest, TheSchemeOfTheSettingsAndOfTheMenuColoursEveryDocument)
{
    settings.Editor.ColorScheme = 3; // "Pastels", as read from the settings file
    schemed.pEditor_FormResize(800, 600);
    EXPECT_EQ(background(), Color::fromRgb(121, 86, 119));
    EXPECT_TRUE(saver.masks.empty());

    schemed.pEditor_ColorSchemeMenu(4, 0); // "Super Blue"
    EXPECT_EQ(settings.Editor.ColorScheme, 4);
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>({isecEDITOR}));
    EXPECT_EQ(background(), Color::fromRgb(0, 0, 40));
    schemed.pEditor_FileNew();
    EXPECT_EQ(background(), Color::fromRgb(0, 0, 40));
    // A dark background gets a lighter caret line band.
    EXPECT_GT(lightness(background(true)), lightness(background()));

    // Only custom scheme 2 is defined: the menu's sixth entry is scheme 6.
    CustomColorScheme& custom = settings.CustomColorSchemes[1];
    custom.Set = true;
    custom.Background = "#102030";
    schemed.pEditor_ColorSchemeMenu(5, 5);
    EXPECT_EQ(settings.Editor.ColorScheme, 6);
    EXPECT_EQ(background(), Color::fromRgb(16, 32, 48));
    // A light background gets a slightly darker band.
    custom.Background = "#F0F0F0";
    schemed.pEditor_ColorSchemeMenu(5, 5);
    EXPECT_LT(lightness(background(true)), lightness(background()));
    EXPECT_GT(lightness(background(true)), lightness(background()) * 8 / 10);
    custom.Background = "#102030";
    schemed.pEditor_ColorSchemeMenu(5, 5);

    // The colour-scheme editor's preview stays until it closes and the scheme returns.
    schemes.pEditorSyntaxColor_SetCustomSchemeColor(1, 0, Color::fromRgb(1, 2, 3));
    EXPECT_EQ(background(), Color::fromRgb(1, 2, 3));
    custom.Background = "#102030";
    schemes.pEditorSyntaxColor_CustomSchemesLoad(false);
    EXPECT_EQ(background(), Color::fromRgb(16, 32, 48));
}

} // namespace
