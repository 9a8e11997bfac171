// The user's folders from QStandardPaths.
#include "platform/SpecialFolders.h"

#include <QStandardPaths>

namespace {

// Trailing slashes are removed but a lone "/" is kept. A location Qt cannot give stays empty.
QString location(QStandardPaths::StandardLocation which)
{
    QString path = QStandardPaths::writableLocation(which);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

} // namespace

QString StandardSpecialFolders::desktop() const
{
    return location(QStandardPaths::DesktopLocation);
}

QString StandardSpecialFolders::documents() const
{
    return location(QStandardPaths::DocumentsLocation);
}

// GenericDataLocation is the user's shared data folder, not a folder of this program's own.
QString StandardSpecialFolders::applicationData() const
{
    return location(QStandardPaths::GenericDataLocation);
}
