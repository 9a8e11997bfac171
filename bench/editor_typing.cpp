// Speed of the editor engine: one typed character in a long Python file (the key, the insertion,
// the undo snapshot, the recolouring the next drawing makes and the caret update), and loading a
// 5 MB file from disk.
#include "common/AppSettings.h"
#include "editor/DocumentFileIO.h"
#include "editor/EditorBox.h"
#include "PythonText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// Draws nothing; pDrawText still brings the colours up to date first, as the view's repaint does.
class NoDrawing final : public EditorDrawing {
public:
    void drawBackground(const clsEditorBox&) override {}
    void drawText(const clsEditorBox&) override {}
};

void typedCharacter(benchmark::State& state)
{
    AppSettings settings;
    clsEditorBox box(settings, EditorServices{});
    box.pInit(0, "", "bench.py");
    box.pSetPosAndSize(0, 0, 800, 600);
    const int lines = int(state.range(0));
    box.pFileOpenSample(pythonText(lines), "bench");
    box.pHighlightLine(lines / 2);
    NoDrawing drawing;
    box.pDrawText(drawing);
    int typed = 0;
    for (auto _ : state) {
        // Enter every 40 keys keeps the line below its length limit.
        const int keyCode = (++typed % 40 == 0) ? 13 : 'A' + typed % 26;
        box.pKeyPress(VirtualKey(keyCode), false, 0);
        box.pDrawText(drawing);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(typedCharacter)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void loadFiveMegabytes(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.py");
    std::string onDisk;
    for (char c : pythonText(5 * 1024 * 1024 / 32)) {
        onDisk.push_back(c);
        if (c == '\r')
            onDisk.push_back('\n');
    }
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the file");
        file.write(onDisk.data(), qint64(onDisk.size()));
    }
    AppSettings settings;
    DocumentFileIO files;
    clsEditorBox box(settings, EditorServices{.files = &files});
    box.pInit(0, path, "big.py");
    NoDrawing drawing;
    for (auto _ : state) {
        box.pFileOpen(path);
        box.pDrawText(drawing);
    }
    state.SetBytesProcessed(state.iterations() * qint64(QFile(path).size()));
}
BENCHMARK(loadFiveMegabytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
