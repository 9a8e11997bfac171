// The terminal search and the path checks that come before every desktop start.
#include "platform/DesktopLauncher.h"

#include <QFileInfo>

QStringList terminalEmulatorNames()
{
    // findTerminalCommand takes the first name that is found, so the order here is the order of
    // preference.
    return {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal",
            "mate-terminal",       "lxterminal",     "qterminal", "terminator",
            "tilix",               "kitty",          "alacritty", "xterm"};
}

std::optional<LaunchCommand>
findTerminalCommand(const std::function<QString(const QString&)>& findExecutable)
{
    for (const QString& name : terminalEmulatorNames()) {
        const QString path = findExecutable(name);
        if (!path.isEmpty())
            return LaunchCommand{path, {}};
    }
    return std::nullopt;
}

bool isExistingFolder(const QString& path)
{
    // An empty path is refused before QFileInfo sees it.
    if (path.isEmpty())
        return false;
    return QFileInfo(path).isDir();
}

bool isExistingFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // Both checks follow links: a link to a regular file passes, and a broken link fails.
    return info.exists() && info.isFile();
}
