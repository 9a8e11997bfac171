// The menu bar's lists taken from the running program: the settings record and the editor's
// colour schemes.
#pragma once

#include "common/AppSettings.h"
#include "shell/menus/MenuBar.h"

class EditorColorSchemes;
class modFileRecents;

class AppMenuBarSources final : public MenuBarSources {
public:
    AppMenuBarSources(const AppSettings& settings, modFileRecents& recents,
                      const EditorColorSchemes& schemes)
        : m_settings(settings), m_recents(recents), m_schemes(schemes)
    {
    }

    // The recent-files list, reloaded from the settings at each opening of the menu.
    QStringList recentFiles() const override;
    int currentColorScheme() const override;
    QStringList builtInSchemeNames() const override;
    // Each custom scheme whose Set flag is on, with its slot, so the check mark follows the slot.
    std::vector<CustomScheme> customSchemes() const override;

private:
    const AppSettings& m_settings;
    modFileRecents& m_recents;
    const EditorColorSchemes& m_schemes;
};
