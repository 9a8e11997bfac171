// The user's folders from QStandardPaths.
#include "platform/UserFolders.h"

#include <QStandardPaths>

namespace {

QString location(QStandardPaths::StandardLocation which)
{
    QString path = QStandardPaths::writableLocation(which);
    // Trailing slashes are chopped, but a lone "/" is kept: "/home/u//" becomes "/home/u", "/"
    // stays "/", and an empty path stays empty.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

} // namespace

QString StandardUserFolders::desktop() const
{
    return location(QStandardPaths::DesktopLocation);
}

QString StandardUserFolders::documents() const
{
    return location(QStandardPaths::DocumentsLocation);
}

QString StandardUserFolders::applicationData() const
{
    return location(QStandardPaths::GenericDataLocation);
}
