// Colouring speed: the whole-text colouring and one typed key coloured edit by edit, in Python
// files of 10,000 and 100,000 lines.
#include "editor/syntax/SyntaxColorTracker.h"
#include "editor/syntax/modEditorSyntaxColor.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// There are ten lines, and line i of the document is kBlock[i % 10]. They cover classes,
// docstrings, comments, strings, numbers and operators.
constexpr const char* kBlock[] = {
    "class Shape(object):",
    "    \"\"\"A shape with a name and an area.\"\"\"",
    "    def __init__(self, name, sides=4):",
    "        self.name = name  # the label",
    "        self.sides = sides",
    "    def area(self, scale=-1.5):",
    "        if self.sides > 3 and scale != 0:",
    "            return (self.sides * 2.5) ** 2 / scale",
    "        print('area of', self.name, [1, 2, 3])",
    "        return None",
};

// A gap buffer of `lines` lines with a gap of 16 bytes in the middle of the text.
struct Document {
    std::vector<std::uint8_t> text;
    std::vector<std::uint8_t> color;
    // The gap is the bytes [gapStart, gapEnd) of text, which hold zeros and do not count as
    // characters.
    int gapStart = 0;
    int gapEnd = 0;

    // Each line ends with a lone '\r'. The gap is placed 4 bytes before the first line end after
    // the halfway point, so it sits inside a line rather than at a line boundary.
    explicit Document(int lines)
    {
        std::string body;
        for (int i = 0; i < lines; ++i)
            body.append(kBlock[i % 10]).push_back('\r');
        const std::size_t middle = body.find('\r', body.size() / 2) - 4;
        text.assign(body.begin(), body.begin() + long(middle));
        gapStart = int(text.size());
        text.resize(text.size() + 16, 0);
        gapEnd = int(text.size());
        text.insert(text.end(), body.begin() + long(middle), body.end());
    }
    // The view's length includes the 16 gap bytes, and the gap bounds tell the tracker which bytes
    // to skip.
    GapText view() const { return {text.data(), int(text.size()), gapStart, gapEnd}; }
    // This is the buffer size minus the gap, so the 16 gap bytes are never counted.
    int charCount() const { return int(text.size()) - (gapEnd - gapStart); }
};

void wholeTextColoring(benchmark::State& state)
{
    Document doc(int(state.range(0)));
    modEditorSyntaxColor module;
    for (auto _ : state) {
        // The buffer goes in with its gap bytes, along with both the byte length and the character
        // count.
        module.pEditorSyntaxColor_Colorize(doc.text, int(doc.text.size()), doc.charCount(),
                                           doc.color);
        benchmark::DoNotOptimize(doc.color.data());
    }
}

// The same through a document's tracker, which also keeps the line lengths for later edits.
void trackerFullColoring(benchmark::State& state)
{
    Document doc(int(state.range(0)));
    SyntaxColorTracker tracker;
    for (auto _ : state) {
        tracker.colorizeAll(doc.view(), doc.color);
        benchmark::DoNotOptimize(doc.color.data());
    }
}

// Alternately types "x" and deletes it with Backspace, recolouring after each key.
void typedKeyColoring(benchmark::State& state)
{
    Document doc(int(state.range(0)));
    SyntaxColorTracker tracker;
    tracker.colorizeAll(doc.view(), doc.color);
    bool typed = false;
    for (auto _ : state) {
        if (!typed) {
            // The insertion is announced as an empty range at the gap. The 'x' takes the first gap
            // byte, and afterEdit is given the one new character.
            tracker.beforeEdit(doc.view(), doc.gapStart, doc.gapStart);
            doc.text[doc.gapStart] = 'x';
            doc.color[doc.gapStart] = 0;
            ++doc.gapStart;
            tracker.afterEdit(doc.view(), doc.color, doc.gapStart - 1, doc.gapStart);
        } else {
            // The range given is the single 'x' before the gap. That byte goes back into the gap
            // as a zero.
            tracker.beforeEdit(doc.view(), doc.gapStart - 1, doc.gapStart);
            --doc.gapStart;
            doc.text[doc.gapStart] = 0;
            doc.color[doc.gapStart] = 0;
            tracker.afterEdit(doc.view(), doc.color, doc.gapStart, doc.gapStart);
        }
        // Typing and deleting alternate, so every two iterations restore the original text and the
        // gap never uses more than one of its 16 bytes.
        typed = !typed;
        benchmark::DoNotOptimize(tracker.longestLine());
    }
}

} // namespace

BENCHMARK(wholeTextColoring)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(trackerFullColoring)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// A single key costs far less than a whole-text pass, so it is timed in microseconds.
BENCHMARK(typedKeyColoring)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
