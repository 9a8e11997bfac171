// A click on one button of a drawn button row, at the middle of that button.
#pragma once

#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"

inline void clickButton(ctlButtonGroup* row, int index)
{
    const ButtonGroupModel& model = row->model();
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += model.button(i).Width + model.button(i).gap;
    mouse::click(row, QPoint(x + model.button(index).Width / 2, model.height() / 2));
}
