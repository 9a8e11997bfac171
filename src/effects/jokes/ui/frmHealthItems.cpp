// The health items window: its frame and its pictures.
#include "effects/jokes/ui/frmHealthItems.h"

#include "effects/jokes/JokeArt.h"
#include "effects/jokes/ui/JokeWindowFrame.h"

#include <QLabel>

// The title is set before addJokeFrame, which copies it as the caption.
frmHealthItems::frmHealthItems(QWidget* owner, const art::ArtRegistry& art, const Clock& clock)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Health Item Activation"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(243, 105);
    auto* items = new QLabel(this);
    const QImage picture = JokeArt::healthItems();
    items->setPixmap(QPixmap::fromImage(picture));
    // The 144 x 48 strip is centred across the width and in the 86 pixels below the top 19. For
    // example, x = (243 - 144) / 2 = 49 and y = 19 + (86 - 48) / 2 = 38.
    items->setGeometry((width() - picture.width()) / 2, 19 + (86 - picture.height()) / 2,
                       picture.width(), picture.height());
    ctlFormSmallStyle1 = addJokeFrame(*this, art, clock);
}

void frmHealthItems::pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool)
{
    showBesideOwner(*this, OwnerForm, PosX, PosY, AlignToRight);
}
