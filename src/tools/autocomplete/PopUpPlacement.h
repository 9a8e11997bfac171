// Where the auto-complete pop-ups go so that the student can see every entry: below the caret
// line and beside each other as asked, unless that would run past the edge of the screen.
#pragma once

#include <QPoint>
#include <QRect>

// The list pop-up asked for at wanted (below the caret line, whose top is lineTop). Past the
// screen's bottom it opens above the line instead, its bottom edge on lineTop, when it fits
// there; past the right edge it moves left, never past the left edge. Screen pixels.
QPoint listPopUpPlace(QRect wanted, int lineTop, QRect screen);

// The info pop-up asked for at wanted, beside the list's right edge. Past the screen's right
// edge it stands at the list's left edge instead, when it fits there.
QPoint infoPopUpPlace(QRect wanted, QRect list, QRect screen);
