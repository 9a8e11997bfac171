// Colour schemes: built-in tables, custom schemes converted from their "#RRGGBB" texts, and the
// colour-scheme editor's load, preview, edit, save and cancel.
#include "editor/syntax/EditorColorSchemes.h"

#include "common/IniSectionSaver.h"
#include "common/modColorConversions.h"

namespace {

// Display names of the colours, in the same order as kColorFields below, so one ColorIdx picks
// both a colour's name and its text.
constexpr std::array<const char*, kEditorColorCount> kColorNames = {
    "Background", "Normal", "Comment", "Keyword", "Function",   "String",
    "Operator",   "Bracket", "Number", "Selected", "SelectedBack"};

// The colour texts of a custom scheme, in the order of EditorColors.
constexpr std::array<QString CustomColorScheme::*, kEditorColorCount> kColorFields = {
    &CustomColorScheme::Background, &CustomColorScheme::Normal,   &CustomColorScheme::Comment,
    &CustomColorScheme::Keyword,    &CustomColorScheme::Function, &CustomColorScheme::String,
    &CustomColorScheme::Operator,   &CustomColorScheme::Bracket,  &CustomColorScheme::Number,
    &CustomColorScheme::Selected,   &CustomColorScheme::SelectedBack};

// What the colour-scheme editor puts into a scheme that is not defined yet.
constexpr std::array<const char*, kEditorColorCount> kDefaultColorTexts = {
    "#141414", "#FF6060", "#FF8000", "#FFFF00", "#00FF00", "#00FF80",
    "#00FFFF", "#0000C0", "#C000C0", "#FFFFFF", "#0000FF"};

// The ini section of each custom slot, indexed by slot; pEditorSyntaxColor_CustomSchemeSaved
// writes only the section of the slot it saves.
constexpr std::array<std::int32_t, kCustomSchemeCount> kSectionMasks = {
    isecCUSTOM_COLOR_SCHEME_1, isecCUSTOM_COLOR_SCHEME_2, isecCUSTOM_COLOR_SCHEME_3};

// Subtracting this from a scheme number gives the custom slot, so the first custom scheme is slot
// 0.
constexpr int kFirstCustomScheme = kBuiltInSchemeCount;

bool validColorIdx(int ColorIdx) { return ColorIdx >= 0 && ColorIdx < kEditorColorCount; }

} // namespace

EditorColorSchemes::EditorColorSchemes(AppSettings& settings, IniSectionSaver& saver,
                                       EditorColorSchemesHost& host)
    : m_settings(settings), m_saver(saver), m_host(host)
{
}

// Returns a pointer into the settings, or nullptr for a slot outside 0 to kCustomSchemeCount - 1;
// every slot method below depends on this bound check.
CustomColorScheme* EditorColorSchemes::scheme(int Slot)
{
    if (Slot < 0 || Slot >= kCustomSchemeCount)
        return nullptr;
    return &m_settings.CustomColorSchemes[std::size_t(Slot)];
}

// Reuses the non-const overload's bound check and only reads through the result.
const CustomColorScheme* EditorColorSchemes::scheme(int Slot) const
{
    return const_cast<EditorColorSchemes*>(this)->scheme(Slot);
}

// Starting from the first built-in table means a colour text that pHexToColor does not read keeps
// that table's colour, while every text that does read replaces its own entry.
EditorColors EditorColorSchemes::colorsFromTexts(const CustomColorScheme& custom) const
{
    EditorColors colors = BuiltInSchemes::kColors[0];
    for (int i = 0; i < kEditorColorCount; ++i) {
        if (const auto color = modColorConversions::pHexToColor(custom.*kColorFields[i]))
            colors[std::size_t(i)] = *color;
    }
    return colors;
}

// A number outside both ranges makes scheme() return null, so m_colors stays as it was.
void EditorColorSchemes::pEditorSyntaxColor_GetColorSchemeColors(int Scheme)
{
    if (Scheme >= 0 && Scheme < kBuiltInSchemeCount) {
        m_colors = BuiltInSchemes::kColors[std::size_t(Scheme)];
        return;
    }
    const int slot = Scheme - kFirstCustomScheme;
    const CustomColorScheme* custom = scheme(slot);
    if (!custom)
        return;
    if (!custom->Set) {
        m_colors = BuiltInSchemes::kColors[0];
        return;
    }
    // The texts are converted again at each load, so edits made to them since the last ini read
    // are used; m_converted keeps the last conversion per slot.
    ConvColorsToFromHex(slot, false);
    m_colors = m_converted[std::size_t(slot)];
}

