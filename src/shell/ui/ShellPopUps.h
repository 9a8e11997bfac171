// The pop-ups the program keeps one of for the whole run: the balloon, the help pop-up and the
// colour picker. Each is made on its first use and serves every later request.
#pragma once

#include "controls/art/ArtRegistry.h"
#include "controls/ui/modWinAPIProcedures.h"

#include <memory>

class Clipboard;
class Clock;
class QWidget;
class TextMeasure;
class frmColorPicker;
class frmHelpPopup;
class frmPopUpBalloon;
struct HelpPopupText;
struct WindowOpeners;

class ShellPopUps {
public:
    ShellPopUps(const Clock& clock, Clipboard& clipboard, const TextMeasure& measure);
    ~ShellPopUps();
    ShellPopUps(const ShellPopUps&) = delete;
    ShellPopUps& operator=(const ShellPopUps&) = delete;

    // Fills the balloon and colour-picker openers, and adds the pop-ups to the close sequence
    // after whatever it already does. The openers use this object: it must outlive them.
    void attach(WindowOpeners& windows);

    frmPopUpBalloon& balloon();
    frmHelpPopup& helpPopup();
    frmColorPicker& colorPicker();
    // A window's Help button: the help pop-up with help's text, placed (when not yet shown) at
    // the owner's top left plus (20, 10); the text and its counters are used up.
    void showHelp(QWidget* owner, HelpPopupText& help);

    // The close sequence's part: the help pop-up, then the colour picker. The balloon is left
    // as it is; it goes by itself when its owner is hidden.
    void unloadAll();

private:
    const Clock& m_clock;
    Clipboard& m_clipboard;
    const TextMeasure& m_measure;
    art::ArtRegistry m_art;
    modWinAPIProcedures m_windows;
    std::unique_ptr<frmPopUpBalloon> m_balloon;
    std::unique_ptr<frmHelpPopup> m_helpPopup;
    std::unique_ptr<frmColorPicker> m_colorPicker;
};
