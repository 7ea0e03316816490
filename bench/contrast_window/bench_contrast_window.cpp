// The contrast window's redraw after a change of the selected colour: the refresh that reaches it
// (seven rows worked out, their texts and screen reader names set), and that refresh with the
// whole window painted, at device pixel ratio 1 and 2 (argument).
#include "bench/window_refresh.h"
#include "shell/contrast_window/contrast_window.h"

using namespace kromvi;

namespace {

void BM_ContrastRefresh(benchmark::State& state) {
    BenchPalette palette;
    ContrastWindow window(palette.core);
    RunRefresh(state, palette, window);
}
BENCHMARK(BM_ContrastRefresh)->Unit(benchmark::kMicrosecond);

void BM_ContrastRefreshAndPaint(benchmark::State& state) {
    BenchPalette palette;
    ContrastWindow window(palette.core);
    RunRefreshAndPaint(state, palette, window);
}
BENCHMARK(BM_ContrastRefreshAndPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What the screen repaints after a refresh that leaves the top line as it was: the seven rows.
void BM_ContrastRowsPaint(benchmark::State& state) {
    BenchPalette palette;
    ContrastWindow window(palette.core);
    window.show();
    const qreal ratio = static_cast<qreal>(state.range(0));
    QWidget* first = window.findChild<QWidget*>(QStringLiteral("picContrastRow1"));
    QImage image(first->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        for (int row = 1; row <= 7; ++row)
            window.findChild<QWidget*>(QStringLiteral("picContrastRow%1").arg(row))->render(&image);
    }
}
BENCHMARK(BM_ContrastRowsPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
