// The menus' commands carried out by the real editor module: Undo from the context menu, the
// right click that asks for the context menu, and Copy.
#include "shell/menus/EditorMenuCommands.h"

#include "editor/ModEditorFixture.h"

namespace {

class EditorMenuCommandsTest : public ModEditorFixture {
protected:
    // A right-button press and release on the top line of the text.
    void rightClick()
    {
        const EditorViewLayout& v = editor.layout();
        const double y = v.textTop + 2 + kCellHeight / 2;
        const double x = v.textLeft + 5;
        editor.pEditor_MouseDown(clsEditorBox::kButtonRight, 0, x, y);
        editor.pEditor_MouseUp(clsEditorBox::kButtonRight, 0, x, y);
    }

    EditorMenuCommands commands{editor};
};

TEST_F(EditorMenuCommandsTest, ContextMenuAndMenuBarUndoUndoAsCtrlZDoes)
{
    // The same edits undone by Ctrl+Z, by the context menu and by the Edit menu leave the same
    // text.
    const auto edit = [this] {
        editor.pEditor_FileNew();
        type("abc def");
        type("\r");
        type("ghi");
    };
    edit();
    ctrlKey('Z');
    const std::string afterCtrlZ = activeText();
    ASSERT_NE(afterCtrlZ, "abc def\rghi");

    edit();
    commands.pEditor_PopUpMenuEvent(int(PopUpMenuKind::Editor), PopUpItemId::Undo);
    EXPECT_EQ(activeText(), afterCtrlZ);
    edit();
    commands.pEditor_Undo();
    EXPECT_EQ(activeText(), afterCtrlZ);
}

TEST_F(EditorMenuCommandsTest, CopyFollowsTheSelectionAndReachesTheClipboard)
{
    commands.pEditor_FileNew();
    EXPECT_EQ(editor.docCount(), 2);
    type("word");
    EXPECT_FALSE(commands.pEditor_MenuItemEnabled(PopUpItemId::Copy));
    selectFirstCharacters(2);
    EXPECT_TRUE(commands.pEditor_MenuItemEnabled(PopUpItemId::Copy));
    commands.pEditor_MenuCopyPaste(int(MenuCommand::Copy));
    EXPECT_EQ(clipboard.text(), QStringLiteral("wo"));
}

TEST_F(EditorMenuCommandsTest, ARightClickInTheEditorAsksTheMainWindowForTheContextMenu)
{
    type("print");
    rightClick();
    ASSERT_EQ(host.contextMenus.size(), 1);
    // No auto-complete library is known here, so no "Show Library Info".
    EXPECT_FALSE(host.contextMenus.front());
}

} // namespace
