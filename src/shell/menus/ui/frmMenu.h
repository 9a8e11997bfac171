// frmMenu: the menu bar window the main window shows below its title bar. It is loaded afresh at
// each opening, shows the menus of that moment and closes itself when the pointer stays away.
#pragma once

#include "shell/menus/MenuBar.h"

#include <QTimer>
#include <QWidget>

class QMenu;
class QMenuBar;
class QAction;

class frmMenu final : public QWidget {
    Q_OBJECT
public:
    // The window's client area at 96 dpi: its menu bar and a thin strip below it.
    static constexpr int kWidth = 440;
    static constexpr int kStripHeight = 2;

    // Load: the menus are built from the state of this moment (nothing while quitting).
    frmMenu(QWidget* parent, EditorCommands& editor, MenuEvents& mainWindow,
            const MenuBarSources& sources, const ToolServices& tools, bool appQuitting);

    // Shows the window at (posX, posY) of its parent and starts its timer; nothing while shown.
    void pShowAsChild(int posX, int posY);
    // Hides and unloads the window; the next opening loads a new one.
    void pHideMenu();

    // One tick of Timer1 with the pointer at a screen position.
    void tick(QPoint pointer);
    void Timer1_Timer();

    const MenuBar& menuBar() const { return m_bar; }
    QMenuBar* bar() const { return m_menuBar; }
    // The action of an item: menu index, item position, and in a submenu its index.
    QAction* action(int menu, int item, int subItem = -1) const;
    bool timerActive() const { return m_timer.isActive(); }

signals:
    // The window has unloaded itself.
    void unloaded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildMenus();
    QAction* addItem(QMenu& menu, const MenuBarItem& item, int menuIdx, int itemIdx, int subIdx);
    void chosen(int menu, int item, int subItem);

    MenuBar m_bar;
    QMenuBar* m_menuBar = nullptr;
    QTimer m_timer;
    bool m_unloaded = false;
};
