// What the editor's drawing asks of the screen effects: the text area once a pass, a place for
// every run counted from 0, the turned token colours, and the rain in place of the text.
#include "ModEditorFixture.h"

#include "editor/view/EditorEffects.h"
#include "fakes/RecordingSurface.h"

namespace {

using Op = RecordingSurface::Op;

// Moves every run 100 pixels right and 50 down, and paints the token colours one colour.
class RecordingEffects final : public EditorEffects {
public:
    // The arguments of one pEditor_EffectCharPos call, in call order.
    struct Place {
        int x, y, width, index;
    };

    // When this returns false, the drawing asks for no places and no area, as the first test
    // checks.
    bool positionsRuns() const override { return placing; }
    void pEditor_EffectSetArea(int left, int top, int width, int height) override
    {
        areas.push_back(QRect(left, top, width, height));
    }
    // Moves each run by 100 and 50 pixels, so a test can tell a placed run from one drawn at its
    // own position.
    void pEditor_EffectCharPos(int x, int y, int& outX, int& outY, int width, int index) override
    {
        places.push_back({x, y, width, index});
        outX = x + 100;
        outY = y + 50;
    }
    bool colorShift() const override { return shifting; }
    // Only colours 1 to 8 are turned. The background it records shows which scheme the drawing
    // passed in.
    void pEditor_ColorShiftStep(const EditorColors& src, EditorColors& dst) override
    {
        for (int i = 1; i <= 8; ++i)
            dst[std::size_t(i)] = kShifted;
        ++shiftSteps;
        background = colorAt(src, EditorColorIndex::Background);
    }
    bool rainReplacesText() const override { return raining; }
    // Records its six arguments in the order of `rain` and draws a bold "rain". The bold font
    // keeps it out of documentTexts.
    void drawRain(DrawSurface& surface, int left, int top, int width, int height, int fontHeight,
                  int rowHeight) override
    {
        rain = {left, top, width, height, fontHeight, rowHeight};
        surface.text(left, top, "rain", SurfaceFont{"Consolas", fontHeight, true},
                     Color::fromRgb(0, 255, 0));
    }

    static constexpr Color kShifted = Color::fromRgb(1, 2, 3);
    bool placing = false, shifting = false, raining = false;
    std::vector<QRect> areas;
    std::vector<Place> places;
    int shiftSteps = 0;
    Color background;
    std::array<int, 6> rain{};
};

class EditorEffectsHookTest : public ModEditorFixture {
protected:
    // The fixture's editor is built before this class's members, and `effects` is built before the
    // constructor body runs. The address passed is therefore valid at once.
    EditorEffectsHookTest() { editor.attachEffects(&effects); }

    RecordingSurface drawn;

    // The whole view painted, as the window's paint handler asks for it.
    const RecordingSurface& redraw()
    {
        // Cleared before each pass, so counts and indices describe one pass only.
        drawn.ops.clear();
        effects.places.clear();
        effects.areas.clear();
        editor.pEditor_Paint(drawn, QRect(0, 0, 800, 600));
        return drawn;
    }
    // Keeps only the 14-pixel, non-bold Consolas runs. This leaves out the effect's bold "rain".
    QList<Op> documentTexts(const RecordingSurface& s) const
    {
        QList<Op> out;
        for (const Op& op : s.texts())
            if (op.font.name == "Consolas" && op.font.pixelHeight == 14 && !op.font.bold)
                out.push_back(op);
        return out;
    }
    // Text starts 4 pixels right of textLeft and 2 pixels below textTop, one cell per column or
    // line.
    int textX(int column) const { return editor.layout().textLeft + 4 + column * kCellWidth; }
    int textY(int line) const { return editor.layout().textTop + 2 + line * kCellHeight; }

