// QProcess behind the child-process interface. QProcess reads the pipes on its own as the event
// loop runs and keeps what it read; we take it out in bounded pieces on the poll.
#include "run/QtChildProcess.h"

#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace {

// Time the child gets to end after it was asked to, before it is forced.
constexpr int kGraceMs = 200;
// Upper bounds of the waits; each returns as soon as the child has started or ended.
constexpr int kStartWaitMs = 5000;
constexpr int kEndWaitMs = 2000;

QProcess::ProcessChannel channelOf(ChildProcess::Stream stream)
{
    return stream == ChildProcess::Stream::Output ? QProcess::StandardOutput
                                                  : QProcess::StandardError;
}

} // namespace

QtChildProcess::QtChildProcess() = default;

QtChildProcess::~QtChildProcess() { stop(); }

bool QtChildProcess::start(const QString& program, const QStringList& arguments,
                           const QString& workingFolder)
{
    stop();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    // The program gets a process group of its own, so that ending it also ends every program it
    // started (a subprocess left running would outlive the run, the window and this program).
    m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    if (!workingFolder.isEmpty())
        m_process->setWorkingDirectory(workingFolder);
    m_process->start();
    m_started = m_process->waitForStarted(kStartWaitMs);
    m_errorText = m_started ? QString() : m_process->errorString();
    return m_started;
}

QString QtChildProcess::errorText() const { return m_errorText; }

std::size_t QtChildProcess::read(Stream stream, std::string& out, std::size_t maxBytes)
{
    const std::size_t count = std::min(pending(stream), maxBytes);
    if (count == 0)
        return 0;
    const std::size_t before = out.size();
    out.resize(before + count);
    m_process->setReadChannel(channelOf(stream));
    const qint64 got = m_process->read(out.data() + before, qint64(count));
    out.resize(before + std::size_t(std::max<qint64>(got, 0)));
    return out.size() - before;
}

std::size_t QtChildProcess::pending(Stream stream) const
{
    if (!m_process)
        return 0;
    m_process->setReadChannel(channelOf(stream));
    return std::size_t(m_process->bytesAvailable());
}

bool QtChildProcess::write(std::string_view bytes)
{
    if (!m_process || m_process->state() != QProcess::Running)
        return false;
    return m_process->write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

bool QtChildProcess::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool QtChildProcess::hasEnded() const
{
    return !isRunning() && pending(Stream::Output) == 0 && pending(Stream::Error) == 0;
}

bool QtChildProcess::waitForActivity(int timeoutMs)
{
    if (!isRunning())
        return false;
    const std::size_t before = pending(Stream::Output) + pending(Stream::Error);
    m_process->setReadChannel(QProcess::StandardOutput);
    m_process->waitForReadyRead(timeoutMs);
    return !isRunning() || pending(Stream::Output) + pending(Stream::Error) > before;
}

void QtChildProcess::stop()
{
    if (!isRunning())
        return;
    // The whole group is asked, then forced: programs the student's program started go with it,
    // even those that ignore the request. The group is the program's own (see start).
    const pid_t group = pid_t(m_process->processId());
    ::kill(-group, SIGTERM);
    const bool ended = m_process->waitForFinished(kGraceMs);
    ::kill(-group, SIGKILL);
    if (!ended)
        m_process->waitForFinished(kEndWaitMs);
}

std::unique_ptr<ChildProcess> QtChildProcessFactory::create()
{
    return std::make_unique<QtChildProcess>();
}
