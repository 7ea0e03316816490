// A palette change reaching the colour-vision window: the refresh (30 colours simulated, five
// closest pairs found, the samples' and lines' texts and names set), and that refresh with the
// window repainted, at device pixel ratio 1 and 2 (argument); beside it, the contrast window's
// All pairs view after the same change.
#include "bench/window_refresh.h"
#include "shell/color_vision_window/color_vision_window.h"
#include "shell/contrast_window/contrast_window.h"

using namespace kromvi;

namespace {

void BM_ColorVisionRefresh(benchmark::State& state) {
    BenchPalette palette;
    ColorVisionWindow window(palette.core);
    RunRefresh(state, palette, window);
}
BENCHMARK(BM_ColorVisionRefresh)->Unit(benchmark::kMicrosecond);

void BM_ColorVisionRefreshAndPaint(benchmark::State& state) {
    BenchPalette palette;
    ColorVisionWindow window(palette.core);
    RunRefreshAndPaint(state, palette, window);
}
BENCHMARK(BM_ColorVisionRefreshAndPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ContrastAllPairsRefreshAndPaint(benchmark::State& state) {
    BenchPalette palette;
    ContrastView view = ContrastView::AllPairs;
    ContrastWindow window(palette.core, &view);
    RunRefreshAndPaint(state, palette, window);
}
BENCHMARK(BM_ContrastAllPairsRefreshAndPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
