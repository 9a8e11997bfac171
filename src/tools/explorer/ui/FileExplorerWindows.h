// The file explorer and its properties dialog for the whole run: each is loaded when first
// needed and unloaded by its close button, and loaded anew afterwards. A change in the dialog
// after the explorer was closed loads the explorer again without showing it.
#pragma once

#include "editor/syntax/modEditorSyntaxColor.h"
#include "tools/explorer/ui/frmFileExplorer.h"
#include "tools/explorer/ui/frmFileExplorerProps.h"

#include <memory>

class FileExplorerWindows {
public:
    struct Parts {
        FileExplorerSettings& settings;
        IniSectionSaver& saver;
        const Clock& clock;
        const art::ArtRegistry& art;
        const modWinAPIProcedures& windows;
        const modTextSize& textSize;
        // The program folder, asked each time the explorer loads: it is known once the program
        // has started up.
        std::function<QString()> programFolder;
        std::function<void(const QString&)> openFile; // modEditor.pEditor_FileOpen(path, False)
    };

    explicit FileExplorerWindows(Parts parts);
    ~FileExplorerWindows();

    // frmFileExplorer.pShow(OwnerForm): loads the explorer when needed and shows it.
    void showExplorer(QWidget* owner);
    // The close sequence: both windows go.
    void unloadAll();

    // The loaded windows; null while unloaded.
    frmFileExplorer* explorer() const { return m_explorer.get(); }
    frmFileExplorerProps* props() const { return m_props.get(); }

private:
    frmFileExplorer& loadExplorer();
    void showProps(frmFileExplorer* owner);
    void unloadExplorer();
    void unloadProps();

    Parts m_parts;
    modEditorSyntaxColor m_syntax; // the preview's colouring
    std::unique_ptr<frmFileExplorer> m_explorer;
    std::unique_ptr<frmFileExplorerProps> m_props;
};
