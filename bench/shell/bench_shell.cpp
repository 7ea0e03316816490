// The main window's hot paths and the program's start-up.
//
//   RefreshColor           one refresh of the selected colour (target: 20 us or less)
//   SliderStep             one slider step end to end: setValue, valueChanged, the slider event,
//                          the refresh (target: 200 us or less)
//   SliderStepPainted      the same, plus the repaint of what changed
//   PaintColorBarCells     the colour bar's 256 cells painted once, into an image
//   StartUpAgainstBareWindow  the process's time to its first shown window and its peak resident
//                          memory, against a bare Qt 6 window built in the same run (targets: 1.1x
//                          the time and 1.2x the memory). Medians over the runs; the programs
//                          alternate so that all see the same machine. The processes' CPU time
//                          (to their exit, just after the window is shown) is reported beside the
//                          wall time, as the steadier figure on a busy machine. For information
//                          only, the same figures against a second yardstick: a window furnished
//                          like Kromvi's with plain Qt widgets (counters ending in _furnished),
//                          which pays what any window with these controls pays.
//
// Everything runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "probe_process.h"
#include "shell/main_window/color_bar.h"
#include "shell/main_window/frm_main.h"
#include "shell/platform/qt_platform.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct ShownWindow {
    kromvi::QtPlatform platform;
    kromvi::ColorCore core;
    kromvi::frmMain window{platform, core};

    ShownWindow() {
        if (!window.Load())
            std::abort();
        window.show();
        QCoreApplication::processEvents();
        // The timer would add copies in between; the benchmarks time the refresh alone.
        window.findChild<QObject*>(QStringLiteral("tmrClip"))->setProperty("active", false);
    }
};

void RefreshColor(benchmark::State& state) {
    ShownWindow shown;
    kromvi::ColorCore& core = shown.window.core();
    int red = 0;
    for (auto _ : state) {
        core.RefreshColor(red, 128, 64);
        red = (red + 1) & 255;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(RefreshColor)->Unit(benchmark::kMicrosecond);

void SliderStep(benchmark::State& state, bool paint) {
    ShownWindow shown;
    auto* green = shown.window.findChild<QScrollBar*>(QStringLiteral("hsbGreen"));
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) & 255;
        green->setValue(value);
        if (paint)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}
BENCHMARK_CAPTURE(SliderStep, signal, false)->Name("SliderStep")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SliderStep, painted, true)
    ->Name("SliderStepPainted")
    ->Unit(benchmark::kMicrosecond);

void PaintColorBarCells(benchmark::State& state) {
    QImage image(kromvi::ColorBarView::BarGeometry().size(), QImage::Format_ARGB32_Premultiplied);
    int red = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        kromvi::ColorBarView::PaintCells(painter, kromvi::ColorBarScale(red, 128, 64));
        red = (red + 1) & 255;
    }
}
BENCHMARK(PaintColorBarCells)->Unit(benchmark::kMicrosecond);

struct Run {
    double seconds = 0;    // wall time to the shown window
    double cpuSeconds = 0; // user + system time of the whole run: steadier on a busy machine
    double peakMiB = 0;
};

// Starts `program` and times it to the byte it writes once its window is shown.
Run StartAndWait(const char* program) {
    const auto start = Clock::now();
    ProbeProcess probe = StartProbe(program);
    const char shown = ReadShown(probe, program);
    const auto end = Clock::now();
    const ProbeEnd ended = WaitForEnd(probe, shown, program);
    return {std::chrono::duration<double>(end - start).count(), ended.cpuMs / 1000, ended.peakMiB};
}

// The medians of one program's runs.
struct Runs {
    std::vector<double> seconds, cpuSeconds, peakMiB;

    void Add(const Run& run) {
        seconds.push_back(run.seconds);
        cpuSeconds.push_back(run.cpuSeconds);
        peakMiB.push_back(run.peakMiB);
    }
    double Ms() const { return Median(seconds) * 1000; }
    double CpuMs() const { return Median(cpuSeconds) * 1000; }
    double MiB() const { return Median(peakMiB); }
};

void StartUpAgainstBareWindow(benchmark::State& state) {
    Runs kromvi, bare, furnished;
    StartAndWait(BARE_PROBE); // warm the file cache for all three
    StartAndWait(FURNISHED_PROBE);
    StartAndWait(KROMVI_PROBE);
    for (auto _ : state) {
        bare.Add(StartAndWait(BARE_PROBE));
        furnished.Add(StartAndWait(FURNISHED_PROBE));
        const Run run = StartAndWait(KROMVI_PROBE);
        state.SetIterationTime(run.seconds);
        kromvi.Add(run);
    }
    auto& c = state.counters;
    c["kromvi_ms"] = kromvi.Ms();
    c["bare_ms"] = bare.Ms();
    c["time_ratio"] = kromvi.Ms() / bare.Ms();
    c["kromvi_cpu_ms"] = kromvi.CpuMs();
    c["bare_cpu_ms"] = bare.CpuMs();
    c["cpu_ratio"] = kromvi.CpuMs() / bare.CpuMs();
    c["kromvi_MiB"] = kromvi.MiB();
    c["bare_MiB"] = bare.MiB();
    c["memory_ratio"] = kromvi.MiB() / bare.MiB();
    c["ms_furnished"] = furnished.Ms();
    c["cpu_ms_furnished"] = furnished.CpuMs();
    c["MiB_furnished"] = furnished.MiB();
    c["time_ratio_furnished"] = kromvi.Ms() / furnished.Ms();
    c["cpu_ratio_furnished"] = kromvi.CpuMs() / furnished.CpuMs();
    c["memory_ratio_furnished"] = kromvi.MiB() / furnished.MiB();
}
BENCHMARK(StartUpAgainstBareWindow)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace
