// The custom colour-scheme editor's engine over the real colour schemes.
#include "tools/colorscheme/ColorSchemeEditor.h"

#include "QStringPrinter.h"
#include "common/AppSettings.h"
#include "editor/syntax/EditorColorSchemes.h"
#include "fakes/RecordingSectionSaver.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the repaint host and records the KeepColors argument of each repaint the schemes
// ask for.
struct RecordingHost final : EditorColorSchemesHost {
    std::vector<int> calls; // KeepColors of each repaint asked for
    void pEditor_SetCustomColorSchemeEditColors(int KeepColors) override
    {
        calls.push_back(KeepColors);
    }
};

struct ColorSchemeEditorTest : ::testing::Test {
    AppSettings settings;
    RecordingSectionSaver saver;
    RecordingHost host;
    // The schemes are built from the settings, saver and host declared above them, and the editor
    // works over those schemes.
    EditorColorSchemes schemes{settings, saver, host};
    ColorSchemeEditor editor{schemes};

    // Reads the colour the schemes currently apply, not the editor's row, so a test can tell a
    // live change from an edit that is only shown.
    Color live(EditorColorIndex index) const { return colorAt(schemes.colors(), index); }
};

TEST_F(ColorSchemeEditorTest, ANeverSavedSchemeOpensWithItsDefaultsAppliedLive)
{
    editor.load();
    EXPECT_EQ(editor.slot(), 0);
    EXPECT_EQ(editor.name(), "Custom Color Scheme 1");
    EXPECT_EQ(editor.status(), "Default values");
    EXPECT_EQ(editor.rows()[0].name, "Background");
    EXPECT_EQ(editor.rows()[10].name, "SelectedBack");
    EXPECT_EQ(editor.rows()[0].code, "#141414");
    EXPECT_EQ(editor.rows()[0].boxColor, Color::fromRgb(0x14, 0x14, 0x14));
    EXPECT_EQ(live(EditorColorIndex::Normal), Color::fromRgb(0xFF, 0x60, 0x60));
    EXPECT_EQ(host.calls.back(), -1) << "the documents repaint in the shown scheme";

    // Switching to slot 2 shows that slot's default name. Unloading then asks for a repaint with
    // 0, and slot 0 stays unset because nothing was saved.
    editor.selectSlot(2);
    EXPECT_EQ(editor.name(), "Custom Color Scheme 3");
    editor.unload();
    EXPECT_EQ(host.calls.back(), 0) << "closing brings back the scheme of the settings";
    EXPECT_FALSE(settings.CustomColorSchemes[0].Set);
}

TEST_F(ColorSchemeEditorTest, TypedCodesApplyOnlyWhenComplete)
{
    editor.load();
    editor.pickRow(3);
    struct Case {
        const char* code;
        bool applied;
        const char* stored;
    };
    // A code is accepted only with exactly six hex digits, with or without "#" and in either
    // letter case. It is stored in upper case with "#". Every rejected code leaves the row's
    // stored value as it was.
    const Case cases[] = {
        {"#", false, "#FFFF00"},       {"#12", false, "#FFFF00"},
        {"#12345", false, "#FFFF00"},  {"#GG0000", false, "#FFFF00"},
        {"#12345678", false, "#FFFF00"}, {"ff8040", true, "#FF8040"},
        {"#a0B0c0", true, "#A0B0C0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(editor.pApplyColorCode(c.code), c.applied);
        EXPECT_EQ(settings.CustomColorSchemes[0].Keyword, c.stored);
    }
    // The last accepted code is applied live and shown in the row's box at the same time.
    EXPECT_EQ(live(EditorColorIndex::Keyword), Color::fromRgb(0xA0, 0xB0, 0xC0));
    EXPECT_EQ(editor.rows()[3].boxColor, Color::fromRgb(0xA0, 0xB0, 0xC0));
    EXPECT_EQ(editor.status(), "Default values") << "an edit leaves the status";
    // Picking a row that does not exist is ignored, so the current entry stays at 3.
    editor.pickRow(11);
    EXPECT_EQ(editor.currentEntry(), 3) << "no such row";
}

TEST_F(ColorSchemeEditorTest, SaveDefinesTheSchemeAndCancelReturnsToTheOpening)
{
    editor.load();
    // Slot 1 gets a new name and background. Switching to slot 0 and back shows that the edits are
    // held for each slot.
    editor.selectSlot(1);
    editor.setName("Night");
    editor.pickRow(0);
    editor.pApplyColorCode("#102030");
    editor.selectSlot(0);
    editor.selectSlot(1);
    EXPECT_EQ(editor.name(), "Night") << "switching schemes keeps the edits";
    EXPECT_EQ(editor.rows()[0].code, "#102030");

    // Saving marks slot 1 as set and passes exactly one section mask to the saver.
    editor.save();
    EXPECT_TRUE(settings.CustomColorSchemes[1].Set);
    EXPECT_EQ(editor.status(), "Edits saved");
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>({isecCUSTOM_COLOR_SCHEME_2}));

    // Cancel brings back the state found at load: the default name, status and colours, with slot
    // 1 unset again and applied live. The saver is not called again.
    editor.cancel();
    EXPECT_EQ(editor.name(), "Custom Color Scheme 2");
    EXPECT_EQ(editor.status(), "Default values");
    EXPECT_EQ(editor.rows()[0].code, "#141414");
    EXPECT_FALSE(settings.CustomColorSchemes[1].Set);
    EXPECT_EQ(live(EditorColorIndex::Background), Color::fromRgb(0x14, 0x14, 0x14));
    EXPECT_EQ(saver.masks.size(), 1u) << "the file keeps the saved section until written again";
}

} // namespace
