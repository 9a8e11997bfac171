// Colour schemes: the built-in tables, choosing a scheme, the menu's custom entries, and the
// colour-scheme editor's open, edit, cancel, save and close.
#include "common/IniSectionSaver.h"
#include "editor/syntax/EditorColorSchemes.h"

#include <gtest/gtest.h>

namespace {

class RecordingSaver : public IniSectionSaver {
public:
    int pIniFile_SaveSections(std::int32_t mask) override
    {
        masks.push_back(mask);
        return 0;
    }
    std::vector<std::int32_t> masks;
};

class RecordingHost : public EditorColorSchemesHost {
public:
    void pEditor_SetCustomColorSchemeEditColors(int KeepColors) override
    {
        calls.push_back(KeepColors);
    }
    std::vector<int> calls;
};

// Gives one EditorColorSchemes its own settings, saver and host. Members are built in the order
// they are declared, so settings, saver and host exist before `schemes` takes references to them.
struct Fixture {
    AppSettings settings;
    RecordingSaver saver;
    RecordingHost host;
    EditorColorSchemes schemes{settings, saver, host};

    // Reads one slot of the currently loaded colours through colorAt, so a check can name the slot
    // by its EditorColorIndex.
    Color color(EditorColorIndex index) const { return colorAt(schemes.colors(), index); }
};

// Marks a custom slot as defined and gives it a name, a background text and a white Normal. Every
// other colour text of the slot is left as it was.
void defineScheme(CustomColorScheme& custom, const QString& name, const QString& background)
{
    custom.Set = true;
    custom.Name = name;
    custom.Background = background;
    custom.Normal = "#FFFFFF";
}

} // namespace

TEST(EditorColorSchemes, BuiltInSchemes)
{
    Fixture f;
    // The cases below pick the built-in schemes by number, 0 to 4, in the order of this list.
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetBuiltInNames(),
              QStringList({"Dark Mode", "Infrared", "Vomit", "Pastels", "Super Blue"}));
    struct Case {
        int scheme;
        EditorColorIndex index;
        Color expected;
    };
    // Each case loads one scheme and samples one slot. For example, scheme 0 gives Background (20,
    // 20, 20).
    const Case cases[] = {
        {0, EditorColorIndex::Background, Color::fromRgb(20, 20, 20)},
        {0, EditorColorIndex::SelectedBack, Color::fromRgb(38, 79, 120)},
        {1, EditorColorIndex::Number, Color::fromRgb(30, 0, 0)},
        {2, EditorColorIndex::Function, Color::fromRgb(205, 125, 18)},
        {3, EditorColorIndex::Keyword, Color::fromRgb(153, 208, 211)},
        {4, EditorColorIndex::Normal, Color::fromRgb(0, 200, 255)},
        {4, EditorColorIndex::Selected, Color::fromRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        // Loading a scheme replaces the whole colour set. The last case leaves scheme 4 loaded,
        // and the out-of-range loop below relies on that.
        f.schemes.pEditorSyntaxColor_GetColorSchemeColors(c.scheme);
        EXPECT_EQ(f.color(c.index), c.expected);
    }
    // Numbers outside 0 to 7 leave the colours as they were.
    for (int scheme : {-1, 8, 100}) {
        f.schemes.pEditorSyntaxColor_GetColorSchemeColors(scheme);
        // Scheme 4 is still loaded from the last case, so matching kColors[4] shows that -1, 8 and
        // 100 changed nothing.
        EXPECT_EQ(f.schemes.colors(), BuiltInSchemes::kColors[4]);
    }
    // Index 10 is the last named colour. Index 11 is past the end and gives an empty name.
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetColorName(10), "SelectedBack");
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetColorName(11), "");
    const EditorColors& dark = BuiltInSchemes::kColors[0];
    // colorOfCode maps a token code to a colour of the table. ColorCode::None and the unlisted
    // code 12 both give (156, 220, 254).
    EXPECT_EQ(colorOfCode(dark, ColorCode::Enclosure), Color::fromRgb(255, 215, 0));
    EXPECT_EQ(colorOfCode(dark, ColorCode::Func), Color::fromRgb(220, 220, 170));
    EXPECT_EQ(colorOfCode(dark, ColorCode::None), Color::fromRgb(156, 220, 254));
    EXPECT_EQ(colorOfCode(dark, ColorCode(12)), Color::fromRgb(156, 220, 254));
}

