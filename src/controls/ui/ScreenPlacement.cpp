// Screen placement over QScreen: the screens' free areas handed to the placement arithmetic.
#include "controls/ui/ScreenPlacement.h"

#include "controls/WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

std::vector<QRect> screenFreeAreas()
{
    std::vector<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.push_back(screen->availableGeometry());
    }
    return areas;
}

QPoint keepOnScreen(QPoint at, QSize size)
{
    return keepOnScreens(QRect(at, size), screenFreeAreas());
}

void moveOnScreen(QWidget& window, QPoint at)
{
    window.move(keepOnScreen(at, window.frameGeometry().size()));
}

void moveBesideOwner(QWidget& window, const QWidget& owner, QPoint offset)
{
    moveOnScreen(window, owner.frameGeometry().topLeft() + offset);
}

void moveToolDialog(QWidget& window, const QWidget& owner, int posX, int posY, bool alignToRight)
{
    moveOnScreen(window, toolDialogPos(owner.frameGeometry(), window.frameGeometry().width(), posX,
                                       posY, alignToRight));
}
