// The menu bar's fixed items as tables, the lists filled at each opening, and the closing timer.
#include "shell/menus/MenuBar.h"

#include <initializer_list>

namespace {

// Both markers are negative, so fixedItem's "command >= 0" test gives such rows no action; only
// kSeparator also sets the separator flag.
constexpr int kNoCommand = -1;
constexpr int kSeparator = -2;

// One row of a fixed menu table. The command numbers are cast straight to MenuCommand, so they
// must match that enum's values.
struct FixedItem {
    const char* caption;
    const char* shortcut;
    int icon;
    int command; // a MenuCommand, kNoCommand or kSeparator
};

// A kNoCommand row keeps MenuItemAction::None, so choosing it does nothing; only the entries of a
// submenu filled later act.
MenuBarItem fixedItem(const FixedItem& row)
{
    MenuBarItem item;
    item.caption = QString::fromLatin1(row.caption);
    item.shortcut = QString::fromLatin1(row.shortcut);
    item.icon = row.icon;
    item.separator = row.command == kSeparator;
    if (row.command >= 0) {
        item.action = MenuItemAction::Command;
        item.command = MenuCommand(row.command);
    }
    return item;
}

// Items keep the table's order, and later code reaches some of them by position.
MenuBarMenu fixedMenu(const char* caption, std::initializer_list<FixedItem> rows)
{
    MenuBarMenu menu{QString::fromLatin1(caption), {}};
    for (const FixedItem& row : rows)
        menu.items.push_back(fixedItem(row));
    return menu;
}

// subIndex travels with the command to MenuEvents::pMenuEvents as its subMenuIdx.
MenuBarItem commandItem(const QString& caption, MenuCommand command, int subIndex)
{
    MenuBarItem item;
    item.caption = caption;
    item.action = MenuItemAction::Command;
    item.command = command;
    item.subIndex = subIndex;
    return item;
}

MenuBarMenu fileMenu(const MenuBarSources& sources, const ToolServices& tools)
{
    MenuBarMenu file = fixedMenu("&File", {
        {"New", "", 9, 0},
        {"Open...", "Ctrl+O", 3, 1},
        {"-", "", -1, kSeparator},
        {"Save", "Ctrl+S", 4, 2},
        {"Save As...", "", 5, 3},
        {"-", "", -1, kSeparator},
        {"Open Sample", "", 1, kNoCommand},
        {"Open Recent", "", 3, kNoCommand},
        {"File Explorer", "", 76, 8},
        {"-", "", -1, kSeparator},
        {"Close Document", "", 50, 4},
        {"-", "", -1, kSeparator},
        {"Eject Floppy", "", 77, kNoCommand},
        {"Load From Cassette", "", 78, kNoCommand},
        {"-", "", -1, kSeparator},
        {"E&xit", "", 0, 5},
    });
    // Three sample titles; the middle one comes from the tools subsystem.
    const QString samples[] = {QStringLiteral("Sine Wave Plot"), tools.sampleTitle(1),
                               QStringLiteral("Circuit Python Blink With Print")};
    // i is the sample number that MenuDispatch stores before it asks the save prompt to open the
    // sample.
    for (int i = 0; i < 3; ++i)
        file.items[6].submenu.push_back(commandItem(samples[i], MenuCommand::FileOpenSample, i));

    // Indices 6 and 7 are the positions of "Open Sample" and "Open Recent" in the table above, so
    // moving a row there breaks these lookups.
    const QStringList recents = sources.recentFiles();
    MenuBarItem& recent = file.items[7];
    // At most ten entries: with 12 recent files only the first ten are added, with subIndex 0 to
    // 9.
    for (int i = 0; i < recents.size() && i < 10; ++i)
        recent.submenu.push_back(commandItem(recents[i], MenuCommand::FileOpenRecent, i));
    // An empty Open Recent is disabled, so MenuBar::choose refuses it.
    recent.enabled = !recent.submenu.empty();
    return file;
}

// index is the item's position in the Color Scheme menu; scheme is the scheme number that is
// compared with the current one for the check mark.
MenuBarItem schemeItem(const QString& name, int index, int scheme, int current)
{
    MenuBarItem item;
    item.caption = name;
    item.action = MenuItemAction::ColorScheme;
    item.schemeItem = index;
    item.scheme = scheme;
    item.checked = scheme == current;
    return item;
}

// Every scheme gets an item: the built-in ones, and each custom scheme that is set up, checked
// by the slot it stands for, so a gap in the slots never moves the check mark.
MenuBarMenu colorSchemeMenu(const MenuBarSources& sources, MenuBarModel& model)
{
    MenuBarMenu menu{QStringLiteral("Color Scheme"), {}};
    const int current = sources.currentColorScheme();
    const QStringList builtIn = sources.builtInSchemeNames();
    // For built-in entries, position and scheme number are the same.
    for (int i = 0; i < builtIn.size(); ++i)
        menu.items.push_back(schemeItem(builtIn[i], i, i, current));
    menu.items.push_back(fixedItem({"-", "", -1, kSeparator}));

    const auto custom = sources.customSchemes();
    // With five built-in schemes the separator sits at position 5 and the first custom item at 6;
    // with no custom scheme the value stays 0.
    model.firstCustomItem = custom.empty() ? 0 : int(menu.items.size());
    for (const auto& scheme : custom)
        menu.items.push_back(
            schemeItem(scheme.name, int(menu.items.size()), 5 + scheme.slot, current));
    menu.items.push_back(fixedItem({"-", "", -1, kSeparator}));

    // Five built-in schemes and two custom ones give positions 0–4, separator 5, customs 6–7,
    // separator 8, and setup at 9; with no custom scheme, setup is at 7.
    model.setupItem = int(menu.items.size());
    menu.items.push_back(fixedItem({"Setup Custom Scheme", "", 83, 38}));
    return menu;
}

} // namespace

