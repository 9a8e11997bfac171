// One table from command number to action, and one from context-menu item to action.
#include "shell/menus/MenuDispatch.h"

#include <algorithm>
#include <array>

namespace {

using Action = void (*)(MenuDispatch&, int);

// One table row. The captureless lambdas below convert to the plain Action function pointer.
template <typename Code>
struct Row {
    Code code;
    Action action;
};

} // namespace

// The tables live in a friend so that their actions reach the dispatcher's targets and state.
struct MenuDispatchTable {
    // m_targets is private; this friend accessor lets the table's lambdas reach it.
    static CommandTargets& t(MenuDispatch& d) { return d.m_targets; }

    // The array size must equal the row count. Extra initializers fail to compile, and missing
    // ones leave null actions that the static_asserts below catch.
    static constexpr std::array<Row<MenuCommand>, 42> commands = {{
        {MenuCommand::FileNew, [](MenuDispatch& d, int) { t(d).editor.pEditor_FileNew(); }},
        {MenuCommand::Open,
         [](MenuDispatch& d, int) { t(d).mainWindow.pPromptToSave(SaveTask::OpenFile); }},
        {MenuCommand::Save, [](MenuDispatch& d, int) { t(d).editor.pEditor_FileSave(false); }},
        {MenuCommand::SaveAs, [](MenuDispatch& d, int) { t(d).editor.pEditor_FileSave(true); }},
        {MenuCommand::CloseDoc,
         [](MenuDispatch& d, int) { t(d).mainWindow.pPromptToSave(SaveTask::CloseDocument); }},
        {MenuCommand::Exit,
         [](MenuDispatch& d, int) { t(d).mainWindow.pPromptToSave(SaveTask::Quit); }},
        {MenuCommand::FileOpenSample,
         [](MenuDispatch& d, int sub) {
             // The index is kept on the dispatcher, since pPromptToSave receives only the task.
             d.mlngSampleIdx = sub;
             t(d).mainWindow.pPromptToSave(SaveTask::OpenSample);
         }},
        {MenuCommand::FileOpenRecent,
         [](MenuDispatch& d, int sub) { t(d).editor.pEditor_FileOpenRecent(sub); }},
        {MenuCommand::FileExplorer, [](MenuDispatch& d, int) { t(d).tools.showFileExplorer(); }},
        {MenuCommand::Copy, [](MenuDispatch& d, int) { t(d).editor.pEditor_MenuCopyPaste(9); }},
        {MenuCommand::Paste, [](MenuDispatch& d, int) { t(d).editor.pEditor_MenuCopyPaste(10); }},
        {MenuCommand::Undo, [](MenuDispatch& d, int) { t(d).editor.pEditor_Undo(); }},
        {MenuCommand::Find,
         [](MenuDispatch& d, int) { t(d).tools.showFind(-30, 30, true, false); }},
        {MenuCommand::ZoomIn, [](MenuDispatch& d, int) { t(d).editor.pEditor_Zoom(1); }},
        {MenuCommand::ZoomOut, [](MenuDispatch& d, int) { t(d).editor.pEditor_Zoom(-1); }},
        {MenuCommand::ZoomReset, [](MenuDispatch& d, int) { t(d).editor.pEditor_Zoom(0); }},
        {MenuCommand::Preferences,
         [](MenuDispatch& d, int) { t(d).mainWindow.showPreferences(100, 50); }},
        {MenuCommand::CompilerSearch,
         [](MenuDispatch& d, int) { t(d).run.showCompilerSearch(100, 50); }},
        {MenuCommand::ColorPicker,
         [](MenuDispatch& d, int) { t(d).mainWindow.showColorPicker(200, 50, false, -1); }},
        {MenuCommand::Terminal, [](MenuDispatch& d, int) { d.pShowTerminalDocked(); }},
        {MenuCommand::Clipboards, [](MenuDispatch& d, int) { t(d).tools.showClipboards(); }},
        {MenuCommand::Outline, [](MenuDispatch& d, int) { t(d).tools.showOutline(); }},
        {MenuCommand::ViewFileExplorer,
         [](MenuDispatch& d, int) { t(d).tools.showFileExplorer(); }},
        {MenuCommand::AiAssistant,
         [](MenuDispatch& d, int) { t(d).effects.showAiAssistant(100, 50, false, false); }},
        {MenuCommand::SerialTerm, [](MenuDispatch& d, int) { t(d).run.showSerialMonitor(); }},
        {MenuCommand::CmdWindow, [](MenuDispatch& d, int) { t(d).run.openCommandWindow(); }},
        {MenuCommand::EditorDiagnostics,
         [](MenuDispatch& d, int) { t(d).mainWindow.showEditorDiagnostics(); }},
        {MenuCommand::SoundDiag,
         [](MenuDispatch& d, int) { t(d).effects.showSoundDiagnostics(); }},
        {MenuCommand::SoundProps,
         [](MenuDispatch& d, int) { t(d).effects.showSoundProps(100, 50, false, false); }},
        {MenuCommand::WindowsList, [](MenuDispatch& d, int) { t(d).run.showSystemList(false); }},
        {MenuCommand::ProcessList, [](MenuDispatch& d, int) { t(d).run.showSystemList(true); }},
        {MenuCommand::BouncyHouse, [](MenuDispatch& d, int) { t(d).effects.effectMenu(2); }},
        {MenuCommand::MoshPit, [](MenuDispatch& d, int) { t(d).effects.effectMenu(1); }},
        {MenuCommand::Dance, [](MenuDispatch& d, int) { t(d).effects.effectMenu(0); }},
        {MenuCommand::DigitalRain, [](MenuDispatch& d, int) { t(d).effects.effectMenu(3); }},
        {MenuCommand::SwissCheeze, [](MenuDispatch& d, int) { t(d).effects.effectMenu(4); }},
        {MenuCommand::ColorShifting,
         [](MenuDispatch& d, int) { t(d).effects.colorShiftSet(true); }},
        {MenuCommand::AnimationStop, [](MenuDispatch& d, int) { t(d).effects.effectMenu(5); }},
        {MenuCommand::ColorSchemeSetup,
         [](MenuDispatch& d, int) { t(d).tools.showColorSchemeProps(300, 50, false); }},
        {MenuCommand::HelpMain, [](MenuDispatch& d, int) { t(d).mainWindow.showHelp(); }},
        {MenuCommand::About, [](MenuDispatch& d, int) { t(d).mainWindow.showAbout(); }},
        {MenuCommand::GeneralDiagnostics,
         [](MenuDispatch& d, int) { t(d).mainWindow.showGeneralDiagnostics(); }},
    }};

