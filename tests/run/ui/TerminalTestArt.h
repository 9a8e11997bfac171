// The picture sheets the terminal's frame and controls are drawn from, as the program registers
// them, for the terminal's window tests.
#pragma once

#include "controls/ui/ControlTestArt.h"

inline art::ArtRegistry terminalArt()
{
    return controlTestArt();
}
