// Where a window the program places goes so that it is whole on the screen it stands on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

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
