// The menu bar's lists read from the settings record and the colour schemes.
#include "shell/menus/AppMenuBarSources.h"

#include "editor/syntax/EditorColorSchemes.h"
#include "shell/settings/modFileRecents.h"

// The list comes from m_recents; pRecentCount is called on it first and its return value is
// dropped.
QStringList AppMenuBarSources::recentFiles() const
{
    m_recents.pRecentCount();
    return m_recents.list();
}

int AppMenuBarSources::currentColorScheme() const
{
    return m_schemes.pEditorSyntaxColor_GetSchemeIdx();
}

QStringList AppMenuBarSources::builtInSchemeNames() const
{
    return m_schemes.pEditorSyntaxColor_GetBuiltInNames();
}

std::vector<MenuBarSources::CustomScheme> AppMenuBarSources::customSchemes() const
{
    std::vector<CustomScheme> set;
    // The slot is the vector index itself, so a skipped slot leaves a gap: if slots 0 and 2 are
    // set, the result is {0, name} and {2, name}, and the menu maps them to schemes 5 and 7.
    for (int slot = 0; slot < int(m_settings.CustomColorSchemes.size()); ++slot) {
        const CustomColorScheme& scheme = m_settings.CustomColorSchemes[std::size_t(slot)];
        if (scheme.Set)
            set.push_back({slot, scheme.Name});
    }
    return set;
}
