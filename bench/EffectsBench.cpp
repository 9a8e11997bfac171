// Speed of the screen effects and the health bar. Each effect: one tick of the effect timer on
// an editor whose text area is at least 800 x 600 pixels, full of Python text, that is the whole
// repaint into the window's picture as the effect draws it, and the window's paint that copies
// the picture; Swiss Cheeze: one step with 200 holes already cut. The health bar: one slow tick
// (blink, a drawing pass of the 350 x 56 picture and the window's repaint) and one shine tick, from
// which the share of one core follows at 4 slow ticks a second and a shine of 35 ticks every 5.25
// seconds.
#include "OffscreenBenchMain.h"
#include "common/AppSettings.h"
#include "editor/ui/QtDrawSurface.h"
#include "effects/RandomSource.h"
#include "effects/healthbar/ui/frmHealthBar.h"
#include "effects/screen/EffectsWindow.h"
#include "effects/screen/ScreenEffects.h"
#include "platform/UserFolders.h"
#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"

#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// The editor of a main window whose text area is at least 800 x 600 pixels (the gutter, the
// ruler, the scroll bar and the status strip around it), with a long Python program, repainted
// by the effects as the main window's effect timer would.
class EffectsStage final : public EffectsWindow {
public:
    static constexpr int kClientWidth = 860;
    static constexpr int kClientHeight = 670;

    EffectsStage()
        : settings(home.path()), documents(settings, folders, special), random(7),
          effects(random, settings.appSettings().SuperAdvancedFeature),
          window(kClientWidth, kClientHeight, QImage::Format_RGB32)
    {
        documents.attachEffects(&effects);
        effects.attachWindow(this);
        documents.editor().pEditor_FormResize(kClientWidth, kClientHeight);
        std::string text;
        for (int i = 0; i < 200; ++i)
            text += "    total = sum(x * 2.5 for x in range(10))  # line " + std::to_string(i) +
                    "\r";
        documents.editor().pEditor_OpenSample(text, "bench.py");
        const EditorViewLayout& layout = documents.editor().layout();
        if (layout.textWidth < 800 || layout.textHeight < 600)
            qFatal("the text area is only %d x %d", layout.textWidth, layout.textHeight);
    }

    void pTimerEffects(bool, int) override {}
    // The repaint of the part a tick changed, clipped to it as the window's paint event is.
    void pEditor_RedrawArea(const QRect& area) override
    {
        QPainter painter(&window);
        QtDrawSurface surface(painter);
        surface.setBounds(area);
        documents.editor().pEditor_Paint(surface, area);
    }
    // The repaint of the whole view, as the window's paint event paints it.
    void pEditor_Redraw() override
    {
        documents.editor().pEditor_Refresh();
        QPainter painter(&window);
        QtDrawSurface surface(painter);
        documents.editor().pEditor_Paint(surface, window.rect());
    }
    QSize windowSize() const override { return window.size(); }
    void setWindowShape(const QRegion& shape) override { this->shape = shape; }
    void clearWindowShape() override { shape = QRegion(); }

    QTemporaryDir home;
    modIniFileQV settings;
    SysFolders folders;
    StandardUserFolders special;
    MainWindowEditor documents;
    SeededRandom random;
    ScreenEffects effects;
    QImage window;
    QRegion shape;
};

// Menu items 0 Dance, 1 Mosh Pit, 2 Bouncy House, 3 Digital Rain; 6 stands for Color Shifting
// alone, 7 for no effect at all.
void effectFrame(benchmark::State& state)
{
    EffectsStage stage;
    const int item = int(state.range(0));
    if (item == 6)
        stage.effects.pEditor_ColorShiftSet(true);
    else if (item != 7)
        stage.effects.pEditor_EffectMenu(item);
    for (int warm = 0; warm < 60; ++warm)
        stage.effects.pEditor_EffectsTick();
    for (auto _ : state)
        stage.effects.pEditor_EffectsTick();
}
BENCHMARK(effectFrame)
    ->ArgName("effect")
    ->Arg(7)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond);

void swissCheezeStep(benchmark::State& state)
{
    EffectsStage stage;
    stage.effects.pEditor_EffectMenu(4);
    for (int step = 0; step < 199; ++step)
        stage.effects.pEditor_EffectsTick();
    for (auto _ : state) {
        state.PauseTiming();
        stage.effects.pEditor_EffectStop(false);
        stage.effects.pEditor_EffectMenu(4);
        for (int step = 0; step < 199; ++step)
            stage.effects.pEditor_EffectsTick();
        state.ResumeTiming();
        stage.effects.pEditor_EffectsTick();
    }
}
BENCHMARK(swissCheezeStep)->Iterations(20)->Unit(benchmark::kMillisecond);

void healthBarSlowTick(benchmark::State& state)
{
    QWidget owner;
    frmHealthBar bar(&owner);
    bar.pShow(&owner, 50, 0, true, true, 20, int(state.range(0)));
    for (auto _ : state) {
        bar.tmrSlow_Timer();
        bar.repaint();
    }
}
BENCHMARK(healthBarSlowTick)->Arg(100)->Arg(20)->Unit(benchmark::kMicrosecond);

void healthBarShineTick(benchmark::State& state)
{
    QWidget owner;
    frmHealthBar bar(&owner);
    bar.pShow(&owner, 50, 0, true, true, 20, 100);
    for (auto _ : state) {
        state.PauseTiming();
        if (!bar.shineTimerActive())
            for (int tick = 0; tick < 21; ++tick)
                bar.tmrSlow_Timer();
        state.ResumeTiming();
        bar.tmrEffect_Timer();
        bar.repaint();
    }
}
BENCHMARK(healthBarShineTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
