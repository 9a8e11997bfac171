// The menu bar's lists taken from the running program: the settings record and the editor's
// colour schemes.
#pragma once

#include "shell/AppSettings.h"
#include "shell/MenuBar.h"

class EditorColorSchemes;

class AppMenuBarSources final : public MenuBarSources {
public:
    AppMenuBarSources(const AppSettings& settings, const EditorColorSchemes& schemes)
        : m_settings(settings), m_schemes(schemes)
    {
    }

    // [Recent Files] File1 to File10 trimmed, the empty ones left out, File1 first.
    QStringList recentFiles() const override;
    int currentColorScheme() const override;
    QStringList builtInSchemeNames() const override;
    // Each custom scheme whose Set flag is on, with its slot, so the check mark follows the slot.
    std::vector<CustomScheme> customSchemes() const override;

private:
    const AppSettings& m_settings;
    const EditorColorSchemes& m_schemes;
};
