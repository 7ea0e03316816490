// A palette change reaching the colour-vision window: the refresh (30 colours simulated, five
// closest pairs found, the samples' and lines' texts and names set), and that refresh with the
// window repainted, at device pixel ratio 1 and 2 (argument); beside it, the contrast window's
// All pairs view after the same change.
#include "core/color_core.h"
#include "shell/color_vision_window/color_vision_window.h"
#include "shell/contrast_window/contrast_window.h"

#include <QImage>
#include <benchmark/benchmark.h>

using namespace kromvi;

namespace {

// The program state without a main window; mark 1 selected.
struct Palette {
    ColorCore core;
    Palette() {
        core.CurrentColors = DefaultPalette();
        core.SelectedMark = 1;
    }
    // Every step a new colour, so every row's sample, code and line can change.
    void Step(int step) { core.RefreshColor(step % 256, (step * 7) % 256, (step * 13) % 256); }
};

void BM_ColorVisionRefresh(benchmark::State& state) {
    Palette palette;
    ColorVisionWindow window(palette.core);
    window.show();
    int step = 0;
    for (auto _ : state)
        palette.Step(++step);
}
BENCHMARK(BM_ColorVisionRefresh)->Unit(benchmark::kMicrosecond);

void BM_ColorVisionRefreshAndPaint(benchmark::State& state) {
    Palette palette;
    ColorVisionWindow window(palette.core);
    window.show();
    const qreal ratio = static_cast<qreal>(state.range(0));
    QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    int step = 0;
    for (auto _ : state) {
        palette.Step(++step);
        window.render(&image);
    }
}
BENCHMARK(BM_ColorVisionRefreshAndPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ContrastAllPairsRefreshAndPaint(benchmark::State& state) {
    Palette palette;
    ContrastView view = ContrastView::AllPairs;
    ContrastWindow window(palette.core, &view);
    window.show();
    const qreal ratio = static_cast<qreal>(state.range(0));
    QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    int step = 0;
    for (auto _ : state) {
        palette.Step(++step);
        window.render(&image);
    }
}
BENCHMARK(BM_ContrastAllPairsRefreshAndPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
