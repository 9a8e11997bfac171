// Conversion of our colour type to and from Qt's, used only where we draw.
#pragma once

#include "platform/Color.h"

#include <QColor>

inline QColor toQColor(Color color) { return QColor(color.red(), color.green(), color.blue()); }

inline Color fromQColor(const QColor& color)
{
    return Color::fromRgb(color.red(), color.green(), color.blue());
}