    // The tab menu's items act on the tab it was opened for (the int); the title bar's ignore it.
    static constexpr std::array<Row<PopUpItemId>, 6> tabItems = {{
        {PopUpItemId::Save, [](MenuDispatch& d, int) { t(d).editor.pEditor_FileSave(false); }},
        {PopUpItemId::SaveAs, [](MenuDispatch& d, int) { t(d).editor.pEditor_FileSave(true); }},
        {PopUpItemId::Close,
         [](MenuDispatch& d, int) { t(d).mainWindow.pPromptToSave(SaveTask::CloseDocument); }},
        {PopUpItemId::OpenFolder, [](MenuDispatch& d, int) { d.openDocumentFolder(); }},
        {PopUpItemId::MoveTabLeft,
         [](MenuDispatch& d, int tab) { t(d).mainWindow.tabMoveLeft(tab); }},
        {PopUpItemId::MoveTabRight,
         [](MenuDispatch& d, int tab) { t(d).mainWindow.tabMoveRight(tab); }},
    }};

    // objectIdx is passed to each action but ignored by all seven.
    static constexpr std::array<Row<PopUpItemId>, 7> titleBarItems = {{
        {PopUpItemId::ShowFileExplorer,
         [](MenuDispatch& d, int) { t(d).tools.showFileExplorer(); }},
        {PopUpItemId::ShowOutline, [](MenuDispatch& d, int) { t(d).tools.showOutline(); }},
        {PopUpItemId::ShowClipboard, [](MenuDispatch& d, int) { t(d).tools.showClipboards(); }},
        {PopUpItemId::ShowTerminal, [](MenuDispatch& d, int) { d.pShowTerminalDocked(); }},
        {PopUpItemId::ShowAiAssistant,
         [](MenuDispatch& d, int) { t(d).effects.showAiAssistant(100, 50, false, false); }},
        {PopUpItemId::ShowDucky, [](MenuDispatch& d, int) { t(d).effects.showDucky(100, 0); }},
        {PopUpItemId::ShowHealthItems,
         [](MenuDispatch& d, int) { t(d).effects.showHealthItems(-30, 30, true, false); }},
    }};