// The menus are pushed in the order File, Edit, View, Color Scheme, Super Advanced Features, Help;
// choose() indexes them in that order.
MenuBarModel buildMenuBar(const EditorCommands& editor, const MenuBarSources& sources,
                          const ToolServices& tools)
{
    MenuBarModel model;
    model.menus.push_back(fileMenu(sources, tools));
    model.menus.push_back(fixedMenu("Edit", {
        {"Copy", "", 14, 9},
        {"Paste", "", 17, 10},
        {"Undo", "", 59, 11},
        {"Find", "", 19, 12},
    }));
    // back() is the Edit menu that was just pushed; only Copy asks the editor whether it applies.
    model.menus.back().items[0].enabled = editor.pEditor_MenuItemEnabled(PopUpItemId::Copy);
    model.menus.push_back(fixedMenu("View", {
        {"Zoom In (Enlarge Font)", "", 10, 13},
        {"Zoom Out (Ensmall Font)", "", 11, 14},
        {"Zoom Reset", "", 12, 15},
        {"-", "", -1, kSeparator},
        {"Terminal", "", 21, 19},
        {"Clipboards", "", 37, 20},
        {"Outline", "", 56, 21},
        {"File Explorer", "", 76, 22},
        {"AI Assistant", "", 79, 23},
        {"-", "", -1, kSeparator},
        {"Color Picker", "", 64, 18},
        {"Serial Terminal", "", 34, 24},
        {"Preferences", "", 25, 16},
        {"Compiler/ Interpreter Search", "", 81, 17},
        {"Sound Properties", "", 66, 28},
        {"-", "", -1, kSeparator},
        {"Command Prompt/Window", "", 38, 25},
        {"System - Windows List", "", 1, 29},
        {"System - Process List", "", 1, 30},
        {"-", "", -1, kSeparator},
        {"Sound Diagnostics", "", 67, 27},
        {"Editor Diagnostics", "", 41, 26},
    }));
    model.menus.push_back(colorSchemeMenu(sources, model));
    model.menus.push_back(fixedMenu("Super Advanced Features", {
        {"Bouncy House", "", 33, 31},
        {"Mosh Pit", "", 62, 32},
        {"Dance", "", 61, 33},
        {"Digital Rain", "", 68, 34},
        {"Swiss Cheeze", "", 73, 35},
        {"-", "", -1, kSeparator},
        {"Color Shifting", "", 72, 36},
        {"-", "", -1, kSeparator},
        {"Stop Super Advanced Feature", "", 35, 37},
    }));
    model.menus.push_back(fixedMenu("&Help", {
        {"&Help", "", 75, 47},
        {"&About", "", 74, 48},
        {"General Diagnostics", "", 41, 51},
    }));
    return model;
}

