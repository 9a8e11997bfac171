// The picture sheets the terminal's frame and controls are drawn from, as the program registers
// them, for the terminal's window tests.
#pragma once

#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"

inline art::ArtRegistry terminalArt()
{
    art::ArtRegistry registry;
    art::addControlSheets(registry);
    art::addFrameSheets(registry);
    return registry;
}