TEST(EditorColorSchemes, ChoosingASchemeStoresAndSavesIt)
{
    Fixture f;
    // One call stores the number in the settings, asks the saver for exactly one save with mask
    // 128, and loads that scheme's colours.
    f.schemes.pEditor_SelectScheme(4);
    EXPECT_EQ(f.settings.Editor.ColorScheme, 4);
    EXPECT_EQ(f.saver.masks, std::vector<std::int32_t>({128}));
    EXPECT_EQ(f.schemes.colors(), BuiltInSchemes::kColors[4]);
    f.schemes.pEditor_SelectScheme(-1); // reload the current scheme, store nothing
    EXPECT_EQ(f.saver.masks.size(), 1u);
    // The -1 call only reloaded: the stored number is still 4.
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetSchemeIdx(), 4);
}

TEST(EditorColorSchemes, MenuListsOnlyDefinedCustomSchemes)
{
    Fixture f;
    // Only slot 1 of the three custom slots is defined, so the count is 1 and the names hold just
    // "Mine".
    defineScheme(f.settings.CustomColorSchemes[1], "Mine", "#102030");
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeCnt(), 1);
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeNames(), QStringList({"Mine"}));
    // Schemes 5 to 7 are the custom slots 0 to 2. With 5 as the second argument, entry 5 is the
    // first custom entry. The menu skips the undefined slot 0, so that entry maps to scheme 6
    // (slot 1). Entries 3 and 2 map to themselves. Entry 6 lies past the listed entries and gives
    // -1.
    EXPECT_EQ(f.schemes.schemeOfMenuEntry(5, 5), 6);
    EXPECT_EQ(f.schemes.schemeOfMenuEntry(3, 5), 3);
    EXPECT_EQ(f.schemes.schemeOfMenuEntry(2, 0), 2);
    EXPECT_EQ(f.schemes.schemeOfMenuEntry(6, 5), -1);
}

TEST(EditorColorSchemes, SavedCustomSchemeLoadsByNumber)
{
    Fixture f;
    defineScheme(f.settings.CustomColorSchemes[0], "Saved", "#102030");
    // The saved slots are read from the settings first. Scheme 5 then reads slot 0, where
    // "#102030" becomes (16, 32, 48).
    f.schemes.pEditorSyntaxColor_CustomSchemesFromIni();
    f.schemes.pEditorSyntaxColor_GetColorSchemeColors(5);
    EXPECT_EQ(f.color(EditorColorIndex::Background), Color::fromRgb(16, 32, 48));
    EXPECT_EQ(f.color(EditorColorIndex::Normal), Color::fromRgb(255, 255, 255));
}

// A custom scheme never defined, or colour texts that do not read, never leave the editor black
// on black: "Dark Mode" stands in for what is missing.
TEST(EditorColorSchemes, UndefinedOrUnreadableCustomColoursFallBackToDarkMode)
{
    Fixture f;
    for (int scheme : {5, 6, 7}) {
        // Scheme 4 is loaded first so that each check sees the colours change from Super Blue to
        // Dark Mode, for each undefined slot.
        f.schemes.pEditorSyntaxColor_GetColorSchemeColors(4);
        f.schemes.pEditorSyntaxColor_GetColorSchemeColors(scheme);
        EXPECT_EQ(f.schemes.colors(), BuiltInSchemes::kColors[0]) << scheme;
    }
    // The fallback works colour by colour. "#10203" has five hex digits, so Background takes Dark
    // Mode's (20, 20, 20), while the readable Normal "#FFFFFF" still applies.
    defineScheme(f.settings.CustomColorSchemes[2], "Broken", "#10203");
    f.settings.CustomColorSchemes[2].Comment = "green";
    f.schemes.pEditorSyntaxColor_GetColorSchemeColors(7);
    EXPECT_EQ(f.color(EditorColorIndex::Background), Color::fromRgb(20, 20, 20));
    EXPECT_EQ(f.color(EditorColorIndex::Comment), Color::fromRgb(96, 139, 77));
    EXPECT_EQ(f.color(EditorColorIndex::Normal), Color::fromRgb(255, 255, 255));
}

TEST(EditorColorSchemes, EditorOpensWithDefaultsAndClosesBackToTheCurrentScheme)
{
    Fixture f;
    // Opening with true fills the working copies of all three slots. Undefined slots get default
    // colours, a "Default values" status and names "Custom Color Scheme N" counted from 1. Nothing
    // is written to the settings, so Set stays false.
    f.schemes.pEditorSyntaxColor_CustomSchemesLoad(true);
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeStatus(0), "Default values");
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeName(0), "Custom Color Scheme 1");
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeName(2), "Custom Color Scheme 3");
    // Colours read back as "#RRGGBB" texts. Slot 0's colour 0 is "#141414", which is (20, 20, 20).
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeColor(0, 0), "#141414");
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeColor(0, 10), "#0000FF");
    EXPECT_FALSE(f.settings.CustomColorSchemes[0].Set);

    f.schemes.pEditorSyntaxColor_ApplyCustomScheme(0); // the preview
    EXPECT_EQ(f.color(EditorColorIndex::Normal), Color::fromRgb(255, 0x60, 0x60));
    // Closing with false calls the host twice, first with -1 and then with 0. Nothing was saved,
    // so no custom scheme becomes defined.
    f.schemes.pEditorSyntaxColor_CustomSchemesLoad(false);
    EXPECT_EQ(f.host.calls, std::vector<int>({-1, 0}));
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeCnt(), 0);
}

