// What the sound windows share: their grey background, their fonts, and how a window is shown
// owned by another without becoming its child.
#pragma once

#include "controls/ui/PointFont.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace soundlook {

// The dialogs' background, RGB(212, 208, 200).
inline const QColor kBackground{212, 208, 200};

// Arial 9 pt: frames and plain labels.
inline QFont plain() { return pointFont("Arial", 9); }
// Courier New 8.25 pt: the lists and text boxes.
inline QFont listFont() { return pointFont("Courier New", 8.25); }

// Fills Window with the background colour.
void paintBackground(QWidget* window);
// Window stays above Owner's window and closes with no one: owned, not parented, so it outlives an
// owner that goes first. A null owner leaves the window on its own.
void setOwner(QWidget* window, QWidget* owner);

} // namespace soundlook
