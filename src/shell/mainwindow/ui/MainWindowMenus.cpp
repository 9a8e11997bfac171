// The main window's menus: what each menu reaches, and the windows that show them.
#include "shell/mainwindow/ui/MainWindowMenus.h"

#include "controls/ui/ScreenPlacement.h"
#include "effects/ui/EffectsSubsystem.h"
#include "shell/mainwindow/ui/MainWindowChrome.h"
#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/menus/ui/frmMenu.h"
#include "shell/menus/ui/frmPopUpMenu.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/ShellContext.h"
#include "tools/ui/ToolsSubsystem.h"

#include <QCursor>
#include <QWidget>

namespace {

// Where the menu bar window stands in the main window: right of the title bar's menu button, just
// below the title bar.
constexpr int kMenuPosX = 92;
// MenuShow hands these to pShowAsChild each time the menu bar window is shown.
constexpr int kMenuPosY = 22;

} // namespace

// Each ToolLink call does nothing when the program has no tools subsystem.
void MainWindowMenus::ToolLink::showFind(int posX, int posY, bool alignToRight, bool modal)
{
    if (m_context.tools)
        m_context.tools->showFind(posX, posY, alignToRight, modal);
}

void MainWindowMenus::ToolLink::showClipboards()
{
    if (m_context.tools)
        m_context.tools->showClipboards();
}

void MainWindowMenus::ToolLink::showOutline()
{
    if (m_context.tools)
        m_context.tools->showOutline();
}

// The order matters: pGetSample(n) selects sample n, and pGetSampleTitle then reports that
// selection's title. If either service is missing, the result is an empty string.
QString MainWindowMenus::ToolLink::sampleTitle(int n) const
{
    const SampleServices& samples = m_context.samples;
    if (!samples.pGetSample || !samples.pGetSampleTitle)
        return {};
    samples.pGetSample(n);
    return samples.pGetSampleTitle();
}

void MainWindowMenus::ToolLink::showFileExplorer()
{
    if (m_context.windows.showFileExplorer)
        m_context.windows.showFileExplorer(&m_window);
}

void MainWindowMenus::ToolLink::showColorSchemeProps(int x, int y, bool noDock)
{
    if (m_context.windows.showColorSchemeProps)
        m_context.windows.showColorSchemeProps(&m_window, x, y, noDock);
}

// This is null in a program without effects, and every effect command below checks it before
// calling.
EffectServices* MainWindowMenus::EffectCommands::effects() const
{
    return m_context.effects;
}

void MainWindowMenus::EffectCommands::showAiAssistant(int posX, int posY, bool alignToRight,
                                                      bool modal)
{
    if (EffectServices* e = effects())
        e->showAiAssistant(posX, posY, alignToRight, modal);
}

void MainWindowMenus::EffectCommands::showSoundDiagnostics()
{
    if (m_context.windows.showSoundDiagnostics)
        m_context.windows.showSoundDiagnostics(&m_window);
}

// Sound properties take no modal flag, so the fourth argument is dropped.
void MainWindowMenus::EffectCommands::showSoundProps(int posX, int posY, bool alignToRight, bool)
{
    if (m_context.windows.showSoundProps)
        m_context.windows.showSoundProps(&m_window, posX, posY, alignToRight);
}

void MainWindowMenus::EffectCommands::effectMenu(int item)
{
    if (EffectServices* e = effects())
        e->effectMenu(item);
}

void MainWindowMenus::EffectCommands::colorShiftSet(bool on)
{
    if (EffectServices* e = effects())
        e->colorShiftSet(on);
}

void MainWindowMenus::EffectCommands::showDucky(int posX, int posY)
{
    if (EffectServices* e = effects())
        e->showDucky(posX, posY);
}

void MainWindowMenus::EffectCommands::showHealthItems(int posX, int posY, bool alignToRight,
                                                      bool modal)
{
    if (EffectServices* e = effects())
        e->showHealthItems(posX, posY, alignToRight, modal);
}

// The initialisers after m_parts read m_parts and the members set up before them, so they depend
// on this declaration order. m_dispatch gets references to those members and falls back to
// m_systemDesktop when the parts carry no desktop.
MainWindowMenus::MainWindowMenus(MainWindowMenuParts parts)
    : m_parts(std::move(parts)), m_editorCommands(m_parts.editor.editor()),
      m_sources(m_parts.context.settings.appSettings(), m_parts.editor.recents(),
                m_parts.editor.colorSchemes()),
      m_tools(m_parts.context, m_parts.window), m_effects(m_parts.context, m_parts.window),
      m_dispatch({m_editorCommands, *this, m_parts.context.run, m_tools, m_effects,
                  m_parts.desktop ? *m_parts.desktop : m_systemDesktop}),
      m_menus(m_editorCommands)
{
    // The pop-up window is made now with the main window as its parent. The menu bar window waits
    // until the first MenuShow.
    m_popUps = new frmPopUpMenu(m_menus, &m_parts.window);
    // This lets the menu model call back into this object. The destructor clears it before
    // anything is deleted.
    m_menus.setMainWindow(this);
}

MainWindowMenus::~MainWindowMenus()
{
    // Emptying the hooks leaves the chrome's title bar and tab strip with empty members, which do
    // nothing, instead of lambdas that capture a destroyed this.
    if (m_hooks)
        *m_hooks = {};
    m_menus.setMainWindow(nullptr);
    // Deleting a QObject child removes it from its parent, so the main window will not delete
    // these two a second time.
    delete m_menuWindow;
    delete m_popUps;
}

