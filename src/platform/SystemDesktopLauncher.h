// Desktop starts on this machine: a terminal emulator from PATH, folders and files through the
// desktop's URL handler.
#pragma once

#include "platform/DesktopLauncher.h"

class SystemDesktopLauncher final : public DesktopLauncher {
public:
    bool openTerminal(const QString& folder) override;
    bool openFolder(const QString& path) override;
    bool openFile(const QString& path) override;
};
