// The context menus: one item vocabulary, the item list of each menu kind, and the way back.
#pragma once

#include "shell/menus/CommandServices.h"

#include <QString>
#include <array>
#include <vector>

// One code of the vocabulary: its caption, its picture in the menu icon set, and whether it is
// offered only when the editor says it applies.
struct PopUpItemInfo {
    PopUpItemId code;
    const char* caption;
    int icon; // -1: no picture
    bool tested;
};

// The vocabulary entry of a code; nullptr for a code that belongs to no menu.
const PopUpItemInfo* popUpItemInfo(PopUpItemId code);

// One line of a menu as the window shows it.
struct PopUpMenuItem {
    PopUpItemId code = PopUpItemId::Separator;
    QString caption;
    int icon = -1;
    bool enabled = true;
    bool visible = true;
    bool separator = false;
};

// What the window pops up after a show request.
struct PopUpMenuShown {
    bool show = false;         // false: nothing to pop up (an owner without a menu)
    bool rebuildHost = false;  // the previous menu closed without a choice: start a fresh host
    bool terminalMenu = false; // the fixed terminal menu; its choices go to its own handlers
    std::vector<PopUpMenuItem> items;
};

// The module of the context menus. The main window and the terminal register themselves as the
// answer targets of their menus; a missing target gets no answer.
class modMenus {
public:
    // The item array of the host window holds this many items; a longer list is not built.
    static constexpr int ItemSlots = 26;

    explicit modMenus(EditorCommands& editor) : m_editor(editor) {}

    void setMainWindow(PopUpMenuReturn* mainWindow) { m_mainWindow = mainWindow; }
    void setTerminal(PopUpMenuReturn* terminal) { m_terminal = terminal; }

    // The item list of a menu kind; the editor's has "Show Library Info" only when asked for.
    static std::vector<PopUpItemId> itemList(PopUpMenuKind kind, bool libInfo);

    PopUpMenuShown pPopUpMenuShow(PopUpOwner owner, PopUpMenuKind menuType, int objectIdx);
    // Fills the item array; false (and nothing changed) for a list longer than the array.
    bool pPopUpMenuBuild(const std::vector<PopUpItemId>& itemIds, PopUpOwner owner,
                         PopUpMenuKind menuType);
    // The window calls this once the pop-up has closed, chosen or not.
    void menuClosed() { libInfoWanted = false; }

    void mnuSubMenu_Click(int index);
    void mnuTerminalClear_Click();
    void mnuTerminalCopyAll_Click();

    // The items of the last build, by item index.
    const std::vector<PopUpMenuItem>& items() const { return m_items; }

    bool menuOpen = false;
    PopUpOwner owner = PopUpOwner::Editor;
    PopUpMenuKind menuType = PopUpMenuKind::Editor;
    std::array<PopUpItemId, 32> itemIds{};
    int objectIdx = 0;
    // Set by the editor's right-button release when the word there is a known library name.
    bool libInfoWanted = false;

private:
    EditorCommands& m_editor;
    PopUpMenuReturn* m_mainWindow = nullptr;
    PopUpMenuReturn* m_terminal = nullptr;
    std::vector<PopUpMenuItem> m_items;
};
