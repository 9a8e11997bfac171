// The picture sheets of the frames and controls, registered as the program registers them, for
// window tests.
#pragma once

#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"

inline art::ArtRegistry controlTestArt()
{
    art::ArtRegistry registry;
    art::addControlSheets(registry);
    art::addFrameSheets(registry);
    return registry;
}