// A negative Scheme, such as the -1 schemeOfMenuEntry gives for an unmatched entry, only reloads
// the stored scheme and saves nothing.
void EditorColorSchemes::pEditor_SelectScheme(int Scheme)
{
    if (Scheme >= 0) {
        m_settings.Editor.ColorScheme = Scheme;
        m_saver.pIniFile_SaveSections(isecEDITOR);
    }
    pEditorSyntaxColor_GetColorSchemeColors(m_settings.Editor.ColorScheme);
}

int EditorColorSchemes::schemeOfMenuEntry(int MenuIndex, int FirstCustomIndex) const
{
    // FirstCustomIndex 0 means the menu has no custom entries, so every index is taken as a
    // built-in scheme.
    if (FirstCustomIndex == 0 || MenuIndex < FirstCustomIndex)
        return MenuIndex;
    int wanted = MenuIndex - FirstCustomIndex;
    for (int slot = 0; slot < kCustomSchemeCount; ++slot) {
        // Because of the &&, only defined slots use up a menu entry. Example: FirstCustomIndex 5,
        // slots 0 and 2 defined, MenuIndex 6 gives wanted 1; slot 0 takes it to 0, slot 1 is
        // skipped, slot 2 returns kFirstCustomScheme + 2.
        if (scheme(slot)->Set && wanted-- == 0)
            return kFirstCustomScheme + slot;
    }
    return -1; // no such entry: nothing is chosen
}

int EditorColorSchemes::pEditorSyntaxColor_GetSchemeIdx() const
{
    return m_settings.Editor.ColorScheme;
}

QStringList EditorColorSchemes::pEditorSyntaxColor_GetBuiltInNames() const
{
    QStringList names;
    for (const char* name : BuiltInSchemes::kNames)
        names << QString::fromLatin1(name);
    return names;
}

// Recounts on each call and keeps the count in m_customSchemeCnt.
int EditorColorSchemes::pEditorSyntaxColor_GetCustomSchemeCnt()
{
    m_customSchemeCnt = 0;
    for (const CustomColorScheme& custom : m_settings.CustomColorSchemes)
        m_customSchemeCnt += custom.Set ? 1 : 0;
    return m_customSchemeCnt;
}

// Defined names in slot order, the same order schemeOfMenuEntry counts menu entries in.
QStringList EditorColorSchemes::pEditorSyntaxColor_GetCustomSchemeNames() const
{
    QStringList names;
    for (const CustomColorScheme& custom : m_settings.CustomColorSchemes) {
        if (custom.Set)
            names << custom.Name;
    }
    return names;
}

void EditorColorSchemes::pEditorSyntaxColor_CustomSchemesFromIni()
{
    for (int slot = 0; slot < kCustomSchemeCount; ++slot)
        ConvColorsToFromHex(slot, false);
}

// With ToHex true, or for an undefined or out-of-range slot, m_converted keeps whatever that slot
// held before.
void EditorColorSchemes::ConvColorsToFromHex(int Slot, bool ToHex)
{
    const CustomColorScheme* custom = scheme(Slot);
    if (!custom || !custom->Set || ToHex)
        return;
    m_converted[std::size_t(Slot)] = colorsFromTexts(*custom);
}

void EditorColorSchemes::pEditorSyntaxColor_CustomSchemesLoad(bool Begin)
{
    // Closing the editor reloads the current scheme (KeepColors 0), which replaces any colours
    // previewed while it was open.
    if (!Begin) {
        m_host.pEditor_SetCustomColorSchemeEditColors(0);
        return;
    }
    for (int slot = 0; slot < kCustomSchemeCount; ++slot) {
        // The slot is always in range here, so scheme() never returns null.
        CustomColorScheme& custom = *scheme(slot);
        if (custom.Set) {
            m_status[std::size_t(slot)] = ValuesFromIni;
            continue;
        }
        // Undefined slots get a default name and colour texts but keep Set false, so they stay out
        // of the menu until saved.
        m_status[std::size_t(slot)] = DefaultValues;
        custom.Name = QStringLiteral("Custom Color Scheme %1").arg(slot + 1);
        for (int i = 0; i < kEditorColorCount; ++i)
            custom.*kColorFields[i] = QString::fromLatin1(kDefaultColorTexts[i]);
    }
    // The backup is taken after the defaults are filled in, so cancelling brings back those
    // defaults, not empty texts.
    m_backup = m_settings.CustomColorSchemes;
    m_backupStatus = m_status;
}

