// The board's bytes through the program's own receive path: a pseudo-terminal stands for the
// board, the run subsystem as the program composes it opens it on its 10 ms tick, and the
// terminal window is shown (offscreen) and paints as lines arrive.
//  1. Flood: 1 MB of numbered lines written as fast as the pseudo-terminal takes them. Every byte
//     must reach the terminal in order; a 5 ms timer stands for the user's keys, and its longest
//     wait is the longest the window could take to answer.
//  2. Load: a board talking at 115200 baud (11,520 bytes a second) for ten seconds; the CPU time
//     of the program's thread against the wall time, and the same with the port open and quiet.
#include "RunBenchStandIns.h"
#include "common/AppSettings.h"
#include "platform/Clock.h"
#include "platform/ui/QtClipboard.h"
#include "run/RunHost.h"
#include "run/serial/BoardConnection.h"
#include "run/ui/RunSubsystem.h"
#include "run/ui/frmSerialTerm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::size_t kFloodBytes = 1 << 20;
constexpr int kKeyIntervalMs = 5;

// Lines "000001 ...\r\n" of 64 bytes, numbered, up to bytes in all.
std::string numberedLines(std::size_t bytes)
{
    std::string text;
    for (int n = 1; text.size() < bytes; ++n) {
        char line[80];
        // 6 digits, a blank, 55 characters, CR LF: 64 bytes.
        std::snprintf(line, sizeof line, "%06d %-55s\r\n", n,
                      "the quick brown fox jumps over the lazy dog 0123456789");
        text += line;
    }
    text.resize(bytes - bytes % 64);
    return text;
}

double threadCpuMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Board {
    int master = -1;
    int slave = -1;
    QTemporaryDir dir;
    QString link = dir.path() + QStringLiteral("/ttyQV5");
    Board()
    {
        termios raw{};
        ::cfmakeraw(&raw);
        ::openpty(&master, &slave, nullptr, &raw, nullptr);
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        ::symlink(::ttyname(slave), QFile::encodeName(link).constData());
    }
    ~Board()
    {
        ::close(master);
        ::close(slave);
    }
    // Writes text, blocking while the pseudo-terminal is full; bytesPerSecond 0 is as fast as
    // it takes them.
    void write(const std::string& text, int bytesPerSecond, std::atomic<bool>& stop)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        const std::size_t chunk = bytesPerSecond > 0 ? std::size_t(bytesPerSecond / 100) : 4096;
        for (std::size_t sent = 0; sent < text.size() && !stop;) {
            if (bytesPerSecond > 0)
                std::this_thread::sleep_until(start + std::chrono::microseconds(
                                                          sent * 1000000 / std::size_t(bytesPerSecond)));
            pollfd room{master, POLLOUT, 0};
            if (::poll(&room, 1, 100) <= 0)
                continue;
            const ssize_t n = ::write(master, text.data() + sent, std::min(chunk, text.size() - sent));
            if (n > 0)
                sent += std::size_t(n);
        }
    }
};

// The receive path alone: the connection and its 10 ms timer feeding the terminal's line
// processing and text store, without a window to paint.
class StoreTerminal final : public CommTerminal {
public:
    TerminalCore core{[](int height) { return clsTermText::CharSize{7, height}; }};
    bool terminalOpen() const override { return true; }
    void pUpdateComStatus(const QString&, Color, int) override {}
    void pNotice(const QString&) override {}
    void pAddRxData(const std::uint8_t* ring, int size, int& index, int count) override
    {
        core.pAddRxData(ring, size, index, count);
    }
};

struct Session {
    Board board;
    QTemporaryDir home;
    AppSettings settings;
    NoSave saver;
    SystemClock clock;
    QtClipboard clipboard;
    NoHealth health;
    BenchMainWindow owner;
    std::unique_ptr<RunSubsystem> run;

