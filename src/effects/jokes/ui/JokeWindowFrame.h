// What the assistant and the health items window share: their small frame and their placement
// beside the main window.
#pragma once

class Clock;
class QWidget;
class ctlFormSmallStyle;
namespace art {
class ArtRegistry;
}

// The small title bar with the window's title as its caption, the help button shown and the
// plain look; the close button unloads the window.
ctlFormSmallStyle* addJokeFrame(QWidget& host, const art::ArtRegistry& art, const Clock& clock);
// Shows the window at the owner's left edge (its right edge less the window's width with
// alignToRight) plus posX, and its top plus posY, in front.
void showBesideOwner(QWidget& window, QWidget* owner, int posX, int posY, bool alignToRight);
