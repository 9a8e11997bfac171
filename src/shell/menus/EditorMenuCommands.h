// The menus' view of the editor: the document commands of the active document and the colour
// scheme choice, each carried out by modEditor.
#pragma once

#include "shell/menus/CommandServices.h"

class modEditor;

class EditorMenuCommands final : public EditorCommands {
public:
    explicit EditorMenuCommands(modEditor& editor) : m_editor(editor) {}

    void pEditor_FileNew() override;
    void pEditor_FileSave(bool saveAs) override;
    void pEditor_FileOpenRecent(int index) override;
    void pEditor_FileTabClick(int tabIdx) override;
    void pEditor_MenuCopyPaste(int command) override;
    void pEditor_Undo() override;
    void pEditor_Zoom(int step) override;
    QString pEditor_GetFilePathWName() const override;
    bool pEditor_MenuItemEnabled(PopUpItemId item) const override;
    void pEditor_ColorSchemeMenu(int menuIndex, int firstCustomIndex) override;
    void pEditor_PopUpMenuEvent(int context, PopUpItemId command) override;

private:
    modEditor& m_editor;
};
