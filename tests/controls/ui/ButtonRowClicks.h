// A click on one button of a drawn button row, at the middle of that button, in a row side by
// side or stacked.
#pragma once

#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"

inline void clickButton(ctlButtonGroup* row, int index)
{
    const ButtonGroupModel& model = row->model();
    int offset = 0;
    for (int i = 0; i < index; ++i)
        offset += (model.vertical() ? model.button(i).height : model.button(i).Width) +
                  model.button(i).gap;
    const QPoint middle = model.vertical()
                              ? QPoint(model.button(index).Width / 2,
                                       offset + model.button(index).height / 2)
                              : QPoint(offset + model.button(index).Width / 2, model.height() / 2);
    mouse::click(row, middle);
}