void EditorColorSchemes::pEditorSyntaxColor_CustomSchemeSave(int Slot)
{
    // The whole struct is copied back, Set and Name included, so a cancelled slot is exactly as it
    // was when the editor opened.
    if (CustomColorScheme* custom = scheme(Slot)) {
        *custom = m_backup[std::size_t(Slot)];
        // The status is part of what the editor showed at its opening.
        m_status[std::size_t(Slot)] = m_backupStatus[std::size_t(Slot)];
    }
}

void EditorColorSchemes::pEditorSyntaxColor_CustomSchemeSaved(int Slot)
{
    CustomColorScheme* custom = scheme(Slot);
    if (!custom)
        return;
    // The texts are already in the settings, written there by the editing calls; this marks the
    // slot defined and writes just its own section.
    custom->Set = true;
    m_status[std::size_t(Slot)] = EditsSaved;
    m_saver.pIniFile_SaveSections(kSectionMasks[std::size_t(Slot)]);
}

QString EditorColorSchemes::pEditorSyntaxColor_GetColorName(int ColorIdx) const
{
    return validColorIdx(ColorIdx) ? QString::fromLatin1(kColorNames[std::size_t(ColorIdx)])
                                   : QString();
}

QString EditorColorSchemes::pEditorSyntaxColor_GetCustomSchemeName(int Slot) const
{
    const CustomColorScheme* custom = scheme(Slot);
    return custom ? custom->Name : QString();
}

void EditorColorSchemes::pEditorSyntaxColor_SetCustomSchemeName(int Slot, const QString& Name)
{
    if (CustomColorScheme* custom = scheme(Slot))
        custom->Name = Name;
}

QString EditorColorSchemes::pEditorSyntaxColor_GetCustomSchemeStatus(int Slot) const
{
    if (!scheme(Slot))
        return QString();
    // EditsNotSaved is never set in this file, so a slot shows that text only if other code sets
    // it.
    switch (m_status[std::size_t(Slot)]) {
    case DefaultValues:
        return QStringLiteral("Default values");
    case ValuesFromIni:
        return QStringLiteral("Values from .ini");
    case EditsNotSaved:
        return QStringLiteral("Edits not saved");
    case EditsSaved:
        return QStringLiteral("Edits saved");
    default:
        return QString();
    }
}

QString EditorColorSchemes::pEditorSyntaxColor_GetCustomSchemeColor(int Slot, int ColorIdx) const
{
    const CustomColorScheme* custom = scheme(Slot);
    return custom && validColorIdx(ColorIdx) ? custom->*kColorFields[std::size_t(ColorIdx)]
                                             : QString();
}

void EditorColorSchemes::pEditorSyntaxColor_SetCustomSchemeColor(int Slot, int ColorIdx,
                                                                 Color color)
{
    CustomColorScheme* custom = scheme(Slot);
    // The text goes into the scheme and the colour into the live set at once, so the view shows
    // the edit before any save.
    if (custom && validColorIdx(ColorIdx)) {
        const QString text = "#" + modColorConversions::pColorToHex(color);
        custom->*kColorFields[std::size_t(ColorIdx)] = text;
        m_colors[std::size_t(ColorIdx)] = color;
    }
    // KeepColors -1 is not 0, so the host hands out the live colours without reloading the scheme;
    // it is called even for a bad slot or index.
    m_host.pEditor_SetCustomColorSchemeEditColors(-1);
}

void EditorColorSchemes::pEditorSyntaxColor_ApplyCustomScheme(int Slot)
{
    // All eleven live colours are rebuilt from the slot's texts, with Dark Mode's colour for any
    // text that does not read.
    if (const CustomColorScheme* custom = scheme(Slot))
        m_colors = colorsFromTexts(*custom);
    m_host.pEditor_SetCustomColorSchemeEditColors(-1);
}
