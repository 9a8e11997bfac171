// Port numbers and device files, both ways.
#include "run/serial/PortResolver.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

struct Band {
    const char* prefix; // the device file without its index
    int first;          // the number of index 0
};

// The bands are contiguous blocks of 16 (1–16, 17–32, 33–48, 49–64), so pathOf finds a band by
// (number-1)/16.
constexpr std::array<Band, 4> kBands = {{{"/dev/ttyACM", 1},
                                         {"/dev/ttyUSB", 17},
                                         {"/dev/rfcomm", 33},
                                         {"/dev/ttyS", 49}}};

} // namespace

PortResolver::PortResolver(DeviceList devices) : m_devices(std::move(devices)) {}

// Example: "5=/dev/pts/3, x=/a,7=" gives only {5: "/dev/pts/3"}. When a number appears twice, the
// later path wins.
std::map<int, QString> PortResolver::parseEntries(const QString& text)
{
    std::map<int, QString> entries;
    for (const QString& item : text.split(',', Qt::SkipEmptyParts)) {
        const int equals = item.indexOf('=');
        // A result of -1 means there is no '='; 0 means the number before it is empty. Either way
        // the item is skipped.
        if (equals < 1)
            continue;
        bool number = false;
        // Both sides are trimmed, so " 5 = /dev/pts/3" is accepted.
        const int port = item.left(equals).trimmed().toInt(&number);
        const QString path = item.mid(equals + 1).trimmed();
        if (number && port > 0 && !path.isEmpty())
            entries[port] = path;
    }
    return entries;
}

int PortResolver::bandNumber(const QString& path)
{
    for (const Band& band : kBands) {
        const QString prefix = QString::fromLatin1(band.prefix);
        // A bare prefix such as "/dev/ttyS" has no index, so it matches no band.
        if (!path.startsWith(prefix) || path.size() == prefix.size())
            continue;
        bool number = false;
        const QString digits = path.mid(prefix.size());
        const int index = digits.toInt(&number);
        // "ttyS01" is not a device name the kernel makes; only plain decimal indices count.
        if (number && index >= 0 && index < kBandSize && QString::number(index) == digits)
            return band.first + index;
    }
    return 0;
}

std::vector<QString> PortResolver::others() const
{
    std::vector<QString> found;
    // Without a device list there are no numbers from 65 on.
    if (!m_devices)
        return found;
    for (const QString& path : m_devices()) {
        if (bandNumber(path) == 0)
            found.push_back(path);
    }
    // Sorting and removing duplicates give numbers in name order, with no gaps left by repeated
    // paths.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

QString PortResolver::pathOf(int number) const
{
    // An entry overrides any computed file, including a band number's file.
    if (const auto entry = m_entries.find(number); entry != m_entries.end())
        return entry->second;
    if (number <= 0)
        return {};
    // Numbers 1 to 64 always give a band file, whether it exists or not. For example, 20 falls in
    // band (20-1)/16 = 1 and gives /dev/ttyUSB3.
    if (number < kOthersFirst) {
        const Band& band = kBands[std::size_t((number - 1) / kBandSize)];
        return QString::fromLatin1(band.prefix) + QString::number(number - band.first);
    }
    // The device list is taken fresh at each call, so a number from 65 on can name a different
    // device after a device is plugged in or removed.
    const std::vector<QString> rest = others();
    const std::size_t index = std::size_t(number - kOthersFirst);
    return index < rest.size() ? rest[index] : QString();
}

int PortResolver::numberOf(const QString& path) const
{
    // The map is scanned in ascending order, so a path that several entries share yields its
    // lowest number.
    for (const auto& [number, entry] : m_entries) {
        if (entry == path)
            return number;
    }
    // A number that an entry has taken opens that entry's file, so the device behind it has none.
    const auto unlessTaken = [this](int number) { return m_entries.count(number) ? 0 : number; };
    if (const int number = bandNumber(path))
        return unlessTaken(number);
    const std::vector<QString> rest = others();
    const auto found = std::find(rest.begin(), rest.end(), path);
    // In the sorted others list ["/dev/ttyAMA0", "/dev/ttyXR0"], the second path gives 65 + 1 =
    // 66, unless an entry has taken 66.
    return found == rest.end() ? 0 : unlessTaken(kOthersFirst + int(found - rest.begin()));
}
