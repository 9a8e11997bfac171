// The editor drawn offscreen through QPainter: colours at the expected pixels of the cells,
// the selection, the caret line band, the guide line and the gutter.
#include "common/AppSettings.h"
#include "common/QtTextMeasure.h"
#include "editor/modEditor.h"
#include "editor/ui/QtDrawSurface.h"
#include "fakes/FakeEditorHost.h"
#include "fakes/FakeClipboard.h"
#include "platform/QtColor.h"

#include <QPainter>
#include <gtest/gtest.h>


namespace {

Color scheme(EditorColorIndex index) { return colorAt(BuiltInSchemes::kColors[0], index); }

class QtDrawSurfaceTest : public ::testing::Test {
protected:
    QtDrawSurfaceTest()
    {
        settings.Editor.AutoIndent = false;
        editor.pEditor_FormResize(800, 600);
        editor.pEditor_OpenSample("def f():\r    return 1\r\rx\r", "Drawn.py");
    }

    // Paints the whole view into the image, as the main window's paint handler paints it.
    void paint()
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtDrawSurface surface(painter);
        editor.pEditor_Paint(surface, image.rect());
    }
    Color pixel(int x, int y) const { return fromQColor(image.pixelColor(x, y)); }
    int cellX(int column) const
    {
        const clsEditorBox& doc = *editor.activeDocument();
        return doc.fields().Left + 4 + column * doc.fields().CharWidth;
    }
    int cellY(int line) const
    {
        const clsEditorBox& doc = *editor.activeDocument();
        return doc.fields().Top + 2 + line * doc.fields().LineVertSpacing;
    }
    // Whether some pixel of the cells from column to column + count of a line has this colour,
    // or with otherThan, another colour.
    bool cellsHold(int column, int count, int line, Color color, bool otherThan = false) const
    {
        const EditorBoxFields& f = editor.activeDocument()->fields();
        for (int y = cellY(line); y < cellY(line) + f.LineVertSpacing; ++y)
            for (int x = cellX(column); x < cellX(column + count); ++x)
                if ((pixel(x, y) == color) != otherThan)
                    return true;
        return false;
    }

    AppSettings settings;
    QtTextMeasure measure;
    FakeClipboard clipboard;
    FakeEditorHost host;
    QImage image{800, 600, QImage::Format_RGB32};
    modEditor editor{settings, measure, clipboard, host};
};

TEST_F(QtDrawSurfaceTest, CellsHoldTheirTokenColours)
{
    paint();
    ASSERT_GT(editor.activeDocument()->fields().CharWidth, 0);
    EXPECT_TRUE(cellsHold(0, 3, 0, scheme(EditorColorIndex::Keyword)));
    EXPECT_TRUE(cellsHold(4, 6, 1, scheme(EditorColorIndex::Keyword)));
    EXPECT_TRUE(cellsHold(11, 1, 1, scheme(EditorColorIndex::Number)));
    EXPECT_FALSE(cellsHold(11, 1, 1, scheme(EditorColorIndex::Keyword)));
    // An empty line shows the plain background.
    EXPECT_EQ(pixel(cellX(20), cellY(2) + 3), scheme(EditorColorIndex::Background));
}

TEST_F(QtDrawSurfaceTest, SelectionBandGuideAndGutterAreWhereTheyBelong)
{
    const EditorBoxFields& f = editor.activeDocument()->fields();
    const int y = cellY(0) + f.LineVertSpacing / 2;
    editor.pEditor_MouseDown(clsEditorBox::kButtonLeft, 0, cellX(0) + 1, y);
    editor.pEditor_MouseMove(clsEditorBox::kButtonLeft, 0, cellX(2) + 1, y);
    editor.pEditor_MouseUp(clsEditorBox::kButtonLeft, 0, cellX(2) + 1, y);
    paint();
    // The selected cells have the selection background; the third character is not selected.
    EXPECT_EQ(pixel(cellX(0), cellY(0)), scheme(EditorColorIndex::SelectedBack));
    EXPECT_EQ(pixel(cellX(1), cellY(0)), scheme(EditorColorIndex::SelectedBack));
    EXPECT_NE(pixel(cellX(2), cellY(0)), scheme(EditorColorIndex::SelectedBack));
    EXPECT_TRUE(cellsHold(0, 2, 0, scheme(EditorColorIndex::Selected)));
    // The caret stands where the drag ended, two pixels below the top of the third cell.
    EXPECT_EQ(pixel(cellX(2), cellY(0) + 3), scheme(EditorColorIndex::Normal));
    EXPECT_EQ(pixel(cellX(2) + 1, cellY(0) + f.LineVertSpacing - 2),
              scheme(EditorColorIndex::Normal));
    // The caret line's band is lighter than the dark background; the guide has its colour.
    const Color band = pixel(f.Left + f.Width - 5, cellY(f.CaretPosLine) + 1);
    const Color background = scheme(EditorColorIndex::Background);
    EXPECT_GT(band.red() + band.green() + band.blue(),
              background.red() + background.green() + background.blue());
    EXPECT_EQ(pixel(cellX(80), cellY(3) + 1), band);
    // The gutter's own background, and nothing of the text drawn over it.
    EXPECT_EQ(pixel(5, cellY(2) + 1), Color::fromRgb(25, 25, 30));
}

// A line of two million characters draws only on its own row: a text layout given the whole
// line wraps it onto the empty rows below, more of them the larger the zoom.
TEST_F(QtDrawSurfaceTest, AHugeLineLeavesTheEmptyLinesBelowItEmpty)
{
    editor.pEditor_OpenSample("x=\"" + std::string(2'000'000, 'a') + "\"\r\r\r\rend", "Wide.py");
    const Color background = scheme(EditorColorIndex::Background);
    for (int zoom : {0, 1, 1}) {
        SCOPED_TRACE(zoom);
        editor.pEditor_Zoom(zoom);
        paint();
        // The columns in view, short of the guide line at column 80.
        const int columns = std::min(editor.activeDocument()->fields().ColsInView, 70);
        EXPECT_TRUE(cellsHold(3, columns - 3, 0, background, true));
        for (int line = 1; line <= 3; ++line)
            EXPECT_FALSE(cellsHold(0, columns, line, background, true)) << "line " << line;
        EXPECT_TRUE(cellsHold(0, 3, 4, background, true));
    }
}

// The rows a text's glyphs cover within columns [left, left + 60) of the picture.
std::pair<int, int> inkRows(const QImage& image, int left)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < left + 60; ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
    return {top, bottom};
}

TEST(QtDrawSurfaceFontTest, EachTextIsDrawnInItsOwnFontWhenTheFontsAlternate)
{
    QImage image(300, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QtDrawSurface qtSurface(painter);
    DrawSurface& surface = qtSurface;
    const SurfaceFont small{"Consolas", 12, false};
    const SurfaceFont large{"Consolas", 40, true};
    const Color white = Color::fromRgb(255, 255, 255);
    surface.text(0, 10, "H", small, white);
    surface.text(100, 10, "H", large, white);
    surface.text(200, 10, "H", small, white);
    painter.end();
    EXPECT_EQ(inkRows(image, 0), inkRows(image, 200));
    EXPECT_GT(inkRows(image, 100).second - inkRows(image, 100).first,
              2 * (inkRows(image, 0).second - inkRows(image, 0).first));
}

} // namespace
