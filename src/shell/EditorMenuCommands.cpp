// Each menu command of the editor goes straight to modEditor; a scheme choice goes through the
// colour schemes first, then its colours to every document.
#include "shell/EditorMenuCommands.h"

#include "editor/modEditor.h"

// Passes each editor command from the menus on to modEditor unchanged, and owns the editor's
// colour schemes. The schemes are built with the settings, the INI saver and this object as their
// host. Through the host callback pEditor_SetCustomColorSchemeEditColors, the schemes push their
// colours to the editor. A Color Scheme menu choice is turned into a scheme index, selected, and
// its colours are handed to the editor.
EditorMenuCommands::EditorMenuCommands(modEditor& editor, AppSettings& settings,
                                       IniSectionSaver& saver)
    : m_editor(editor), m_schemes(settings, saver, *this)
{
}

void EditorMenuCommands::applyCurrentScheme()
{
    // The custom schemes are read from the INI file first, so the colours fetched next include
    // them.
    m_schemes.pEditorSyntaxColor_CustomSchemesFromIni();
    pEditor_SetCustomColorSchemeEditColors(0);
}

void EditorMenuCommands::pEditor_FileNew()
{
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
    return m_editor.pEditor_GetFilePathWName();
}

bool EditorMenuCommands::pEditor_MenuItemEnabled(PopUpItemId item) const
{
    return m_editor.pEditor_MenuItemEnabled(item);
}

void EditorMenuCommands::pEditor_ColorSchemeMenu(int menuIndex, int firstCustomIndex)
{
    const int scheme = m_schemes.schemeOfMenuEntry(menuIndex, firstCustomIndex);
    // A negative index means the menu entry stands for no scheme.
    if (scheme < 0)
        return;
    m_schemes.pEditor_SelectScheme(scheme);
    m_editor.pEditor_SetColors(m_schemes.colors());
}

void EditorMenuCommands::pEditor_PopUpMenuEvent(int context, PopUpItemId command)
{
    m_editor.pEditor_PopUpMenuEvent(context, command);
}

void EditorMenuCommands::pEditor_SetCustomColorSchemeEditColors(int KeepColors)
{
    // KeepColors 0 reloads the colours of the current scheme index; any other value pushes the
    // colours already held.
    if (KeepColors == 0)
        m_schemes.pEditorSyntaxColor_GetColorSchemeColors(
            m_schemes.pEditorSyntaxColor_GetSchemeIdx());
    m_editor.pEditor_SetColors(m_schemes.colors());
}
