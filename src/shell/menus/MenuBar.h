// The menu bar of the main window: its menus built afresh at each opening, its choices, and the
// timer that closes it when the pointer stays away.
#pragma once

#include "shell/menus/CommandServices.h"

#include <QPoint>
#include <QStringList>
#include <vector>

// The lists the menu bar shows as they are at the moment it opens.
class MenuBarSources {
public:
    virtual ~MenuBarSources() = default;
    // The recent files, newest first (at most ten are listed).
    virtual QStringList recentFiles() const = 0;
    // The current colour scheme: 0 to 4 built in, 5 to 7 the custom schemes 1 to 3.
    virtual int currentColorScheme() const = 0;
    virtual QStringList builtInSchemeNames() const = 0;
    struct CustomScheme {
        int slot; // 0 to 2
        QString name;
    };
    // The custom schemes that are set up, in slot order.
    virtual std::vector<CustomScheme> customSchemes() const = 0;
};

// What choosing an item does.
enum class MenuItemAction { None, Command, ColorScheme };

struct MenuBarItem {
    QString caption; // "&" marks the access key; "-" is a separator
    QString shortcut;
    int icon = -1; // picture in the menu icon set; -1 none
    bool separator = false;
    bool enabled = true;
    bool checked = false;
    MenuItemAction action = MenuItemAction::None;
    MenuCommand command = MenuCommand::FileNew;
    int subIndex = 0;    // the item index passed with the command
    int schemeItem = -1; // index in the Color Scheme list
    int scheme = -1;     // the scheme a Color Scheme item stands for: 0 to 4 built in, 5 to 7 custom
    std::vector<MenuBarItem> submenu;
};

struct MenuBarMenu {
    QString caption;
    std::vector<MenuBarItem> items;
};

struct MenuBarModel {
    std::vector<MenuBarMenu> menus; // File, Edit, View, Color Scheme, Super Advanced, Help
    int firstCustomItem = 0;        // index of the first custom scheme item; 0 when none
    int setupItem = 0;              // index of "Setup Custom Scheme"
};

MenuBarModel buildMenuBar(const EditorCommands& editor, const MenuBarSources& sources,
                          const ToolServices& tools);

// What a tick of the closing timer asks of the window.
struct MenuBarTick {
    bool takeFocus = false;
    bool close = false;
};

// The state behind frmMenu. The window loads it afresh at each opening.
class MenuBar {
public:
    // Pointer ticks away from the window after which it closes (100 ms each).
    static constexpr int AwayTicksMax = 50;

    MenuBar(EditorCommands& editor, MenuEvents& mainWindow) : m_editor(editor), m_main(mainWindow)
    {
    }

    // Builds every menu from the state of this moment and resets the per-opening variables.
    // While the program is quitting nothing is built: the menus stay empty.
    void load(const MenuBarSources& sources, const ToolServices& tools, bool appQuitting = false);
    const MenuBarModel& model() const { return m_model; }

    // True when the window is to be shown now; false while it is shown already.
    bool pShowAsChild();
    void pHideMenu() { m_shown = false; }
    bool shown() const { return m_shown; }

    // One tick of the 100 ms timer with the pointer and the window's rectangle on the screen.
    MenuBarTick tick(QPoint pointer, const QRect& window);
    // An item chosen by menu index, item index and, in a submenu, its index. True when the
    // window is to close: every command item closes it, a colour scheme leaves it open with
    // its check mark moved to the scheme now in use.
    bool choose(int menu, int item, int subItem = -1);

private:
    void checkCurrentScheme();

    EditorCommands& m_editor;
    MenuEvents& m_main;
    const MenuBarSources* m_sources = nullptr; // the lists of the last load
    MenuBarModel m_model;
    bool m_shown = false;
    int m_awayCount = 0;
    bool m_focusTaken = false;
};