    // A value-initialized row, one past the listed rows, has a null action, so this returns false
    // for it.
    template <typename Code, std::size_t N>
    static constexpr bool complete(const std::array<Row<Code>, N>& table)
    {
        return std::all_of(table.begin(), table.end(),
                           [](const Row<Code>& row) { return row.action != nullptr; });
    }

    // Linear search. If two rows share a code, the first one wins; an unknown code gives nullptr.
    template <typename Code, std::size_t N>
    static Action find(const std::array<Row<Code>, N>& table, Code code)
    {
        auto row = std::find_if(table.begin(), table.end(),
                                [code](const Row<Code>& r) { return r.code == code; });
        return row == table.end() ? nullptr : row->action;
    }
};

// A table declared longer than its rows would leave rows without an action.
static_assert(MenuDispatchTable::complete(MenuDispatchTable::commands));
// These checks run at compile time, so a missing row fails the build rather than doing nothing at
// run time.
static_assert(MenuDispatchTable::complete(MenuDispatchTable::tabItems));
static_assert(MenuDispatchTable::complete(MenuDispatchTable::titleBarItems));

// Any int is cast to MenuCommand; a value with no row gives false.
bool MenuDispatch::isCommand(int menuEnum)
{
    return MenuDispatchTable::find(MenuDispatchTable::commands, MenuCommand(menuEnum)) != nullptr;
}

void MenuDispatch::pMenuEvents(int menuEnum, int subMenuIdx)
{
    // An unknown command runs nothing.
    if (Action action = MenuDispatchTable::find(MenuDispatchTable::commands, MenuCommand(menuEnum)))
        action(*this, subMenuIdx);
    // The menu window is hidden after every call, matched or not, and after the action has run.
    m_targets.mainWindow.hideMenuWindow();
}

// Menu kinds other than the tab and title bar menus find no table, so nothing runs.
void MenuDispatch::pPopUpMenuReturn(PopUpMenuKind menuType, PopUpItemId menuItem, int objectIdx)
{
    Action action = nullptr;
    if (menuType == PopUpMenuKind::DocumentTab)
        action = MenuDispatchTable::find(MenuDispatchTable::tabItems, menuItem);
    else if (menuType == PopUpMenuKind::TitleBar)
        action = MenuDispatchTable::find(MenuDispatchTable::titleBarItems, menuItem);
    if (action)
        action(*this, objectIdx);
}

// The document is activated first, and the menu-bar window is closed afterwards.
void MenuDispatch::TabClick(int tabIdx)
{
    m_targets.editor.pEditor_FileTabClick(tabIdx);
    m_targets.mainWindow.pMenuHide();
}

void MenuDispatch::pShowTerminalDocked()
{
    // The anchor is one pixel beyond the window's right edge, at its top; it is stored on the
    // dispatcher before the terminal is shown there.
    const QRect rect = m_targets.mainWindow.windowRect();
    mlngTermAnchorX = rect.x() + rect.width();
    mlngTermAnchorY = rect.y();
    m_targets.run.showTerminal(mlngTermAnchorX, mlngTermAnchorY);
}

// A document that was never saved has no folder to show; its name holds no "/".
void MenuDispatch::openDocumentFolder()
{
    // "/a/b.txt" gives slash 2 and opens "/a"; "/b.txt" gives slash 0 and opens "/".
    const QString path = m_targets.editor.pEditor_GetFilePathWName();
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return;
    m_targets.desktop.openFolder(slash == 0 ? QStringLiteral("/") : path.left(slash));
}
