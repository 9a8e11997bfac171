// How a context menu answers the window that opened it: the opener implements this, so any
// window in any subsystem can own a menu that the shell's pop-up window shows.
#pragma once

#include "common/MenuCodes.h"

class PopUpMenuReturn {
public:
    virtual ~PopUpMenuReturn() = default;
    virtual void pPopUpMenuReturn(PopUpMenuKind menuType, PopUpItemId menuItem, int objectIdx) = 0;
};
