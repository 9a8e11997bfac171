// The captions of a tab strip in the order the strip shows them.
#pragma once

#include "controls/TabGroupModel.h"

#include <QStringList>

inline QStringList tabTextsInDisplayOrder(const TabGroupModel& model)
{
    QStringList texts;
    for (int place = 0; place < model.tabCount(); ++place)
        texts << model.tab(model.order()[size_t(place)]).Text;
    return texts;
}
