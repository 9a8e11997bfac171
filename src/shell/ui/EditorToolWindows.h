// The editor tools' windows that the shell opens for the whole run: the file explorer with its
// properties dialog, and the custom colour-scheme editor. The application makes one; it fills
// the context's openers and the preferences' "Set Custom Scheme".
#pragma once

#include "controls/ui/modWinAPIProcedures.h"
#include "tools/explorer/ui/FileExplorerWindows.h"

#include <functional>
#include <memory>

class ShellPopUps;
struct PreferencesOpeners;
class frmColorSchemeProps;
class frmWireDiagram;
struct ShellContext;
struct SysFolders;

class EditorToolWindows {
public:
    // folders give the program folder once the start-up has found it; preferences get their
    // "Set Custom Scheme"; mainWindow answers the loaded main window, or null while there is none.
    EditorToolWindows(ShellContext& context, const SysFolders& folders, ShellPopUps& popUps,
                      PreferencesOpeners& preferences,
                      std::function<frmWireDiagram*()> mainWindow);
    ~EditorToolWindows();

    // frmColorSchemeProps.pShow: loads the editor when it is not loaded, shows it and places it
    // at the owner's corner plus (x, y).
    void showColorSchemeProps(QWidget* owner, int x, int y, bool noDock);
    void unloadAll();

    FileExplorerWindows& explorer() { return *m_explorer; }
    frmColorSchemeProps* colorSchemeProps() const { return m_schemeProps.get(); }

private:
    void unloadColorSchemeProps();

    ShellContext& m_context;
    ShellPopUps& m_popUps;
    modWinAPIProcedures m_windowUtilities;
    std::unique_ptr<FileExplorerWindows> m_explorer;
    std::unique_ptr<frmColorSchemeProps> m_schemeProps;
};
