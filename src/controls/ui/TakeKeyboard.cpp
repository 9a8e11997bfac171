// Raising, activating and focusing a window that was just shown.
#include "controls/ui/TakeKeyboard.h"

#include <QWidget>

void takeKeyboard(QWidget& window, QWidget* focus)
{
    window.raise();
    // A window manager activates a window only when asked; an unmapped window is activated once
    // it is mapped.
    window.activateWindow();
    // Set before the activation arrives, the focus is where the window's activation puts it.
    (focus ? focus : &window)->setFocus(Qt::OtherFocusReason);
}
