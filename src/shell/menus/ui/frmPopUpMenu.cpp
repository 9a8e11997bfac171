// The context menus as QMenus: one item menu refilled for each showing, and the terminal's pair.
#include "shell/menus/ui/frmPopUpMenu.h"

#include "shell/menus/MenuIcons.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

frmPopUpMenu::frmPopUpMenu(modMenus& menus, QWidget* parent)
    : QObject(parent), m_menus(menus), m_parent(parent)
{
}

frmPopUpMenu::~frmPopUpMenu()
{
    delete m_popUp;
    delete m_terminal;
}

// A menu closed without a choice leaves the host marked open; it then starts afresh, as the request
// says. A menu may be the sender of the signal still running, so it goes later.
void frmPopUpMenu::makeMenus()
{
    for (QMenu* old : {m_popUp.data(), m_terminal.data()}) {
        if (old) {
            old->hide();
            old->deleteLater();
        }
    }
    m_popUp = new QMenu(m_parent);
    m_popUp->setObjectName("mnuPopUp");
    m_terminal = new QMenu(m_parent);
    m_terminal->setObjectName("mnuTerminal");
    for (QMenu* menu : {m_popUp.data(), m_terminal.data()})
        connect(menu, &QMenu::aboutToHide, this, [this] { m_menus.menuClosed(); });
}

void frmPopUpMenu::popUp(const PopUpMenuShown& shown, QPoint at)
{
    if (!m_popUp || shown.rebuildHost)
        makeMenus();
    m_popUp->hide();
    m_terminal->hide();
    if (!shown.show)
        return;
    QMenu& menu = shown.terminalMenu ? *m_terminal : *m_popUp;
    fill(menu, shown);
    menu.popup(at);
}

void frmPopUpMenu::fill(QMenu& menu, const PopUpMenuShown& shown)
{
    menu.clear();
    for (int i = 0; i < int(shown.items.size()); ++i) {
        const PopUpMenuItem& item = shown.items[std::size_t(i)];
        QAction* action = item.separator ? menu.addSeparator() : menu.addAction(item.caption);
        action->setVisible(item.visible);
        action->setEnabled(item.enabled);
        if (item.icon >= 0 && !item.separator)
            action->setIcon(QIcon(QPixmap::fromImage(MenuIcons::picture(item.icon))));
        if (item.separator)
            continue;
        if (shown.terminalMenu) {
            const bool clear = item.code == PopUpItemId::TerminalClear;
            connect(action, &QAction::triggered, this, [this, clear] {
                if (clear)
                    m_menus.mnuTerminalClear_Click();
                else
                    m_menus.mnuTerminalCopyAll_Click();
            });
        } else {
            connect(action, &QAction::triggered, this, [this, i] { m_menus.mnuSubMenu_Click(i); });
        }
    }
}
