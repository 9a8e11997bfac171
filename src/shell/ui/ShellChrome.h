// What the shell's windows draw their frames and controls with: the picture sheets, the text
// measurement of the drawn controls, and the screen's large-text answer. One for the whole run.
#pragma once

#include "common/QtTextMeasure.h"
#include "common/modTextSize.h"
#include "controls/art/ArtRegistry.h"

class ShellChrome {
public:
    // Registers every frame and control sheet; nothing is painted until a sheet is asked for.
    ShellChrome();
    ShellChrome(const ShellChrome&) = delete;
    ShellChrome& operator=(const ShellChrome&) = delete;

    const art::ArtRegistry& art() const { return m_art; }
    const modTextSize& textSize() const { return m_textSize; }
    // Measured at the first call (a running application is needed), then kept for the run.
    bool largeText() { return m_textSize.pLargeTextTest(); }

private:
    art::ArtRegistry m_art;
    QtTextMeasure m_measure;
    modTextSize m_textSize{m_measure};
};