void MenuBar::load(const MenuBarSources& sources, const ToolServices& tools, bool appQuitting)
{
    // While quitting, the model has no menus, so every choose() call fails its first bounds check.
    m_model = appQuitting ? MenuBarModel{} : buildMenuBar(m_editor, sources, tools);
    // Only a pointer is kept, so the sources must outlive their use by checkCurrentScheme until
    // the next load.
    m_sources = &sources;
    m_shown = false;
    m_awayCount = 0;
    // The reset here, and not in pShowAsChild, means focus is asked for only on the first tick
    // after each load.
    m_focusTaken = false;
}

bool MenuBar::pShowAsChild()
{
    // A second call while the window is shown returns false, so it is shown once per opening.
    if (m_shown)
        return false;
    m_shown = true;
    m_awayCount = 0;
    return true;
}

// The keep-open zone reaches 50 pixels right of the window and 150 below it, where an open
// drop-down menu hangs.
MenuBarTick MenuBar::tick(QPoint pointer, const QRect& window)
{
    MenuBarTick result;
    // A hidden menu asks nothing of the window.
    if (!m_shown)
        return result;
    if (!m_focusTaken) {
        m_focusTaken = true;
        result.takeFocus = true;
    }
    // x plus width is one pixel beyond QRect::right(), and the same holds for the bottom.
    const int right = window.x() + window.width();
    const int bottom = window.y() + window.height();
    // For a window at (100, 100) of size 400×20, the pointer counts as inside for x from 100 to
    // 550 and y from 100 to 270.
    const bool inside = pointer.x() >= window.x() && pointer.x() <= right + 50 &&
                        pointer.y() >= window.y() && pointer.y() <= bottom + 150;
    // Any tick inside resets the count. With AwayTicksMax 50, the 51st away tick in a row closes
    // the menu, about 5.1 s.
    m_awayCount = inside ? 0 : m_awayCount + 1;
    if (m_awayCount > AwayTicksMax) {
        m_shown = false;
        result.close = true;
    }
    return result;
}

bool MenuBar::choose(int menu, int item, int subItem)
{
    // Out-of-range indices return false and leave the menu shown.
    if (menu < 0 || menu >= int(m_model.menus.size()))
        return false;
    const auto& items = m_model.menus[std::size_t(menu)].items;
    if (item < 0 || item >= int(items.size()))
        return false;
    const MenuBarItem* chosen = &items[std::size_t(item)];
    // A subItem below zero picks the top-level item itself.
    if (subItem >= 0) {
        if (subItem >= int(chosen->submenu.size()))
            return false;
        chosen = &chosen->submenu[std::size_t(subItem)];
    }
    if (!chosen->enabled)
        return false;
    switch (chosen->action) {
    case MenuItemAction::Command:
        // subIndex reaches the dispatcher; the model's shown state is cleared before returning
        // true.
        m_main.pMenuEvents(int(chosen->command), chosen->subIndex);
        m_shown = false;
        return true;
    case MenuItemAction::ColorScheme:
        // The item's position in the list goes to the editor together with firstCustomItem;
        // re-reading the current scheme afterwards covers a refused choice.
        m_editor.pEditor_ColorSchemeMenu(chosen->schemeItem, m_model.firstCustomItem);
        checkCurrentScheme();
        return false;
    case MenuItemAction::None:
        return false;
    }
    return false;
}

// The menu stays open after a scheme choice, so its check mark must follow the scheme the editor
// now uses; the editor may also have refused the choice, and then the mark stays.
void MenuBar::checkCurrentScheme()
{
    // Before the first load, no sources exist and the marks are left as they are.
    if (!m_sources)
        return;
    const int current = m_sources->currentColorScheme();
    // Only Color Scheme items are touched; every other item's checked flag is kept.
    for (MenuBarMenu& menu : m_model.menus) {
        for (MenuBarItem& item : menu.items) {
            if (item.action == MenuItemAction::ColorScheme)
                item.checked = item.scheme == current;
        }
    }
}
