#pragma once

// What the benchmarks of the windows that follow the palette share: the program state without a
// main window, and a palette change reaching a shown window, with and without its painting.
#include "core/color_core.h"

#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace kromvi {

// The program state without a main window; mark 1 selected.
struct BenchPalette {
    ColorCore core;
    BenchPalette() {
        core.CurrentColors = DefaultPalette();
        core.SelectedMark = 1;
    }
    // Every step a new colour, so everything that a window shows of the selected mark changes.
    void Step(int step) { core.RefreshColor(step % 256, (step * 7) % 256, (step * 13) % 256); }
};

// Each round one palette change reaching `window`, shown.
inline void RunRefresh(benchmark::State& state, BenchPalette& palette, QWidget& window) {
    window.show();
    int step = 0;
    for (auto _ : state)
        palette.Step(++step);
}

// Each round one palette change reaching `window`, shown, and the whole window painted at the
// device pixel ratio given as the benchmark's argument.
inline void RunRefreshAndPaint(benchmark::State& state, BenchPalette& palette, QWidget& window) {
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

} // namespace kromvi