void MainWindowMenus::connectHooks(MainWindowMenuHooks& hooks)
{
    // The pointer is kept only so the destructor can empty these hooks again.
    m_hooks = &hooks;
    hooks.menuShow = [this] { MenuShow(); };
    hooks.menuHide = [this] { pMenuHide(); };
    hooks.tabClick = [this](int tabIdx) { TabClick(tabIdx); };
    hooks.tabPopUpMenu = [this](int tabIdx) { tabPopUpMenu(tabIdx); };
    hooks.titleBarPopUpMenu = [this] { titleBarPopUpMenu(); };
}

frmMenu* MainWindowMenus::menuWindow() const
{
    return m_menuWindow;
}

void MainWindowMenus::MenuShow()
{
    mblnMenuShown = true;
    // The menu bar window is built on the first show and reused afterwards. It gets the
    // app-quitting flag by reference from the shell context.
    if (!m_menuWindow) {
        m_menuWindow = new frmMenu(&m_parts.window, m_editorCommands, *this, m_sources, m_tools,
                                   m_parts.context.shell.mblnAppQuitting);
    }
    m_menuWindow->pShowAsChild(kMenuPosX, kMenuPosY);
}

void MainWindowMenus::pMenuHide()
{
    // Without a preceding MenuShow this does nothing. The flag is cleared before the window is
    // hidden, so a nested hide returns at once.
    if (!mblnMenuShown)
        return;
    mblnMenuShown = false;
    hideMenuWindow();
}

// The dispatcher hides the menu window after every command but leaves mblnMenuShown alone.
void MainWindowMenus::hideMenuWindow()
{
    if (m_menuWindow)
        m_menuWindow->pHideMenu();
}

void MainWindowMenus::tabPopUpMenu(int tabIdx)
{
    pPopUpMenuShow(PopUpOwner::DocumentTab, PopUpMenuKind::DocumentTab, tabIdx);
}

void MainWindowMenus::titleBarPopUpMenu()
{
    pPopUpMenuShow(PopUpOwner::TitleBar, PopUpMenuKind::TitleBar, 0);
}

void MainWindowMenus::editorPopUpMenu(bool libInfoWanted)
{
    // This must be set before pPopUpMenuShow builds the Editor menu, which reads it.
    m_menus.libInfoWanted = libInfoWanted;
    pPopUpMenuShow(PopUpOwner::Editor, PopUpMenuKind::Editor, 0);
}

void MainWindowMenus::pPopUpMenuShow(PopUpOwner owner, PopUpMenuKind menuType, int objectIdx)
{
    // The model builds the items for this owner, kind and object index, and the menu pops up at
    // the cursor's global screen position.
    m_popUps->popUp(m_menus.pPopUpMenuShow(owner, menuType, objectIdx), QCursor::pos());
}

void MainWindowMenus::pMenuEvents(int menuEnum, int subMenuIdx)
{
    m_dispatch.pMenuEvents(menuEnum, subMenuIdx);
}

void MainWindowMenus::pPopUpMenuReturn(PopUpMenuKind menuType, PopUpItemId menuItem, int objectIdx)
{
    m_dispatch.pPopUpMenuReturn(menuType, menuItem, objectIdx);
}

void MainWindowMenus::pPromptToSave(SaveTask task)
{
    // An empty promptToSave hook makes a save prompt from the menus do nothing.
    if (m_parts.promptToSave)
        m_parts.promptToSave(task);
}

QRect MainWindowMenus::windowRect() const
{
    return windowPlace(m_parts.window);
}

void MainWindowMenus::showPreferences(int left, int top)
{
    if (m_parts.context.windows.showPreferences)
        m_parts.context.windows.showPreferences(&m_parts.window, left, top);
}

void MainWindowMenus::showColorPicker(int posX, int posY, bool alignToRight, int color)
{
    if (m_parts.context.windows.showColorPicker)
        m_parts.context.windows.showColorPicker(&m_parts.window, posX, posY, alignToRight, color);
}

void MainWindowMenus::showEditorDiagnostics()
{
    if (m_parts.context.windows.showEditorDiagnostics)
        m_parts.context.windows.showEditorDiagnostics(&m_parts.window);
}

void MainWindowMenus::showHelp()
{
    if (m_parts.context.windows.showHelp)
        m_parts.context.windows.showHelp(&m_parts.window);
}

void MainWindowMenus::showAbout()
{
    // The About box goes through the view directly, with no optional hook to check.
    m_parts.view.showAboutBox();
}

void MainWindowMenus::showGeneralDiagnostics()
{
    if (m_parts.context.windows.showGeneralDiagnostics)
        m_parts.context.windows.showGeneralDiagnostics(&m_parts.window);
}

void MainWindowMenus::tabMoveLeft(int tabIdx)
{
    // A move needs no tab text, so an empty string is passed.
    m_parts.tabs.pFileTabTask(TabTask::MoveLeft, tabIdx, {});
}

void MainWindowMenus::tabMoveRight(int tabIdx)
{
    m_parts.tabs.pFileTabTask(TabTask::MoveRight, tabIdx, {});
}