    RecordingEffects effects;
};

TEST_F(EditorEffectsHookTest, WithoutARunningEffectTheDrawingAsksNothing)
{
    editor.pEditor_OpenSample("def f():\r", "Still.py");
    const RecordingSurface& s = redraw();
    EXPECT_TRUE(effects.areas.empty());
    EXPECT_TRUE(effects.places.empty());
    EXPECT_EQ(effects.shiftSteps, 0);
    // With no effect running, the first run is drawn at column 0's own position.
    EXPECT_EQ(documentTexts(s).front().x, textX(0));
}

TEST_F(EditorEffectsHookTest, EachRunIsDrawnWhereTheEffectPutsIt)
{
    editor.pEditor_OpenSample("def f():\r    x = 1\r", "Runs.py");
    effects.placing = true;
    const RecordingSurface& s = redraw();
    const EditorViewLayout& v = editor.layout();
    ASSERT_EQ(effects.areas.size(), 1u);
    // The area handed to the effect starts at the text's 4- and 2-pixel inset but keeps the text
    // area's full width and height.
    EXPECT_EQ(effects.areas[0], QRect(v.textLeft + 4, v.textTop + 2, v.textWidth, v.textHeight));
    const QList<Op> texts = documentTexts(s);
    // One place is asked for each document run. Its index counts runs in draw order, and its width
    // is the run's character count.
    ASSERT_EQ(texts.size(), int(effects.places.size()));
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].text.toStdString());
        const auto& place = effects.places[std::size_t(i)];
        EXPECT_EQ(place.index, i);
        EXPECT_EQ(place.width, texts[i].text.size());
        EXPECT_EQ(texts[i].x, place.x + 100);
        EXPECT_EQ(texts[i].y, place.y + 50);
    }
    EXPECT_EQ(effects.places.front().x, textX(0));
    EXPECT_EQ(effects.places.front().y, textY(0));
    redraw();
    EXPECT_EQ(effects.places.front().index, 0) << "every pass counts from 0";
}

TEST_F(EditorEffectsHookTest, ASelectedCharacterTakesItsBackgroundAlong)
{
    editor.pEditor_OpenSample("def f():\r", "Sel.py");
    selectFirstCharacters(1);
    effects.placing = true;
    const RecordingSurface& s = redraw();
    const Op* d = s.findText("d");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->x, textX(0) + 100);
    bool backed = false;
    for (const Op& fill : s.fills())
        backed |= fill.rect == QRect(textX(0) + 100, textY(0) + 50, kCellWidth, kCellHeight);
    EXPECT_TRUE(backed);
}

TEST_F(EditorEffectsHookTest, ColorShiftingTurnsTheTokensButNotTheSelection)
{
    editor.pEditor_OpenSample("def f():\r", "Hue.py");
    selectFirstCharacters(1);
    effects.shifting = true;
    const RecordingSurface& s = redraw();
    EXPECT_EQ(effects.shiftSteps, 1) << "once a pass";
    // The background comes from the first built-in scheme, as passed in src.
    EXPECT_EQ(effects.background, colorAt(BuiltInSchemes::kColors[0], EditorColorIndex::Background));
    for (const Op& op : documentTexts(s)) {
        SCOPED_TRACE(op.text.toStdString());
        if (op.text == "d")
            EXPECT_EQ(op.color, colorAt(BuiltInSchemes::kColors[0], EditorColorIndex::Selected));
        else
            EXPECT_EQ(op.color, RecordingEffects::kShifted);
    }
    effects.shifting = false;
    const RecordingSurface& again = redraw();
    // With shifting off again, the drawing goes back to the scheme's colours.
    EXPECT_NE(documentTexts(again).back().color, RecordingEffects::kShifted);
}

TEST_F(EditorEffectsHookTest, TheRainIsDrawnOverTheTextAreaInsteadOfTheText)
{
    editor.pEditor_OpenSample("def f():\r", "Rain.py");
    effects.raining = true;
    const RecordingSurface& s = redraw();
    const EditorViewLayout& v = editor.layout();
    // The rain receives the text area, the zoomed font height and the row height.
    EXPECT_EQ(effects.rain, (std::array<int, 6>{v.textLeft, v.textTop, v.textWidth, v.textHeight,
                                                v.zoomedFontHeight, v.charHeight}));
    EXPECT_TRUE(s.findText("rain"));
    EXPECT_FALSE(s.findText("def"));
    // The text is replaced, but the line number is still drawn.
    EXPECT_TRUE(s.findText("0001")) << "the gutter still shows";
}

} // namespace
