// frmPopUpMenu: the never-shown host of the context menus. It pops up what modMenus built at the
// pointer and hands the chosen item back to modMenus, which answers the menu's owner.
#pragma once

#include "shell/menus/PopUpMenus.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <QMenu>
class QWidget;

class frmPopUpMenu final : public QObject {
    Q_OBJECT
public:
    // The menus pop up over parent (the main window).
    frmPopUpMenu(modMenus& menus, QWidget* parent);
    ~frmPopUpMenu() override;

    // Pops up the menu of a show request at a screen position and returns at once; the choice comes
    // later, from the event loop.
    void popUp(const PopUpMenuShown& shown, QPoint at);

    // The item menu and the terminal's fixed menu; null before the first showing.
    QMenu* mnuPopUp() const { return m_popUp; }
    QMenu* mnuTerminal() const { return m_terminal; }

private:
    void makeMenus();
    void fill(QMenu& menu, const PopUpMenuShown& shown);

    modMenus& m_menus;
    QWidget* m_parent = nullptr;
    QPointer<QMenu> m_popUp;
    QPointer<QMenu> m_terminal;
};
