// The settings engine's file-view hook over the desktop launcher.
#include "shell/settings/SettingsFileView.h"

#include "platform/DesktopLauncher.h"

std::function<bool(const QString&)> settingsFileViewer(DesktopLauncher& launcher)
{
    return [&launcher](const QString& path) { return launcher.openFile(path); };
}
