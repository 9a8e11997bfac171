// The child run: start, poll, input, end; and the capture of a short command's output.
#include "run/modShell.h"

#include "common/HealthEvent.h"
#include "platform/Clock.h"
#include "platform/DesktopLauncher.h"
#include "run/RunHost.h"

#include <algorithm>
#include <cctype>

namespace {

// Lowercases each byte of the text and compares it with a mark that is already lowercase, so
// "Error:" and "ERROR:" match too; empty text never matches.
bool containsErrorMark(const std::string& text)
{
    static constexpr std::string_view kMark = "error:";
    const auto found = std::search(text.begin(), text.end(), kMark.begin(), kMark.end(),
                                   [](char a, char b) {
                                       return std::tolower(static_cast<unsigned char>(a)) == b;
                                   });
    return found != text.end();
}

// A typed line as the child reads it, in UTF-8: CR LF and CR become LF, and a line end is added.
std::string inputLineBytes(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view typed(utf8.constData(), std::size_t(utf8.size()));
    std::string bytes;
    bytes.reserve(typed.size() + 1);
    // A lone CR and a CR LF pair each become one LF. For example, "a\r\nb\rc" gives "a\nb\nc", and
    // the step below adds the last LF.
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\r') {
            if (i + 1 < typed.size() && typed[i + 1] == '\n')
                ++i;
            bytes.push_back('\n');
        } else {
            bytes.push_back(typed[i]);
        }
    }
    // Empty text sends "\n" alone. A text ending in CR already ends in LF here, so "ab\r" gives
    // "ab\n", not "ab\n\n".
    if (bytes.empty() || bytes.back() != '\n')
        bytes.push_back('\n');
    return bytes;
}

} // namespace

modShell::modShell(ChildProcessFactory& factory, RunTerminal& terminal, RunMainWindow& mainWindow,
                   HealthEvents& health, const Clock& clock)
    : m_factory(factory), m_terminal(terminal), m_mainWindow(mainWindow), m_health(health),
      m_clock(clock)
{
}

modShell::~modShell()
{
    if (m_child)
        m_child->stop();
}

int modShell::pShellRun(const QString& program, const QStringList& arguments,
                        const QString& workingFolder, const QProcessEnvironment& environment)
{
    // The error text and stop flag are reset, and any earlier run is ended and flushed, before the
    // new start. m_child is set only after a successful start, so a failed start leaves no open
    // run.
    m_errorText.clear();
    m_stopFlag = false;
    endRun();
    auto child = m_factory.create();
    if (!child->start(program, arguments, workingFolder, environment)) {
        m_errorText = child->errorText();
        return -1;
    }
    m_child = std::move(child);
    // Fresh decoders, so a character cut at the end of the earlier run's output cannot join the
    // new run's first bytes.
    m_streamText = {};
    m_terminal.pTaskTimerSet(kPollIntervalMs);
    return 0;
}

void modShell::pShellPoll()
{
    if (!m_child)
        return;
    // Both streams are read before the end check, so whatever this poll could read is shown before
    // the run closes.
    pShellPipeRead(ChildProcess::Stream::Output);
    pShellPipeRead(ChildProcess::Stream::Error);
    if (m_child->hasEnded())
        pShellStop();
}

void modShell::pShellPipeRead(ChildProcess::Stream stream)
{
    m_chunk.clear();
    const std::size_t backlog = m_child->pending(stream);
    // Discards the oldest excess unread, keeping only the newest kBacklogLimit bytes. For example,
    // 20 MiB pending drops 4 MiB, then at most 256 KiB is read below.
    if (backlog > kBacklogLimit) {
        m_child->read(stream, m_chunk, backlog - kBacklogLimit);
        m_chunk.clear();
    }
    if (m_child->read(stream, m_chunk, kReadLimitPerPoll) == 0)
        return;
    m_shown.clear();
    // Each stream keeps its own decoder, which holds a character cut at the end of a chunk until
    // the next read completes it.
    m_streamText[std::size_t(stream)].decode(m_chunk, m_shown);
    show(stream, m_shown);
    const bool isError = stream == ChildProcess::Stream::Error;
    // Only this chunk's decoded error-stream text is searched. Each chunk holding the mark raises
    // one health event and one message.
    if (isError && containsErrorMark(m_shown)) {
        m_health.pHealthEvent(HealthEvent::heError);
        m_mainWindow.pShowMessage(QStringLiteral("Error"), true);
    }
}

