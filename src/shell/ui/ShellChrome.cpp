// The shell's picture sheets and text measurement.
#include "shell/ui/ShellChrome.h"

#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"

ShellChrome::ShellChrome()
{
    art::addFrameSheets(m_art);
    art::addControlSheets(m_art);
}
