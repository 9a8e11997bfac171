// Where a window the program places goes so that it is whole on the screen it stands on, and
// where a window really stands.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Where a top-level window stands: its outer rectangle (frame included, where the desktop draws
// one) as the window system last told it. A window manager that keeps windows on the screen (KDE's,
// GNOME's) answers a move past the edge with the place the window already had; Qt then sends the
// widget no move event, and QWidget::geometry() keeps the place the program asked for. Every step
// that reads where a window is reads it here. A hidden window stands where it will be shown.
QRect windowPlace(const QWidget& window);

// Moves a top-level window's outer top-left corner to at. Where the window manager kept the window
// elsewhere than Qt last asked, a move to that stale place still reaches the window.
void moveWindowTo(QWidget& window, QPoint at);

// Moves and sizes a top-level window to rect (its outer rectangle), within its size limits, as
// moveWindowTo does.
void setWindowPlace(QWidget& window, const QRect& rect);

// The free area (the screen less its panels) of every screen, the primary one first.
std::vector<QRect> screenFreeAreas();

// The place nearest to at where a window of the given size is whole within the free area of the
// screen it would stand on; a window larger than that area keeps its top-left corner in it.
QPoint keepOnScreen(QPoint at, QSize size);

// Moves a top-level window to at, or to the nearest place where its outer rectangle (frame
// included, where the desktop draws one) is whole on its screen.
void moveOnScreen(QWidget& window, QPoint at);

// Moves window to offset from its owner's outer top-left corner, kept whole on the screen.
void moveBesideOwner(QWidget& window, const QWidget& owner, QPoint offset);

// Moves a tool dialog to its place beside owner (toolDialogPos: the owner's left edge, or its
// right edge less the dialog's width with alignToRight, plus posX; its top plus posY), kept whole
// on the screen.
void moveToolDialog(QWidget& window, const QWidget& owner, int posX, int posY, bool alignToRight);
