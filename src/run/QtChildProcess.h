// The child process of a run on top of QProcess: separate output and error channels, the
// environment inherited, nothing shown (a console program has no window here).
#pragma once

#include "run/ChildProcess.h"

class QProcess;

class QtChildProcess final : public ChildProcess {
public:
    QtChildProcess();
    ~QtChildProcess() override;

    bool start(const QString& program, const QStringList& arguments,
               const QString& workingFolder) override;
    QString errorText() const override;
    std::size_t read(Stream stream, std::string& out, std::size_t maxBytes) override;
    std::size_t pending(Stream stream) const override;
    bool write(std::string_view bytes) override;
    bool isRunning() const override;
    bool hasEnded() const override;
    bool waitForActivity(int timeoutMs) override;
    void stop() override;

private:
    std::unique_ptr<QProcess> m_process;
    QString m_errorText;
    bool m_started = false; // the start succeeded once
};

class QtChildProcessFactory final : public ChildProcessFactory {
public:
    std::unique_ptr<ChildProcess> create() override;
};
