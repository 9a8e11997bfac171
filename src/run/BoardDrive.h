// Where "code.py" goes in CircuitPython mode: a [Circuit Python] Drive value that begins with "/"
// is the board drive's root folder; any other value means the first mounted volume labelled
// "CIRCUITPY".
#pragma once

#include <QString>
#include <functional>
#include <vector>

class BoardDrive {
public:
    struct MountedVolume {
        QString label;
        QString root;
    };
    using VolumeList = std::function<std::vector<MountedVolume>()>;

    static constexpr const char* kBoardLabel = "CIRCUITPY";

    explicit BoardDrive(VolumeList volumes = systemVolumes);

    // The board drive's root folder, or "" when no board drive is there.
    QString pBoardRoot(const QString& driveSetting) const;
    // The mounted, ready volumes of this computer.
    static std::vector<MountedVolume> systemVolumes();

private:
    VolumeList m_volumes;
};
