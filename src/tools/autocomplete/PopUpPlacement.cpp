// Placement of the auto-complete pop-ups on the screen.
#include "tools/autocomplete/PopUpPlacement.h"

#include <algorithm>

QPoint listPopUpPlace(QRect wanted, int lineTop, QRect screen)
{
    QPoint place = wanted.topLeft();
    const int aboveTop = lineTop - wanted.height();
    // Opening above means its bottom rests on lineTop; if the space above the line is too small,
    // it stays below even past the screen's bottom.
    if (wanted.bottom() > screen.bottom() && aboveTop >= screen.top())
        place.setY(aboveTop);
    if (wanted.right() > screen.right())
        place.setX(std::max(screen.left(), screen.right() + 1 - wanted.width()));
    return place;
}

QPoint infoPopUpPlace(QRect wanted, QRect list, QRect screen)
{
    // The left side is used only if the whole pop-up fits between the screen's left edge and the
    // list.
    const int leftOfList = list.left() - wanted.width();
    if (wanted.right() > screen.right() && leftOfList >= screen.left())
        return {leftOfList, wanted.top()};
    return wanted.topLeft();
}
