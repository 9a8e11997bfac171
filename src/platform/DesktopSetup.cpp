// Display platform choice and font substitutes.
#include "platform/DesktopSetup.h"

#include <QFont>
#include <QtGlobal>

void chooseDisplayPlatform()
{
    // A platform the user set, whatever it is, is left alone.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // Either sign is enough: a Wayland session type or a Wayland display name in the environment.
    const bool wayland = qgetenv("XDG_SESSION_TYPE") == "wayland"
                         || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (wayland)
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void installFontSubstitutes()
{
    // Each call names one family to use when the requested family is not installed.
    QFont::insertSubstitution("Consolas", "DejaVu Sans Mono");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
}
