// The About window's gradient: what its Load costs at the window's size, at device pixel ratio 1
// and 2 (argument), and a whole About window made and painted.
#include "shell/about/angle_gradient.h"
#include "shell/about/frm_about.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace kromvi;

namespace {

void BM_GradientAboutSize(benchmark::State& state) {
    FakePlatform platform;
    const AngleGradient gradient(platform);
    for (auto _ : state)
        benchmark::DoNotOptimize(gradient.Render(514, 388, static_cast<qreal>(state.range(0))));
}
BENCHMARK(BM_GradientAboutSize)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_GradientSlanted(benchmark::State& state) {
    FakePlatform platform;
    AngleGradient gradient(platform);
    gradient.SetAngle(45);
    for (auto _ : state)
        benchmark::DoNotOptimize(gradient.Render(514, 388, static_cast<qreal>(state.range(0))));
}
BENCHMARK(BM_GradientSlanted)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_AboutWindowLoad(benchmark::State& state) {
    FakePlatform platform;
    for (auto _ : state) {
        frmAbout about(platform, nullptr);
        benchmark::DoNotOptimize(about.grab());
    }
}
BENCHMARK(BM_AboutWindowLoad)->Unit(benchmark::kMillisecond);

} // namespace
