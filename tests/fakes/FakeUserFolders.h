// Special folders that are whatever the test says.
#pragma once

#include "platform/UserFolders.h"

struct FakeUserFolders final : UserFolders {
    QString desktopPath;
    QString documentsPath;
    QString applicationDataPath;

    QString desktop() const override { return desktopPath; }
    QString documents() const override { return documentsPath; }
    QString applicationData() const override { return applicationDataPath; }
};
