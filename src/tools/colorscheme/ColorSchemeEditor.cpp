// Showing, editing, saving and cancelling the custom colour schemes.
#include "tools/colorscheme/ColorSchemeEditor.h"

#include "common/modColorConversions.h"
#include "editor/syntax/EditorColorSchemes.h"

ColorSchemeEditor::ColorSchemeEditor(EditorColorSchemes& schemes) : m_schemes(schemes) {}

void ColorSchemeEditor::load()
{
    // Loading with true comes before anything is read, so the names, codes and status below come
    // from the loaded custom schemes.
    m_schemes.pEditorSyntaxColor_CustomSchemesLoad(true);
    // Row names are read once here; pRefreshEntries fills only the codes and colours of each slot.
    for (int i = 0; i < kEditorColorCount; ++i)
        m_rows[std::size_t(i)].name = m_schemes.pEditorSyntaxColor_GetColorName(i);
    // Each opening starts on slot 0 and row 0, whatever was shown before.
    m_slot = 0;
    m_currentEntry = 0;
    pRefreshEntries();
}

void ColorSchemeEditor::unload()
{
    m_schemes.pEditorSyntaxColor_CustomSchemesLoad(false);
}

void ColorSchemeEditor::selectSlot(int slot)
{
    // An out-of-range slot keeps the shown slot and leaves the live colours alone.
    if (slot < 0 || slot >= kCustomSchemeCount)
        return;
    m_slot = slot;
    pRefreshEntries();
}

void ColorSchemeEditor::pRefreshEntries()
{
    // Applying first makes the slot the live colours before its values are read.
    m_schemes.pEditorSyntaxColor_ApplyCustomScheme(m_slot);
    m_name = m_schemes.pEditorSyntaxColor_GetCustomSchemeName(m_slot);
    m_status = m_schemes.pEditorSyntaxColor_GetCustomSchemeStatus(m_slot);
    for (int i = 0; i < kEditorColorCount; ++i) {
        Row& row = m_rows[std::size_t(i)];
        row.code = m_schemes.pEditorSyntaxColor_GetCustomSchemeColor(m_slot, i);
        // A code that does not read leaves the box as it was.
        if (const std::optional<Color> color = modColorConversions::pHexToColor(row.code))
            row.boxColor = *color;
    }
}

void ColorSchemeEditor::pickRow(int row)
{
    if (row >= 0 && row < kEditorColorCount)
        m_currentEntry = row;
}

bool ColorSchemeEditor::pApplyColorCode(const QString& code)
{
    const std::optional<Color> color = modColorConversions::pHexToColor(code);
    // An unreadable code returns false and leaves the row, its code and the scheme unchanged.
    if (!color)
        return false;
    Row& row = m_rows[std::size_t(m_currentEntry)];
    row.boxColor = *color;
    m_schemes.pEditorSyntaxColor_SetCustomSchemeColor(m_slot, m_currentEntry, row.boxColor);
    // The code is read back from the scheme instead of kept as passed, so the row shows the
    // scheme's own form of it.
    row.code = m_schemes.pEditorSyntaxColor_GetCustomSchemeColor(m_slot, m_currentEntry);
    return true;
}

void ColorSchemeEditor::setName(const QString& name)
{
    m_schemes.pEditorSyntaxColor_SetCustomSchemeName(m_slot, name);
    m_name = name;
}

void ColorSchemeEditor::save()
{
    m_schemes.pEditorSyntaxColor_CustomSchemeSaved(m_slot);
    // The status is read again because saving changes it.
    m_status = m_schemes.pEditorSyntaxColor_GetCustomSchemeStatus(m_slot);
}

void ColorSchemeEditor::cancel()
{
    m_schemes.pEditorSyntaxColor_CustomSchemeSave(m_slot);
    // The refresh applies the slot as the live colours again and rereads its name, status and
    // rows.
    pRefreshEntries();
}
