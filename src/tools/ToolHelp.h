// The help texts of the tool windows' Help buttons, read from the tools' assets.
#pragma once

#include "controls/HelpPopupText.h"

// The help text of the asset at path below ":/tools/" under caption.
HelpPopupText toolHelp(const QString& caption, const char* path);
