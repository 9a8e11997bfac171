// Another program with a serial port open and no lock: "sleep" with the device as its standard
// input, as a shell's "sleep 60 <>port &" would hold it. It holds the port from the construction
// on, until exit() or the destruction.
#pragma once

#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

class PortHolder {
public:
    explicit PortHolder(const QString& path)
    {
        const QByteArray device = QFile::encodeName(path);
        int ready[2] = {-1, -1};
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            const int fd = ::open(device.constData(), O_RDWR | O_NOCTTY);
            if (fd < 0 || ::dup2(fd, 0) < 0)
                ::_exit(1);
            ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
            ::_exit(1);
        }
        // The pipe closes at the exec: from then on the child is "sleep" and holds the port.
        ::close(ready[1]);
        char byte = 0;
        while (::read(ready[0], &byte, 1) > 0) {
        }
        ::close(ready[0]);
    }
    ~PortHolder() { exit(); }
    int pid() const { return m_pid; }
    void exit()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    int m_pid = -1;
};

