// File explorer speed: a folder of 10,000 files listed and sorted, by the engine and by the
// window's "Refresh", and the preview of a 256 KB Python file, by its model and by the viewer
// that colours and draws it. Runs offscreen by itself.
#include "OffscreenBenchMain.h"
#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "common/QtTextMeasure.h"
#include "common/modTextSize.h"
#include "controls/TextViewerModel.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/ctlTextBoxReadOnly.h"
#include "controls/ui/modWinAPIProcedures.h"
#include "editor/syntax/modEditorSyntaxColor.h"
#include "platform/Clock.h"
#include "tools/explorer/FileExplorerModel.h"
#include "tools/explorer/ui/FileExplorerWindows.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int kFiles = 10000;
constexpr int kPreviewBytes = 256 * 1024;

struct NoSaver final : IniSectionSaver {
    // Returns 0 without saving anything; the explorer windows get it as their settings saver, so a
    // benchmark never writes settings.
    int pIniFile_SaveSections(std::int32_t) override { return 0; }
};

// A folder of kFiles Python files, each last written a different number of seconds ago, made
// once for every benchmark.
const QTemporaryDir& bigFolder()
{
    // Both statics live for the whole process, so the ten thousand files are written on the first
    // call only and every benchmark in this program lists the same folder.
    static QTemporaryDir folder;
    static bool made = false;
    if (!made) {
        for (int i = 0; i < kFiles; ++i) {
            // The index is zero-padded to five digits, so 42 gives file00042.py and name order
            // matches number order.
            const QByteArray path =
                QFile::encodeName(folder.filePath(QString("file%1.py").arg(i, 5, 10, QChar('0'))));
            QFile file(QString::fromLocal8Bit(path));
            file.open(QIODevice::WriteOnly);
            file.write("print(1)\n");
            file.close();
            // The access time is left as it is, and the modification time is a fixed base plus (i
            // * 7919) mod 86400 seconds. Because 7919 shares no factor with 86400, every file gets
            // a different time within one day, and that order is unlike name order. For example, i
            // = 1 gives base + 7919, while i = 11 gives base + 709.
            const timespec times[2] = {{0, UTIME_OMIT}, {1700000000 + (i * 7919) % 86400, 0}};
            ::utimensat(AT_FDCWD, path.constData(), times, 0);
        }
        made = true;
    }
    return folder;
}

// A 256 KB Python file of an ordinary mix of keywords, strings, comments and numbers.
QString previewFile()
{
    // This is a separate static folder; the exists check below writes big.py only on the first
    // call.
    static QTemporaryDir folder;
    const QString path = folder.filePath("big.py");
    if (!QFile::exists(path)) {
        QByteArray text;
        // Two-line pieces are appended until the text reaches kPreviewBytes, and then truncate
        // cuts the last piece, so the file is exactly 256 KB and may end mid-line.
        for (int i = 0; text.size() < kPreviewBytes; ++i)
            text += "def area_" + QByteArray::number(i) + "(self, scale=-1.5):  # shape\n"
                    "    return (self.sides * 2.5) ** 2 / scale + len('abc')\n";
        text.truncate(kPreviewBytes);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    return path;
}

void listingModel(benchmark::State& state)
{
    SystemClock clock;
    FileExplorerSettings settings;
    FileExplorerModel model(settings, clock, bigFolder().path());
    for (auto _ : state) {
        // Each iteration reads and sorts the whole folder again.
        model.pRefresh();
        benchmark::DoNotOptimize(model.lines().data());
    }
    // This is the line count after the last refresh, shown beside the timing.
    state.counters["lines"] = double(model.lines().size());
}

void listingWindowRefresh(benchmark::State& state)
{
    SystemClock clock;
    FileExplorerSettings settings;
    NoSaver saver;
    art::ArtRegistry art;
    art::addControlSheets(art);
    art::addFrameSheets(art);
    modWinAPIProcedures windows;
    QtTextMeasure measure;
    modTextSize textSize(measure);
    FileExplorerWindows explorer({settings, saver, clock, art, windows, textSize,
                                  [] { return bigFolder().path(); }, {}});
    // The window is opened before timing, so only the Refresh clicks are measured.
    explorer.showExplorer(nullptr);
    for (auto _ : state)
        explorer.explorer()->ctlButtonGroupTop_BtnClick(1); // "Refresh"
    // The windows are unloaded after the timed loop.
    explorer.unloadAll();
}

void previewModel(benchmark::State& state)
{
    const QString path = previewFile();
    modEditorSyntaxColor syntax;
    TextViewerModel model(syntax);
    // The last two numbers are the same 450 x 520 the viewer is resized to in previewViewer.
    model.setMetrics(7, 14, 450, 520);
    for (auto _ : state) {
        // Each iteration opens and colours the whole file again.
        model.pFileOpen(path);
        benchmark::DoNotOptimize(model.runs().data());
    }
}

void previewViewer(benchmark::State& state)
{
    const QString path = previewFile();
    modEditorSyntaxColor syntax;
    QtTextMeasure measure;
    modTextSize textSize(measure);
    ctlTextBoxReadOnly viewer(syntax, textSize);
    viewer.resize(450, 520);
    // Init and font height are set once, outside the timed loop; each iteration then times only
    // pFileOpen.
    viewer.pInit(0, QString(), QString());
    viewer.pSetFontHeight(12);
    for (auto _ : state)
        benchmark::DoNotOptimize(viewer.pFileOpen(path));
}

BENCHMARK(listingModel)->Unit(benchmark::kMillisecond);
BENCHMARK(listingWindowRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(previewModel)->Unit(benchmark::kMillisecond);
BENCHMARK(previewViewer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
