// The menu bar window: a QMenuBar filled from the menu model, with the pictures of the menu set.
#include "shell/menus/ui/frmMenu.h"

#include "shell/menus/MenuIcons.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

namespace {

// Period, in milliseconds, of the pointer check that Timer1_Timer runs while the window is shown.
constexpr int kTimerMs = 100;

} // namespace

// The model has to be loaded before buildMenus reads it. The non-native bar stays inside this
// widget, so the window's size comes from the bar's size hint: at least kWidth wide, and the bar's
// height plus the strip. The window stays hidden until pShowAsChild.
frmMenu::frmMenu(QWidget* parent, EditorCommands& editor, MenuEvents& mainWindow,
                 const MenuBarSources& sources, const ToolServices& tools, bool appQuitting)
    : QWidget(parent), m_bar(editor, mainWindow)
{
    setObjectName("frmMenu");
    m_bar.load(sources, tools, appQuitting);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    buildMenus();
    const QSize barSize = m_menuBar->sizeHint();
    const int width = std::max(kWidth, barSize.width());
    m_menuBar->setGeometry(0, 0, width, barSize.height());
    resize(width, barSize.height() + kStripHeight);
    m_timer.setInterval(kTimerMs);
    connect(&m_timer, &QTimer::timeout, this, &frmMenu::Timer1_Timer);
    hide();
}

// m and i are the model's own positions. They are baked into each action's handler, so chosen can
// find the model entry and the action again.
void frmMenu::buildMenus()
{
    const auto& menus = m_bar.model().menus;
    for (int m = 0; m < int(menus.size()); ++m) {
        QMenu* menu = m_menuBar->addMenu(menus[std::size_t(m)].caption);
        const auto& items = menus[std::size_t(m)].items;
        for (int i = 0; i < int(items.size()); ++i)
            addItem(*menu, items[std::size_t(i)], m, i, -1);
    }
}

// Adds exactly one action per model item, separators included. This keeps an item's position in
// the QMenu equal to its model index, which action() relies on.
QAction* frmMenu::addItem(QMenu& menu, const MenuBarItem& item, int menuIdx, int itemIdx,
                          int subIdx)
{
    if (item.separator)
        return menu.addSeparator();
    QAction* action = nullptr;
    // An item with children, or a disabled item with no action, becomes a submenu. The second kind
    // shows as an empty disabled heading with no trigger to connect. Its children keep the
    // parent's itemIdx and get their own position s as subIdx.
    if (!item.submenu.empty() || (item.action == MenuItemAction::None && !item.enabled)) {
        QMenu* sub = menu.addMenu(item.caption);
        for (int s = 0; s < int(item.submenu.size()); ++s)
            addItem(*sub, item.submenu[std::size_t(s)], menuIdx, itemIdx, s);
        action = sub->menuAction();
    } else {
        action = menu.addAction(item.caption);
        connect(action, &QAction::triggered, this,
                [this, menuIdx, itemIdx, subIdx] { chosen(menuIdx, itemIdx, subIdx); });
    }
    if (!item.shortcut.isEmpty())
        action->setShortcut(QKeySequence(item.shortcut));
    // Shortcuts fire only while the widget holding the action has focus, not from anywhere in the
    // application.
    action->setShortcutContext(Qt::WidgetShortcut);
    if (item.icon >= 0)
        action->setIcon(QIcon(QPixmap::fromImage(MenuIcons::picture(item.icon))));
    if (item.action == MenuItemAction::ColorScheme) {
        action->setCheckable(true);
        action->setChecked(item.checked);
    }
    action->setEnabled(item.enabled);
    return action;
}

// A scheme choice keeps the menu open: every check mark of that menu shows the model again, the
// chosen one included, which Qt has just toggled on its own.
void frmMenu::chosen(int menu, int item, int subItem)
{
    // choose reports whether the window should close. The check marks are then reset from the
    // model for the top-level items of that menu only. Actions that are not checkable are skipped.
    const bool close = m_bar.choose(menu, item, subItem);
    const auto& items = m_bar.model().menus[std::size_t(menu)].items;
    for (int i = 0; i < int(items.size()); ++i) {
        if (QAction* shown = action(menu, i); shown && shown->isCheckable())
            shown->setChecked(items[std::size_t(i)].checked);
    }
    if (close)
        pHideMenu();
}

// Separators are QActions too, so positions here line up with model indexes. A negative subItem
// returns the item's own action, and any index out of range gives nullptr.
QAction* frmMenu::action(int menu, int item, int subItem) const
{
    const QList<QAction*> titles = m_menuBar->actions();
    if (menu < 0 || menu >= titles.size() || !titles[menu]->menu())
        return nullptr;
    const QList<QAction*> items = titles[menu]->menu()->actions();
    if (item < 0 || item >= items.size())
        return nullptr;
    if (subItem < 0)
        return items[item];
    QMenu* sub = items[item]->menu();
    if (!sub || subItem >= sub->actions().size())
        return nullptr;
    return sub->actions()[subItem];
}

void frmMenu::pShowAsChild(int posX, int posY)
{
    if (!m_bar.pShowAsChild())
        return;
    move(posX, posY);
    show();
    raise();
    m_timer.start();
}

// m_unloaded stops a second call from a timer tick or a chosen item after the first, so unloaded
// is emitted once.
void frmMenu::pHideMenu()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_bar.pHideMenu();
    m_timer.stop();
    hide();
    emit unloaded();
    // A command item's own signal may still be running: the window goes once it has returned.
    deleteLater();
}

void frmMenu::Timer1_Timer()
{
    tick(QCursor::pos());
}

void frmMenu::tick(QPoint pointer)
{
    // The window's own screen rectangle, from its top-left mapped to global coordinates and its
    // size, for the model to compare with the pointer.
    const QRect onScreen(mapToGlobal(QPoint(0, 0)), size());
    const MenuBarTick result = m_bar.tick(pointer, onScreen);
    if (result.takeFocus)
        m_menuBar->setFocus();
    if (result.close)
        pHideMenu();
}

void frmMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The strip is the bottom kStripHeight pixels, painted in the palette's mid colour under the
    // bar.
    painter.fillRect(QRect(0, height() - kStripHeight, width(), kStripHeight), palette().mid());
}
