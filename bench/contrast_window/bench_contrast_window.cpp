// The contrast window's redraw after a change of the selected colour: the refresh that reaches it
// (seven rows worked out, their texts and screen reader names set), and that refresh with the
// whole window painted, at device pixel ratio 1 and 2 (argument).
#include "core/color_core.h"
#include "shell/contrast_window/contrast_window.h"

#include <QImage>
#include <QPainter>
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
    // Every step a new colour, so every row's ratio, texts and name change.
    void Step(int step) { core.RefreshColor(step % 256, (step * 7) % 256, (step * 13) % 256); }
};

void BM_ContrastRefresh(benchmark::State& state) {
    Palette palette;
    ContrastWindow window(palette.core);
    window.show();
    int step = 0;
    for (auto _ : state)
        palette.Step(++step);
}
BENCHMARK(BM_ContrastRefresh)->Unit(benchmark::kMicrosecond);

void BM_ContrastRefreshAndPaint(benchmark::State& state) {
    Palette palette;
    ContrastWindow window(palette.core);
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
BENCHMARK(BM_ContrastRefreshAndPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What the screen repaints after a refresh that leaves the top line as it was: the seven rows.
void BM_ContrastRowsPaint(benchmark::State& state) {
    Palette palette;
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