TEST(EditorColorSchemes, CancelRestoresAndSaveDefines)
{
    Fixture f;
    // Slot 1 is defined before opening, so its working copy starts from the settings and its
    // status reads "Values from .ini".
    defineScheme(f.settings.CustomColorSchemes[1], "Before", "#102030");
    f.schemes.pEditorSyntaxColor_CustomSchemesLoad(true);
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeStatus(1), "Values from .ini");
    f.schemes.pEditorSyntaxColor_SetCustomSchemeName(1, "After");
    // Setting a colour changes the working copy and also the live colours: slot 1's colour 2 shows
    // up at once as Comment.
    f.schemes.pEditorSyntaxColor_SetCustomSchemeColor(1, 0, Color::fromRgb(1, 2, 3));
    f.schemes.pEditorSyntaxColor_SetCustomSchemeColor(1, 2, Color::fromRgb(0xAB, 0, 0));
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeColor(1, 0), "#010203");
    EXPECT_EQ(f.color(EditorColorIndex::Comment), Color::fromRgb(0xAB, 0, 0));
    // CustomSchemeSave(1) leaves the settings' slot 1 as it was at opening, with name "Before" and
    // background "#102030", despite the edits above.
    f.schemes.pEditorSyntaxColor_CustomSchemeSave(1);
    EXPECT_EQ(f.settings.CustomColorSchemes[1].Name, "Before");
    EXPECT_EQ(f.settings.CustomColorSchemes[1].Background, "#102030");

    f.schemes.pEditorSyntaxColor_SetCustomSchemeColor(0, 1, Color::fromRgb(9, 9, 9));
    // CustomSchemeSaved(0) defines the slot in the settings, sets the status "Edits saved" and
    // asks for one save with mask 0x80000. Slot 2 saves with mask 0x200000.
    f.schemes.pEditorSyntaxColor_CustomSchemeSaved(0);
    EXPECT_TRUE(f.settings.CustomColorSchemes[0].Set);
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeStatus(0), "Edits saved");
    EXPECT_EQ(f.saver.masks, std::vector<std::int32_t>({0x80000}));
    f.schemes.pEditorSyntaxColor_CustomSchemeSaved(2);
    EXPECT_EQ(f.saver.masks.back(), 0x200000);

    // Cancel after Save: back to the opening, status and set flag included.
    f.schemes.pEditorSyntaxColor_CustomSchemeSave(0);
    // Cancelling after a save undoes the save: Set returns to false, and the colour texts return
    // to the defaults seen at opening.
    EXPECT_FALSE(f.settings.CustomColorSchemes[0].Set);
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeStatus(0), "Default values");
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeColor(0, 1), "#FF6060");
}

TEST(EditorColorSchemes, SlotsAndIndicesOutOfRangeDoNothing)
{
    Fixture f;
    const EditorColors before = f.schemes.colors();
    // Colour index 11 is past the last colour and slot 3 is past the three slots. Neither call
    // changes the live colours.
    f.schemes.pEditorSyntaxColor_SetCustomSchemeColor(1, 11, Color::fromRgb(1, 1, 1));
    f.schemes.pEditorSyntaxColor_SetCustomSchemeColor(3, 0, Color::fromRgb(1, 1, 1));
    EXPECT_EQ(f.schemes.colors(), before);
    EXPECT_EQ(f.host.calls.size(), 2u); // still recoloured and repainted
    f.schemes.pEditorSyntaxColor_SetCustomSchemeName(3, "x");
    // Out-of-range getters return empty text, including slot -1, colour 11 and status slot 5.
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeName(3), "");
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeName(-1), "");
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeColor(0, 11), "");
    EXPECT_EQ(f.schemes.pEditorSyntaxColor_GetCustomSchemeStatus(5), "");
    // Neither out-of-range slot asks the saver for anything.
    f.schemes.pEditorSyntaxColor_CustomSchemeSaved(3);
    f.schemes.pEditorSyntaxColor_CustomSchemeSave(-2);
    EXPECT_TRUE(f.saver.masks.empty());
}
