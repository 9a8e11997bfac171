// Speed of the screen effects and the health bar. The health bar: one slow tick (blink, a drawing
// pass of the 350 x 56 picture and the window's repaint) and one shine tick, from which the share
// of one core follows at 4 slow ticks a second and a shine of 35 ticks every 5.25 seconds.
#include "OffscreenBenchMain.h"
#include "effects/healthbar/ui/frmHealthBar.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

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
