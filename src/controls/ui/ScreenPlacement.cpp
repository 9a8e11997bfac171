// Screen placement over QScreen: the screens' free areas handed to the placement arithmetic.
#include "controls/ui/ScreenPlacement.h"

#include "controls/WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The native window of a shown top-level window; nullptr for a hidden one, whose place is the
// widget's until it is shown.
QWindow* shownHandle(const QWidget& window)
{
    QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->handle() != nullptr && window.isVisible() ? handle
                                                                                 : nullptr;
}

// Qt skips a move or a resize to the rectangle it last asked for, also where the window manager
// kept the window elsewhere; then the native window is asked itself.
void askWindowSystem(QWidget& window)
{
    QWindow* handle = shownHandle(window);
    if (handle != nullptr && handle->geometry() != window.geometry())
        handle->setGeometry(window.geometry());
}

} // namespace

QRect windowPlace(const QWidget& window)
{
    const QWindow* handle = shownHandle(window);
    return handle != nullptr ? handle->frameGeometry() : window.frameGeometry();
}

void moveWindowTo(QWidget& window, QPoint at)
{
    window.move(at);
    askWindowSystem(window);
}

void setWindowPlace(QWidget& window, const QRect& rect)
{
    // QWidget places a window by its client rectangle, inside the frame.
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    window.setGeometry(rect.adjusted(client.left() - outer.left(), client.top() - outer.top(),
                                     client.right() - outer.right(),
                                     client.bottom() - outer.bottom()));
    askWindowSystem(window);
}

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
    moveWindowTo(window, keepOnScreen(at, windowPlace(window).size()));
}

void moveBesideOwner(QWidget& window, const QWidget& owner, QPoint offset)
{
    moveOnScreen(window, windowPlace(owner).topLeft() + offset);
}

void moveToolDialog(QWidget& window, const QWidget& owner, int posX, int posY, bool alignToRight)
{
    moveOnScreen(window, toolDialogPos(windowPlace(owner), windowPlace(window).width(), posX, posY,
                                       alignToRight));
}