void modShell::show(ChildProcess::Stream stream, const std::string& text)
{
    if (text.empty() || !m_terminal.terminalOpen())
        return;
    const bool isError = stream == ChildProcess::Stream::Error;
    m_terminal.pUpdate(text, isError ? TerminalUpdate::ErrorRed : TerminalUpdate::OutputGreen);
}

void modShell::pShellStop()
{
    // The poll timer is stopped and the child released before the decoders flush their held bytes.
    m_terminal.pTaskTimerSet(0);
    m_child.reset();
    // A character the program's last write left cut still gets its mark.
    for (const ChildProcess::Stream stream :
         {ChildProcess::Stream::Output, ChildProcess::Stream::Error}) {
        m_shown.clear();
        m_streamText[std::size_t(stream)].flush(m_shown);
        show(stream, m_shown);
    }
}

int modShell::pShellWrite(const QString& text)
{
    // The child may have ended while a program it started still reads the input: the child
    // process says whether anyone does.
    if (!m_child)
        return -1;
    const std::string bytes = inputLineBytes(text);
    // On success, returns the number of bytes queued, counting the added LF.
    return m_child->write(bytes) ? int(bytes.size()) : -1;
}

void modShell::pShellStopFlagSet()
{
    // The flag is set before the run ends, so the flag is already set while the run is ended.
    m_stopFlag = true;
    endRun();
}

void modShell::endRun()
{
    // Without an open run, nothing happens, so calling this twice is harmless.
    if (!m_child)
        return;
    m_child->stop();
    pShellStop();
}

// Uses its own child and never touches m_child, so a capture does not disturb an open run.
int modShell::pShellCapture(const QString& program, const QStringList& arguments,
                            int timeLimitMs)
{
    m_captureCount = 0;
    auto child = m_factory.create();
    if (!child->start(program, arguments, QString(), QProcessEnvironment()))
        return -1;
    const std::int64_t deadline = m_clock.nowMs() + timeLimitMs;
    std::string text;
    std::string errors;
    while (!child->hasEnded()) {
        const std::int64_t left = deadline - m_clock.nowMs();
        if (left <= 0) {
            child->stop();
            break;
        }
        // Waits in slices of at most 100 ms, so the deadline is checked at least that often.
        child->waitForActivity(int(std::min<std::int64_t>(left, 100)));
        child->read(ChildProcess::Stream::Output, text, kReadLimitPerPoll);
        errors.clear();
        // Error output is read and discarded; only the output stream is captured.
        child->read(ChildProcess::Stream::Error, errors, kReadLimitPerPoll);
        keepCapturedLines(text, false);
    }
    // One last read after the end or the stop, then any unfinished last line is kept too.
    child->read(ChildProcess::Stream::Output, text, kReadLimitPerPoll);
    keepCapturedLines(text, true);
    return m_captureCount;
}

void modShell::keepCapturedLines(std::string& pendingText, bool flushLast)
{
    // Only whole LF-ended lines are taken, with a trailing CR removed. Lines past the tenth are
    // consumed but not kept. For example, "a\r\nb\nc" keeps "a" and "b" and leaves "c" pending;
    // with flushLast, "c" is kept as well.
    std::size_t start = 0;
    for (std::size_t end = pendingText.find('\n'); end != std::string::npos;
         end = pendingText.find('\n', start)) {
        std::string_view line(pendingText.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (m_captureCount < kCaptureLineMax)
            m_captureLines[std::size_t(m_captureCount++)] =
                QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
        start = end + 1;
    }
    pendingText.erase(0, start);
    if (flushLast && !pendingText.empty() && m_captureCount < kCaptureLineMax)
        m_captureLines[std::size_t(m_captureCount++)] = QString::fromLocal8Bit(pendingText);
    if (flushLast)
        pendingText.clear();
}

QString modShell::pShellCaptureLine(int index) const
{
    // Out of range, or not captured, gives an empty string.
    if (index < 0 || index >= m_captureCount)
        return QString();
    return m_captureLines[std::size_t(index)];
}

int modShell::pCmdWindowOpen(DesktopLauncher& desktop, const QString& folder)
{
    if (desktop.openTerminal(folder))
        return 0;
    m_mainWindow.showAlert(QStringLiteral("Alert: No Terminal Window"),
                           QStringLiteral("No terminal window could be opened.\r\n\r\n"
                                          "Install a terminal emulator (xterm, for example) "
                                          "to open a command window."));
    return -1;
}
