// The main window's command dispatch: every menu-bar command and the tab and title-bar menu items.
#pragma once

#include "platform/DesktopLauncher.h"
#include "shell/menus/CommandServices.h"

// Everything a command can reach; the main window owns the objects behind these references.
struct CommandTargets {
    EditorCommands& editor;
    MainWindowCommands& mainWindow;
    RunServices& run;
    ToolServices& tools;
    EffectServices& effects;
    DesktopLauncher& desktop;
};

class MenuDispatch final : public MenuEvents, public PopUpMenuReturn {
public:
    explicit MenuDispatch(CommandTargets targets) : m_targets(targets) {}

    // Runs command menuEnum (subMenuIdx picks the sample or recent file), then hides the menu
    // window. A number without a command only hides the menu window.
    void pMenuEvents(int menuEnum, int subMenuIdx) override;
    // The choice of the tab menu (objectIdx is the tab) or the title-bar menu.
    void pPopUpMenuReturn(PopUpMenuKind menuType, PopUpItemId menuItem, int objectIdx) override;
    // A click on a document tab: that document becomes the active one and the menu closes.
    void TabClick(int tabIdx);
    // Shows the terminal docked at the main window's right edge and top.
    void pShowTerminalDocked();

    // The code sample chosen last in the menu; the save prompt's task runner opens it.
    int sampleIdx() const { return mlngSampleIdx; }
    int termAnchorX() const { return mlngTermAnchorX; }
    int termAnchorY() const { return mlngTermAnchorY; }

    // Whether a number is one of the commands the table carries out.
    static bool isCommand(int menuEnum);

private:
    void openDocumentFolder();

    CommandTargets m_targets;
    int mlngSampleIdx = 0;
    int mlngTermAnchorX = 0;
    int mlngTermAnchorY = 0;

    friend struct MenuDispatchTable;
};
