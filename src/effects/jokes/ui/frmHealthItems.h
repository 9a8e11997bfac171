// The health items window: a small tool window with the caption "Health Item Activation" that
// shows the three health items of the health bar's world.
#pragma once

#include <QWidget>

class Clock;
class ctlFormSmallStyle;
namespace art {
class ArtRegistry;
}

class frmHealthItems final : public QWidget {
    Q_OBJECT
public:
    frmHealthItems(QWidget* owner, const art::ArtRegistry& art, const Clock& clock);

    // Shows the window at the owner's left edge (its right edge less this window's width with
    // AlignToRight) plus PosX, and its top plus PosY. Modal is not used.
    void pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool Modal);

private:
    ctlFormSmallStyle* ctlFormSmallStyle1 = nullptr;
};
