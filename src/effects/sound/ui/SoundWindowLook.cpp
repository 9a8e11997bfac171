// The sound windows' shared look and ownership.
#include "effects/sound/ui/SoundWindowLook.h"

#include <QWidget>
#include <QWindow>

namespace soundlook {

void paintBackground(QWidget* window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kBackground);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void setOwner(QWidget* window, QWidget* owner)
{
    // winId() makes the widget's native window exist before it is first shown, so windowHandle()
    // below is not null and the transient parent can be set at once.
    window->winId();
    QWindow* ownerWindow = owner ? owner->window()->windowHandle() : nullptr;
    if (window->windowHandle())
        window->windowHandle()->setTransientParent(ownerWindow);
}

} // namespace soundlook