    // With monitor the serial monitor is open too, showing the bytes in hex.
    explicit Session(const art::ArtRegistry& art, bool monitor = false)
    {
        qputenv("QVCODER_SERIAL_PORTS", ("5=" + board.link).toLocal8Bit());
        settings.BoardMode = BoardMode::bmCIRCUIT_PYTHON;
        settings.SerialMonitor.DataFormat = 2;
        owner.setGeometry(0, 0, 600, 500);
        owner.show();
        run = std::make_unique<RunSubsystem>(
            RunSubsystem::Parts{settings, saver, clock, clipboard, home.path(), health});
        run->attachArt(art);
        run->attachMainWindow(runWindowParts(&owner));
        run->showTerminal(0, 0);
        if (monitor)
            run->showSerialMonitor();
        run->board().connection().pComConnect(true, 5);
        // Open, settle, and the first read (which drops what it finds) before the board talks.
        QElapsedTimer wait;
        wait.start();
        while (run->board().connection().mlngPortState() != CommConnection::PortState::Reading
               && wait.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QEventLoop settle;
        QTimer::singleShot(50, &settle, &QEventLoop::quit);
        settle.exec();
        if (run->board().connection().mlngPortState() != CommConnection::PortState::Reading)
            std::printf("the port did not open:\n%s\n",
                        qPrintable(run->board().connection().pLogText()));
    }
    ~Session() { run->attachMainWindow({}); }
    std::string shown() const { return run->terminal()->core().text().pCopyAllText(); }
    frmSerialTerm* monitor() const { return run->board().monitor(); }
};

// The monitor's hex lines for text: "30 30 ... 0A" and CR LF for each LF-ended line.
std::string hexLines(const std::string& text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    bool lineStart = true;
    for (const char c : text) {
        if (!lineStart)
            hex += ' ';
        hex += kDigits[std::uint8_t(c) >> 4];
        hex += kDigits[std::uint8_t(c) & 15];
        lineStart = c == '\n';
        if (lineStart)
            hex += "\r\n";
    }
    return hex;
}

// Whether what a pane shows is the end of what it should have shown.
bool endsWith(const std::string& shown, const std::string& all)
{
    return !shown.empty() && shown.size() <= all.size()
           && all.compare(all.size() - shown.size(), shown.size(), shown) == 0;
}

// With intoMonitor the serial monitor shows the flood in hex as well.
void flood(const art::ArtRegistry& art, bool intoMonitor)
{
    Session session(art, intoMonitor);
    const std::string text = numberedLines(kFloodBytes);
    std::atomic<bool> stop = false;
    QElapsedTimer total;
    total.start();
    std::thread writer([&] { session.board.write(text, 0, stop); });
    double longestWait = 0;
    QElapsedTimer sinceKey;
    QEventLoop loop;
    QTimer key;
    QObject::connect(&key, &QTimer::timeout, &loop, [&] {
        longestWait = std::max(longestWait, double(sinceKey.nsecsElapsed()) / 1e6);
        sinceKey.restart();
        const int lines = int(text.size() / 64);
        const bool terminalDone = session.run->terminal()->core().pRxLines() >= lines;
        const bool monitorDone = !intoMonitor || session.monitor()->rx().messageCount() >= lines;
        if ((terminalDone && monitorDone) || total.elapsed() > 120000)
            loop.quit();
    });
    sinceKey.start();
    key.start(kKeyIntervalMs);
    loop.exec();
    const double seconds = double(total.nsecsElapsed()) / 1e9;
    stop = true;
    writer.join();
    const std::string shown = session.shown();
    const bool whole = shown == text;
    if (!whole) {
        const auto diff = std::mismatch(shown.begin(), shown.end(), text.begin(), text.end());
        const std::size_t at = std::size_t(diff.first - shown.begin());
        std::printf("shown %zu bytes, sent %zu; first difference at %zu: \"%s\"\n", shown.size(),
                    text.size(), at, shown.substr(at, 40).c_str());
    }
    std::printf("flood%s: %zu bytes in %.1f s (%.1f KB/s); every byte in order: %s; "
                "longest wait of the 5 ms timer %.1f ms\n",
                intoMonitor ? " with the monitor in hex" : "", text.size(), seconds,
                double(text.size()) / 1024.0 / seconds, whole ? "yes" : "NO", longestWait);
    if (intoMonitor) {
        frmSerialTerm* monitor = session.monitor();
        monitor->syncPanes();
        const std::string& pane = monitor->rx().pane().bytes();
        std::printf("  monitor: %d bytes and %d messages counted; its pane ends with the last "
                    "%zu bytes of the hex text: %s\n",
                    monitor->rx().totalBytes(), monitor->rx().messageCount(), pane.size(),
                    endsWith(pane, hexLines(text)) ? "yes" : "NO");
    }
}

// Runs the board at bytesPerSecond for the given seconds against the program's event loop;
// prints the CPU time of the program's thread. lines() counts what the terminal took.
void measure(const char* what, Board& board, int bytesPerSecond, int seconds,
             const std::function<int()>& lines)
{
    const std::string text = numberedLines(std::size_t(std::max(bytesPerSecond, 64)) * std::size_t(seconds));
    std::atomic<bool> stop = false;
    const double cpuStart = threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    std::thread writer([&] {
        if (bytesPerSecond > 0)
            board.write(text, bytesPerSecond, stop);
    });
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = threadCpuMs() - cpuStart;
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    stop = true;
    writer.join();
    std::printf("%s, %d bytes/s for %d s: %.1f ms CPU of %.0f ms, %.2f %% of one core; "
                "%d lines\n",
                what, bytesPerSecond, seconds, cpu, wallMs, 100.0 * cpu / wallMs, lines());
}

void loadReceivePath(int bytesPerSecond, int seconds)
{
    Board board;
    AppSettings settings;
    NoSave saver;
    SystemClock clock;
    StoreTerminal terminal;
    terminal.core.text().pFormResize(400, 600);
    BoardConnection connection({settings, saver, clock, terminal, "5=" + board.link});
    connection.connection().pComConnect(true, 5);
    QEventLoop settle;
    QTimer::singleShot(100, &settle, &QEventLoop::quit);
    settle.exec();
    measure("receive path", board, bytesPerSecond, seconds,
            [&] { return terminal.core.pRxLines(); });
}

void load(const art::ArtRegistry& art, int bytesPerSecond, int seconds, bool monitor = false)
{
    Session session(art, monitor);
    measure(monitor ? "with the terminal and the monitor in hex" : "with the terminal window",
            session.board, bytesPerSecond, seconds,
            [&] { return session.run->terminal()->core().pRxLines(); });
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    const art::ArtRegistry& art = bench.art;
    // "load" runs only the 115200-baud part (for a profiler).
    const bool loadOnly = argc > 1 && QByteArray(argv[1]) == "load";
    if (!loadOnly) {
        flood(art, false);
        flood(art, true);
        loadReceivePath(0, 10);
        loadReceivePath(11520, 10);
        load(art, 0, 10);
    }
    load(art, 11520, 10);
    if (!loadOnly)
        load(art, 11520, 10, true);
    return 0;
}
