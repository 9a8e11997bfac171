// A desktop that records what the program asked to start and answers as it is told.
#pragma once

#include "platform/DesktopLauncher.h"

class FakeDesktopLauncher final : public DesktopLauncher {
public:
    bool openTerminal(const QString& folder) override
    {
        requests.append("terminal " + folder);
        return answer;
    }
    bool openFolder(const QString& path) override
    {
        requests.append("folder " + path);
        return answer;
    }
    bool openFile(const QString& path) override
    {
        requests.append("file " + path);
        return answer;
    }

    QStringList requests; // "terminal <folder>", "folder <path>", "file <path>", in order
    bool answer = true;   // what every start returns
};
