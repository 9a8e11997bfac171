// The main window's menus: the menu bar window, the context menus and the command dispatch, with
// the window's own commands behind them. The main window owns one and forwards the events of its
// title bar, tab strip and editor to it.
#pragma once

#include "platform/SystemDesktopLauncher.h"
#include "shell/menus/AppMenuBarSources.h"
#include "shell/menus/EditorMenuCommands.h"
#include "shell/menus/MenuDispatch.h"
#include "shell/menus/PopUpMenus.h"

#include <QPointer>
#include <functional>

class EditorWindow;
struct MainWindowMenuHooks;
class MainWindowView;
class QWidget;
class frmMenu;
class frmPopUpMenu;
class MainWindowEditor;
struct ShellContext;

// The parts of the main window the menus reach.
struct MainWindowMenuParts {
    QWidget& window;      // parent of the menu bar, owner of the windows opened
    MainWindowView& view; // the about box
    EditorWindow& tabs;   // the tab strip's moves
    std::function<void(SaveTask)> promptToSave;
    ShellContext& context;
    MainWindowEditor& editor;
    DesktopLauncher* desktop = nullptr; // null: this machine's desktop
};

class MainWindowMenus final : public MainWindowCommands, public MenuEvents, public PopUpMenuReturn {
public:
    explicit MainWindowMenus(MainWindowMenuParts parts);
    ~MainWindowMenus() override;

    // Fills the hooks of the title bar and the tab strip with the menus below; they are emptied
    // again when the menus go.
    void connectHooks(MainWindowMenuHooks& hooks);

    // Events of the main window's controls.
    // The title bar's menu button: the menu bar window at (92, 22).
    void MenuShow();
    void MenuHide() { pMenuHide(); }
    void TabClick(int tabIdx) { m_dispatch.TabClick(tabIdx); }
    // TabMenuClick and a right click on a tab (-1 where no tab is).
    void tabPopUpMenu(int tabIdx);
    // A right click on the title bar.
    void titleBarPopUpMenu();
    // A right-button release in the editor.
    void editorPopUpMenu(bool libInfoWanted);
    // modMenus.pPopUpMenuShow: the menu pops up at the pointer.
    void pPopUpMenuShow(PopUpOwner owner, PopUpMenuKind menuType, int objectIdx);
    // The terminal window's answer target for its own menu (null: none).
    void setTerminal(PopUpMenuReturn* terminal) { m_menus.setTerminal(terminal); }

    // The code sample chosen last; the save prompt's task runner opens it.
    int sampleIdx() const { return m_dispatch.sampleIdx(); }
    bool menuShown() const { return mblnMenuShown; }
    frmMenu* menuWindow() const;
    frmPopUpMenu& popUpHost() { return *m_popUps; }
    modMenus& menus() { return m_menus; }

    // MenuEvents and PopUpMenuReturn: the dispatch table.
    void pMenuEvents(int menuEnum, int subMenuIdx) override;
    void pPopUpMenuReturn(PopUpMenuKind menuType, PopUpItemId menuItem, int objectIdx) override;

    // MainWindowCommands
    void pPromptToSave(SaveTask task) override;
    void hideMenuWindow() override;
    void pMenuHide() override;
    QRect windowRect() const override;
    void showPreferences(int left, int top) override;
    void showColorPicker(int posX, int posY, bool alignToRight, int color) override;
    void showEditorDiagnostics() override;
    void showHelp() override;
    void showAbout() override;
    void showGeneralDiagnostics() override;
    void tabMoveLeft(int tabIdx) override;
    void tabMoveRight(int tabIdx) override;

private:
    // The editor tools of the context, owned by the main window; without them only the samples'
    // titles.
    class ToolLink final : public ToolServices {
    public:
        ToolLink(const ShellContext& context, QWidget& window)
            : m_context(context), m_window(window)
        {
        }
        void showFind(int posX, int posY, bool alignToRight, bool modal) override;
        void showClipboards() override;
        void showOutline() override;
        QString sampleTitle(int n) const override;
        void showFileExplorer() override;
        void showColorSchemeProps(int x, int y, bool noDock) override;

    private:
        const ShellContext& m_context;
        QWidget& m_window;
    };

    // What the menus reach of sound and screen effects: the sound windows that the context opens
    // with the main window as their owner, and the rest from the effects subsystem when there is
    // one.
    class EffectCommands final : public EffectServices {
    public:
        EffectCommands(const ShellContext& context, QWidget& window)
            : m_context(context), m_window(window)
        {
        }
        void showAiAssistant(int posX, int posY, bool alignToRight, bool modal) override;
        void showSoundDiagnostics() override;
        void showSoundProps(int posX, int posY, bool alignToRight, bool modal) override;
        void effectMenu(int item) override;
        void colorShiftSet(bool on) override;
        void showDucky(int posX, int posY) override;
        void showHealthItems(int posX, int posY, bool alignToRight, bool modal) override;

    private:
        EffectServices* effects() const;

        const ShellContext& m_context;
        QWidget& m_window;
    };

    MainWindowMenuParts m_parts;
    SystemDesktopLauncher m_systemDesktop;
    EditorMenuCommands m_editorCommands;
    AppMenuBarSources m_sources;
    ToolLink m_tools;
    EffectCommands m_effects;
    MenuDispatch m_dispatch;
    modMenus m_menus;
    frmPopUpMenu* m_popUps = nullptr; // a child of the main window
    QPointer<frmMenu> m_menuWindow;
    MainWindowMenuHooks* m_hooks = nullptr;
    bool mblnMenuShown = false;
};
