// The text colour options of the outline and clipboards windows (pGetColor).
#pragma once

#include "platform/Color.h"

#include <QString>

// The highest option with a colour of its own (pGetColorMax); the lists offer the options below it.
constexpr int kToolColorMax = 6;

// Sets colour to option's colour and returns its name: 1 "Red", 2 "Orange", 3 "Yellow",
// 4 "Green", 5 "Blue", 6 "Violet"; any other option is "White".
QString toolColorOption(int option, Color& colour);
