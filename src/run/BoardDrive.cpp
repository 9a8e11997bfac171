// The board drive from the setting or from the mounted volumes.
#include "run/BoardDrive.h"

#include <QDir>
#include <QStorageInfo>

BoardDrive::BoardDrive(VolumeList volumes) : m_volumes(std::move(volumes)) {}

QString BoardDrive::pBoardRoot(const QString& driveSetting) const
{
    // Trimming lets " /mnt/board " count as a path.
    const QString drive = driveSetting.trimmed();
    // A setting that begins with "/" wins without a look at the volumes; "/media/u/CIRCUITPY/"
    // cleans to "/media/u/CIRCUITPY".
    if (drive.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(drive);
    // The volume list is asked for anew on each call, and the first exact label match wins.
    for (const MountedVolume& volume : m_volumes()) {
        if (volume.label == QLatin1String(kBoardLabel))
            return volume.root;
    }
    return QString();
}

std::vector<BoardDrive::MountedVolume> BoardDrive::systemVolumes()
{
    std::vector<MountedVolume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        // Volumes that are not valid or not ready are skipped.
        if (storage.isValid() && storage.isReady())
            volumes.push_back({storage.name(), storage.rootPath()});
    }
    return volumes;
}
