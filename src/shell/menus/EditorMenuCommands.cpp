// Each menu command of the editor goes straight to modEditor.
#include "shell/menus/EditorMenuCommands.h"

#include "editor/modEditor.h"

void EditorMenuCommands::pEditor_FileNew()
{
    // Every method of this class passes its arguments unchanged to the modEditor method of the
    // same name and returns its result, so the menus depend only on EditorCommands and not on
    // modEditor.
    m_editor.pEditor_FileNew();
}

void EditorMenuCommands::pEditor_FileSave(bool saveAs)
{
    m_editor.pEditor_FileSave(saveAs);
}

void EditorMenuCommands::pEditor_FileOpenRecent(int index)
{
    m_editor.pEditor_FileOpenRecent(index);
}

void EditorMenuCommands::pEditor_FileTabClick(int tabIdx)
{
    m_editor.pEditor_FileTabClick(tabIdx);
}

void EditorMenuCommands::pEditor_MenuCopyPaste(int command)
{
    // MenuDispatch sends 9 for Copy and 10 for Paste.
    m_editor.pEditor_MenuCopyPaste(command);
}

void EditorMenuCommands::pEditor_Undo()
{
    m_editor.pEditor_Undo();
}

void EditorMenuCommands::pEditor_Zoom(int step)
{
    m_editor.pEditor_Zoom(step);
}

QString EditorMenuCommands::pEditor_GetFilePathWName() const
{
    // MenuDispatch::openDocumentFolder reads this path to find the folder to open.
    return m_editor.pEditor_GetFilePathWName();
}

bool EditorMenuCommands::pEditor_MenuItemEnabled(PopUpItemId item) const
{
    return m_editor.pEditor_MenuItemEnabled(item);
}

void EditorMenuCommands::pEditor_ColorSchemeMenu(int menuIndex, int firstCustomIndex)
{
    // firstCustomIndex is MenuBarModel::firstCustomItem, which is 0 when no custom scheme is
    // listed.
    m_editor.pEditor_ColorSchemeMenu(menuIndex, firstCustomIndex);
}

void EditorMenuCommands::pEditor_PopUpMenuEvent(int context, PopUpItemId command)
{
    m_editor.pEditor_PopUpMenuEvent(context, command);
}
