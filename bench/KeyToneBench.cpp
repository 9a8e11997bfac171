// How soon a key tone's note on leaves after the key: the key enters the document table the main
// window uses, with a 10,000-line document open, and the editor's key sound reaches the sound
// subsystem, which sends note off, note on and bend through a recording MIDI output. The clock
// stops when the note on is sent. Also the first key of a run, whose device start comes first,
// and the first tone with the real RtMidi output on this machine.
#include "OffscreenBenchMain.h"
#include "common/AppSettings.h"
#include "controls/art/ArtRegistry.h"
#include "effects/sound/ui/SoundSubsystem.h"
#include "platform/Clock.h"
#include "platform/RtMidiOutput.h"
#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"

#include "fakes/FakeUserFolders.h"
#include "fakes/RecordingMidiOutput.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using Steady = std::chrono::steady_clock;

std::string pythonText(int lines)
{
    static const char* const kBlock[] = {
        "class Point(object):",           "    def __init__(self, x, y):",
        "        self.x = x  # abscissa", "        self.y = y * 2.5 + 10",
        "    def norm(self):",            "        return (self.x ** 2 + self.y ** 2) ** 0.5",
    };
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += kBlock[i % 6];
        text += '\r';
    }
    return text;
}

// The main window's document table with sound on every key, over the given output.
struct KeyPath {
    explicit KeyPath(MidiOutput& output) : sound({art, clock, {}, &output})
    {
        settings.appSettings().Sound.Mode = 1;
        documents.editor().pEditor_Init();
        documents.editor().pEditor_FormResize(800, 600);
        documents.editor().pEditor_OpenSample(pythonText(10000), "bench.py");
        documents.attachSound([this](int key) { sound.pKeyPressTone(key); }, [] {});
    }

    QTemporaryDir home;
    modIniFileQV settings{home.path()};
    SysFolders folders;
    FakeUserFolders special;
    MainWindowEditor documents{settings, folders, special};
    art::ArtRegistry art;
    SystemClock clock;
    SoundSubsystem sound;
};

// One letter key, Enter every 40 keys to keep the line below its length limit; the time from the
// key to the first note on that leaves after it.
double keyToNoteOn(KeyPath& path, RecordingMidiOutput& output, int typed)
{
    const int keyCode = typed % 40 == 0 ? 13 : 'A' + typed % 26;
    Steady::time_point sentAt{};
    output.onSend = [&sentAt](std::span<const std::uint8_t> message) {
        if (sentAt == Steady::time_point{} && message[0] == 0x90 && message[2] != 0)
            sentAt = Steady::now();
    };
    const Steady::time_point keyAt = Steady::now();
    path.documents.editor().pEditor_KeyDown(VirtualKey(keyCode), false, 0);
    return std::chrono::duration<double>(sentAt - keyAt).count();
}

void typedKeyToNoteOn(benchmark::State& state)
{
    RecordingMidiOutput output;
    output.mapper = RecordingMidiOutput::device("MIDI Mapper -> Synth");
    KeyPath path(output);
    int typed = 1;
    keyToNoteOn(path, output, typed++);
    double longest = 0;
    for (auto _ : state) {
        output.sent.clear();
        const double seconds = keyToNoteOn(path, output, typed++);
        longest = std::max(longest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["longest_us"] = longest * 1e6;
}
BENCHMARK(typedKeyToNoteOn)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

void firstKeyOfARun(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        RecordingMidiOutput output;
        output.mapper = RecordingMidiOutput::device("MIDI Mapper -> Synth");
        output.devices = {RecordingMidiOutput::device("Midi Through"),
                          RecordingMidiOutput::device("Synth")};
        KeyPath path(output);
        state.ResumeTiming();
        state.SetIterationTime(keyToNoteOn(path, output, 1));
    }
}
BENCHMARK(firstKeyOfARun)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

// The real output on this machine: without a sequencer the first tone's device start tries the
// ALSA client and fails, and the tone's messages are logged as failures instead of sent; the time
// is the whole tone request.
void firstKeyWithRtMidi(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        RtMidiOutput output;
        KeyPath path(output);
        state.ResumeTiming();
        const Steady::time_point keyAt = Steady::now();
        path.sound.pKeyPressTone('A');
        state.SetIterationTime(std::chrono::duration<double>(Steady::now() - keyAt).count());
    }
}
BENCHMARK(firstKeyWithRtMidi)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
