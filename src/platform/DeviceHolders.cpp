// The holders of a device file, found through /proc/<pid>/fd.
#include "platform/DeviceHolders.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

using Directory = std::unique_ptr<DIR, int (*)(DIR*)>;

Directory openDirectory(const std::string& path)
{
    // closedir is the deleter, so every return closes the folder; a failed opendir gives a null
    // handle, which is never passed to closedir.
    return Directory(::opendir(path.c_str()), &::closedir);
}

// The process id a /proc entry names, 0 for the other entries.
int pidOf(const char* name)
{
    char* end = nullptr;
    const long pid = std::strtol(name, &end, 10);
    // strtol must consume the whole name: "self" and "12a" stop early and give 0, and an empty
    // name gives 0.
    return *name != '\0' && *end == '\0' && pid > 0 && pid <= INT_MAX ? int(pid) : 0;
}

bool holds(const std::string& fdFolder, const std::string& target)
{
    const Directory fds = openDirectory(fdFolder);
    if (!fds)
        return false; // another user's process: not ours to see
    // readlink writes no terminating null; the count n it returns marks where the text ends.
    std::array<char, PATH_MAX> link{};
    while (const dirent* entry = ::readdir(fds.get())) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string fd = fdFolder + '/' + entry->d_name;
        // A link that cannot be read gives n <= 0 and is passed over.
        const ssize_t n = ::readlink(fd.c_str(), link.data(), link.size() - 1);
        if (n > 0 && std::string(link.data(), std::size_t(n)) == target)
            return true;
    }
    return false;
}

std::string processName(const std::string& processFolder)
{
    std::ifstream comm(processFolder + "/comm");
    std::string name;
    std::getline(comm, name);
    // An unreadable or empty comm file still yields a name to show.
    return name.empty() ? std::string("another program") : name;
}

} // namespace

DeviceHolder findDeviceHolder(const std::string& path, const std::string& procRoot)
{
    // The descriptors' links name the device itself, never a link to it.
    char* real = ::realpath(path.c_str(), nullptr);
    // A path that cannot be resolved, such as a missing device, gives pid 0.
    if (!real)
        return {};
    const std::string target(real);
    std::free(real);
    const Directory processes = openDirectory(procRoot);
    if (!processes)
        return {};
    const int self = int(::getpid());
    while (const dirent* entry = ::readdir(processes.get())) {
        const int pid = pidOf(entry->d_name);
        // This process's own descriptors never count as another holder.
        if (pid == 0 || pid == self)
            continue;
        const std::string folder = procRoot + '/' + entry->d_name;
        // The first holder found is returned; any others are not reported.
        if (holds(folder + "/fd", target))
            return {pid, processName(folder)};
    }
    return {};
}
