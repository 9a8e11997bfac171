// The joke windows' frame and placement.
#include "effects/jokes/ui/JokeWindowFrame.h"

#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"

// The frame is parented to the host and takes the host as its client. Its caption is copied from
// the host's title once, here, so the title must be set before this call.
ctlFormSmallStyle* addJokeFrame(QWidget& host, const art::ArtRegistry& art, const Clock& clock)
{
    auto* frame = new ctlFormSmallStyle(&host, art, clock);
    frame->Client(&host);
    frame->uShowHelp(true);
    frame->uCaption(host.windowTitle());
    frame->uConstruct(false);
    return frame;
}

// Without an owner, the window is shown and raised but not moved.
void showBesideOwner(QWidget& window, QWidget* owner, int posX, int posY, bool alignToRight)
{
    window.show();
    if (owner)
        moveToolDialog(window, *owner, posX, posY, alignToRight);
    window.raise();
}
