// The menus' view of the editor: the document commands of the active document and the colour scheme
// choice, carried out by modEditor and the editor's colour schemes.
#pragma once

#include "editor/syntax/EditorColorSchemes.h"
#include "shell/CommandServices.h"

class IniSectionSaver;
class modEditor;

class EditorMenuCommands final : public EditorCommands, private EditorColorSchemesHost {
public:
    EditorMenuCommands(modEditor& editor, AppSettings& settings, IniSectionSaver& saver);

    // The colour scheme of the settings, with the custom schemes' colours as read, handed to every
    // document; what a main window does when it loads.
    void applyCurrentScheme();
    const EditorColorSchemes& schemes() const { return m_schemes; }
    EditorColorSchemes& schemes() { return m_schemes; }

    void pEditor_FileNew() override;
    void pEditor_FileSave(bool saveAs) override;
    void pEditor_FileOpenRecent(int index) override;
    void pEditor_FileTabClick(int tabIdx) override;
    void pEditor_MenuCopyPaste(int command) override;
    void pEditor_Undo() override;
    void pEditor_Zoom(int step) override;
    QString pEditor_GetFilePathWName() const override;
    bool pEditor_MenuItemEnabled(PopUpItemId item) const override;
    // Applies the scheme of a Color Scheme menu entry and saves it as the current one; an entry
    // that stands for no scheme changes nothing.
    void pEditor_ColorSchemeMenu(int menuIndex, int firstCustomIndex) override;
    void pEditor_PopUpMenuEvent(int context, PopUpItemId command) override;

private:
    void pEditor_SetCustomColorSchemeEditColors(int KeepColors) override;

    modEditor& m_editor;
    EditorColorSchemes m_schemes;
};
