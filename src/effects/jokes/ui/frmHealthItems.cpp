// The health items window: its frame and its pictures.
#include "effects/jokes/ui/frmHealthItems.h"

#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "effects/jokes/JokeArt.h"

#include <QLabel>

frmHealthItems::frmHealthItems(QWidget* owner, const art::ArtRegistry& art, const Clock& clock)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Health Item Activation"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(243, 105);
    auto* items = new QLabel(this);
    const QImage picture = JokeArt::healthItems();
    items->setPixmap(QPixmap::fromImage(picture));
    items->setGeometry((width() - picture.width()) / 2, 19 + (86 - picture.height()) / 2,
                       picture.width(), picture.height());
    ctlFormSmallStyle1 = new ctlFormSmallStyle(this, art, clock);
    ctlFormSmallStyle1->Client(this);
    ctlFormSmallStyle1->uShowHelp(true);
    ctlFormSmallStyle1->uCaption(windowTitle());
    ctlFormSmallStyle1->uConstruct(false);
}

void frmHealthItems::pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool)
{
    show();
    if (OwnerForm) {
        const QRect owner = OwnerForm->frameGeometry();
        const int x = AlignToRight ? owner.x() + owner.width() - width() : owner.x();
        move(x + PosX, owner.y() + PosY);
    }
    raise();
}
