// The context-menu vocabulary, the item lists of the menu kinds, building and answering.
#include "shell/menus/PopUpMenus.h"

#include <algorithm>

namespace {

using Id = PopUpItemId;

// The two blanks before each opening bracket are part of the captions.
constexpr PopUpItemInfo kItems[] = {
    {Id::Separator, "-", -1, false},
    {Id::Undo, "Undo", 59, false},
    {Id::Cut, "Cut  (Windows clipboard)", 13, true},
    {Id::Copy, "Copy  (Windows clipboard)", 15, true},
    {Id::Paste, "Paste  (Windows clipboard)", 16, true},
    {Id::Delete, "Delete", 0, true},
    {Id::CopyToClipboard1, "Copy To Clipboard 1", 15, true},
    {Id::CopyToClipboard2, "Copy To Clipboard 2", 15, true},
    {Id::CopyToClipboard3, "Copy To Clipboard 3", 15, true},
    {Id::PasteFromClipboard1, "Paste From Clipboard 1", 16, true},
    {Id::PasteFromClipboard2, "Paste From Clipboard 2", 16, true},
    {Id::PasteFromClipboard3, "Paste From Clipboard 3", 16, true},
    {Id::Find, "Find", 19, false},
    {Id::ShowLibraryInfo, "Show Library Info", 74, false},
    {Id::InsertBlankLine, "Insert Blank Line", 69, false},
    {Id::Insert2BlankLines, "Insert 2 Blank Lines", 70, false},
    {Id::Insert3BlankLines, "Insert 3 Blank Lines", 71, false},
    {Id::TerminalClear, "Clear", 0, false},
    {Id::TerminalCopyAll, "Copy All", 15, false},
    {Id::Save, "Save", 4, false},
    {Id::SaveAs, "Save As", 5, false},
    {Id::Close, "Close", 0, false},
    {Id::OpenFolder, "Open Folder", 3, false},
    {Id::MoveTabLeft, "Move Tab Left", 20, false},
    {Id::MoveTabRight, "Move Tab Right", 24, false},
    {Id::ShowFileExplorer, "Show File Explorer", 76, false},
    {Id::ShowOutline, "Show Outline", 56, false},
    {Id::ShowClipboard, "Show Clipboard", 37, false},
    {Id::ShowTerminal, "Show Terminal", 21, false},
    {Id::ShowAiAssistant, "Show AI Assistant", 79, false},
    {Id::ShowDucky, "Show Ducky", 82, false},
    {Id::ShowHealthItems, "Show Health Items", 80, false},
};

// Builds one display line from a code. The caption, icon and tested flag come from kItems. A
// tested entry such as Cut asks the editor whether it is enabled, while an untested one such as
// Undo is always enabled. A code outside 1..38 comes back invisible, with an empty caption, icon
// -1 and enabled left true.
PopUpMenuItem itemFor(const EditorCommands& editor, PopUpItemId code)
{
    PopUpMenuItem item;
    item.code = code;
    if (int(code) < 1 || int(code) > 38) {
        item.visible = false;
        return item;
    }
    // A code in range but absent from kItems keeps the defaults: empty caption, icon -1, enabled.
    if (const PopUpItemInfo* info = popUpItemInfo(code)) {
        item.caption = QString::fromLatin1(info->caption);
        item.icon = info->icon;
        item.enabled = !info->tested || editor.pEditor_MenuItemEnabled(code);
    }
    // Set apart from the lookup, so a Separator is marked as such even though its caption "-" is
    // also filled in.
    item.separator = code == Id::Separator;
    return item;
}

} // namespace

// Linear search of kItems that returns the first entry with the code. The pointer refers into the
// static table and stays valid for the whole run.
const PopUpItemInfo* popUpItemInfo(PopUpItemId code)
{
    auto it = std::find_if(std::begin(kItems), std::end(kItems),
                           [code](const PopUpItemInfo& info) { return info.code == code; });
    return it == std::end(kItems) ? nullptr : it;
}

