// A child process that a test scripts by hand: what it prints, when it ends, what it was sent.
#pragma once

#include "run/ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

// The state of one fake child; the test keeps it after the code under test let the process go.
struct FakeChild {
    // Set by the test before the start.
    bool startSucceeds = true;
    QString startError = QStringLiteral("execvp: No such file or directory");

    // What the start was given.
    QString program;
    QStringList arguments;
    QString workingFolder;
    QProcessEnvironment environment;
    int startCount = 0;

    // Bytes the child has written and nobody has read yet.
    std::string output;
    std::string error;
    bool running = false;
    // Programs the child started still hold its streams (output, error and input) open.
    bool streamsHeld = false;
    std::string input; // everything written to its standard input
    int stopCount = 0;
    bool released = false; // the code under test destroyed its process object
};

class FakeChildProcess final : public ChildProcess {
public:
    explicit FakeChildProcess(std::shared_ptr<FakeChild> state) : m(std::move(state)) {}
    ~FakeChildProcess() override { m->released = true; }

    bool start(const QString& program, const QStringList& arguments, const QString& folder,
               const QProcessEnvironment& environment) override
    {
        ++m->startCount;
        m->program = program;
        m->arguments = arguments;
        m->workingFolder = folder;
        m->environment = environment;
        m->running = m->startSucceeds;
        return m->startSucceeds;
    }
    QString errorText() const override { return m->startSucceeds ? QString() : m->startError; }

    std::size_t read(Stream stream, std::string& out, std::size_t maxBytes) override
    {
        std::string& source = stream == Stream::Output ? m->output : m->error;
        const std::size_t count = std::min(maxBytes, source.size());
        out.append(source, 0, count);
        source.erase(0, count);
        return count;
    }
    std::size_t pending(Stream stream) const override
    {
        return stream == Stream::Output ? m->output.size() : m->error.size();
    }
    bool write(std::string_view bytes) override
    {
        if (!m->running && !m->streamsHeld)
            return false;
        m->input.append(bytes);
        return true;
    }
    bool isRunning() const override { return m->running; }
    bool hasEnded() const override
    {
        return !m->running && !m->streamsHeld && m->output.empty() && m->error.empty();
    }
    bool waitForActivity(int) override { return false; }
    void stop() override
    {
        ++m->stopCount;
        m->running = false;
        m->streamsHeld = false;
    }

private:
    std::shared_ptr<FakeChild> m;
};

// Hands out fresh fakes; the test reads each one's state by its number, oldest first.
class FakeChildProcessFactory final : public ChildProcessFactory {
public:
    bool nextStartSucceeds = true;

    std::unique_ptr<ChildProcess> create() override
    {
        auto state = std::make_shared<FakeChild>();
        state->startSucceeds = nextStartSucceeds;
        children.push_back(state);
        return std::make_unique<FakeChildProcess>(state);
    }

    std::vector<std::shared_ptr<FakeChild>> children;
    FakeChild& last() { return *children.back(); }
};
