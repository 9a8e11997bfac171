// Runs a step of a test as an ordinary user, so that a permission fault (a read-only folder, an
// unreadable file) stops it even when the tests run as root, as they do in CI: as root the step
// runs in a child process that gives up root's rights first; as anyone else it runs here. The
// step answers with a text that the test then checks; files the child must reach need to be open
// to others (openToOthers).
#pragma once

#include <QFile>
#include <QString>

#include <functional>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

inline constexpr uid_t kUnprivilegedId = 65534; // "nobody"

inline std::string runUnprivileged(const std::function<std::string()>& step)
{
    if (::geteuid() != 0)
        return step();
    int channel[2];
    if (::pipe(channel) != 0)
        return "<no pipe>";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string answer = "<still root>";
        if (::setgroups(0, nullptr) == 0 &&
            ::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) == 0 &&
            ::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) == 0)
            answer = step();
        (void)!::write(channel[1], answer.data(), answer.size());
        ::_exit(0); // no test-framework clean-up in the child
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, std::size_t(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child < 0 ? "<no child>" : answer;
}

// Lets another user look into path (a temporary folder is open to its owner only).
inline void openToOthers(const QString& path, mode_t mode = 0755)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}