// The lengths are Editor 23, or 24 with libInfo, then DocumentTab 9, TitleBar 7 and Terminal 2.
// Separators count as entries, and every list fits the 26 ItemSlots that pPopUpMenuBuild accepts.
std::vector<PopUpItemId> modMenus::itemList(PopUpMenuKind kind, bool libInfo)
{
    constexpr Id sep = Id::Separator;
    switch (kind) {
    case PopUpMenuKind::Editor: {
        std::vector<Id> list = {Id::Undo, sep, Id::Cut, Id::Copy, Id::Paste, Id::Delete, sep,
                                Id::CopyToClipboard1, Id::CopyToClipboard2, Id::CopyToClipboard3,
                                sep, Id::PasteFromClipboard1, Id::PasteFromClipboard2,
                                Id::PasteFromClipboard3, sep, Id::ShowClipboard, Id::ShowOutline,
                                sep, Id::Find};
        // Library info goes directly after Find and before the blank-line group. Every later index
        // shifts by one when it is present.
        if (libInfo)
            list.push_back(Id::ShowLibraryInfo);
        list.insert(list.end(),
                    {sep, Id::InsertBlankLine, Id::Insert2BlankLines, Id::Insert3BlankLines});
        return list;
    }
    case PopUpMenuKind::DocumentTab:
        return {Id::Save, Id::SaveAs, sep, Id::Close, sep, Id::OpenFolder, sep, Id::MoveTabLeft,
                Id::MoveTabRight};
    case PopUpMenuKind::TitleBar:
        return {Id::ShowFileExplorer, Id::ShowOutline, Id::ShowClipboard, Id::ShowTerminal,
                Id::ShowAiAssistant, Id::ShowDucky, Id::ShowHealthItems};
    case PopUpMenuKind::Terminal:
        return {Id::TerminalClear, Id::TerminalCopyAll};
    }
    // A kind value outside the four cases gives an empty list.
    return {};
}

// rebuildHost copies menuOpen from before this call. It is true when the last menu was not
// answered through mnuSubMenu_Click, which is the only place that clears it. The Terminal kind
// leaves owner, menuType, m_items and itemIds as the previous build left them.
PopUpMenuShown modMenus::pPopUpMenuShow(PopUpOwner newOwner, PopUpMenuKind kind, int object)
{
    PopUpMenuShown shown;
    objectIdx = object;
    shown.rebuildHost = menuOpen;
    menuOpen = true;
    // libInfoWanted is read here and reset only by menuClosed, so it applies to the one showing
    // that follows the right-button release.
    if (kind != PopUpMenuKind::Terminal)
        pPopUpMenuBuild(itemList(kind, libInfoWanted), newOwner, kind);

    switch (newOwner) {
    case PopUpOwner::DocumentTab:
    case PopUpOwner::TitleBar:
    case PopUpOwner::Editor:
        shown.show = true;
        shown.items = m_items;
        break;
    // The terminal items are built fresh from the fixed pair and are never stored in m_items or
    // itemIds. Both entries are untested, so they come out enabled.
    case PopUpOwner::Terminal:
        shown.show = true;
        shown.terminalMenu = true;
        for (Id code : itemList(PopUpMenuKind::Terminal, false))
            shown.items.push_back(itemFor(m_editor, code));
        break;
    }
    return shown;
}

// A list longer than ItemSlots is refused before any member changes. itemIds has 32 slots, so
// indexes up to 25 always fit. Slots past the new list keep older codes, but only indexes below
// m_items.size() are read back.
bool modMenus::pPopUpMenuBuild(const std::vector<PopUpItemId>& ids, PopUpOwner newOwner,
                               PopUpMenuKind kind)
{
    if (ids.size() > std::size_t(ItemSlots))
        return false;
    owner = newOwner;
    menuType = kind;
    m_items.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        m_items.push_back(itemFor(m_editor, ids[i]));
        itemIds[i] = ids[i];
    }
    return true;
}

// index is the item's position in the built list, with separators counted. For example, in the
// Editor menu index 2 gives itemIds[2] == Cut. An out-of-range index returns early and leaves
// menuOpen set.
void modMenus::mnuSubMenu_Click(int index)
{
    if (index < 0 || index >= int(m_items.size()))
        return;
    const PopUpItemId code = itemIds[std::size_t(index)];
    switch (owner) {
    case PopUpOwner::Editor:
        // The editor gets the kind as an int. Terminal and TitleBar answers pass object 0, and
        // DocumentTab passes the objectIdx saved at show time.
        m_editor.pEditor_PopUpMenuEvent(int(menuType), code);
        break;
    case PopUpOwner::Terminal:
        if (m_terminal)
            m_terminal->pPopUpMenuReturn(menuType, code, 0);
        break;
    case PopUpOwner::DocumentTab:
        if (m_mainWindow)
            m_mainWindow->pPopUpMenuReturn(menuType, code, objectIdx);
        break;
    case PopUpOwner::TitleBar:
        if (m_mainWindow)
            m_mainWindow->pPopUpMenuReturn(menuType, code, 0);
        break;
    }
    // Reached even when the owner's target is unregistered and got no answer.
    menuOpen = false;
}

// The terminal's items leave the menu marked open, so the next showing starts a fresh host.
void modMenus::mnuTerminalClear_Click()
{
    if (m_terminal)
        m_terminal->pPopUpMenuReturn(PopUpMenuKind::Terminal, Id::TerminalClear, 0);
}

// Reports Copy All to the registered terminal with object 0. Nothing happens when no terminal is
// set.
void modMenus::mnuTerminalCopyAll_Click()
{
    if (m_terminal)
        m_terminal->pPopUpMenuReturn(PopUpMenuKind::Terminal, Id::TerminalCopyAll, 0);
}
