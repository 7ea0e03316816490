// The main window's hot paths and the program's start-up.
//
//   RefreshColor           one refresh of the selected colour (target: 20 us or less)
//   SliderStep             one slider step end to end: setValue, valueChanged, the slider event,
//                          the refresh (target: 200 us or less)
//   SliderStepPainted      the same, plus the repaint of what changed
//   StartUpAgainstBareWindow  the process's time to its first shown window and its peak resident
//                          memory, against a bare Qt 6 window built in the same run (targets: 1.1x
//                          the time and 1.2x the memory). Medians over the runs; the two programs
//                          alternate so that both see the same machine. The processes' CPU time
//                          (to their exit, just after the window is shown) is reported beside the
//                          wall time, as the steadier figure on a busy machine.
//
// Everything runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "shell/main_window/frm_main.h"
#include "shell/platform/qt_platform.h"

#include <QApplication>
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
    kromvi::frmMain window{platform};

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

struct Run {
    double seconds = 0;    // wall time to the shown window
    double cpuSeconds = 0; // user + system time of the whole run: steadier on a busy machine
    double peakMiB = 0;
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Starts `program` and times it to the byte it writes once its window is shown.
Run StartAndWait(const char* program) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::abort();
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        // The offscreen platform warns about size hints of fixed-size windows; not ours to read.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char shown = 0;
    const bool reported = read(pipeFds[0], &shown, 1) == 1;
    const auto end = Clock::now();
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    return {std::chrono::duration<double>(end - start).count(),
            Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void StartUpAgainstBareWindow(benchmark::State& state) {
    std::vector<double> kromviTime, bareTime, kromviCpu, bareCpu, kromviMemory, bareMemory;
    StartAndWait(BARE_PROBE); // warm the file cache for both
    StartAndWait(KROMVI_PROBE);
    for (auto _ : state) {
        const Run bare = StartAndWait(BARE_PROBE);
        const Run kromvi = StartAndWait(KROMVI_PROBE);
        state.SetIterationTime(kromvi.seconds);
        kromviTime.push_back(kromvi.seconds);
        bareTime.push_back(bare.seconds);
        kromviCpu.push_back(kromvi.cpuSeconds);
        bareCpu.push_back(bare.cpuSeconds);
        kromviMemory.push_back(kromvi.peakMiB);
        bareMemory.push_back(bare.peakMiB);
    }
    const double kt = Median(kromviTime), bt = Median(bareTime);
    const double km = Median(kromviMemory), bm = Median(bareMemory);
    state.counters["kromvi_ms"] = kt * 1000;
    state.counters["bare_ms"] = bt * 1000;
    state.counters["time_ratio"] = kt / bt;
    const double kc = Median(kromviCpu), bc = Median(bareCpu);
    state.counters["kromvi_cpu_ms"] = kc * 1000;
    state.counters["bare_cpu_ms"] = bc * 1000;
    state.counters["cpu_ratio"] = kc / bc;
    state.counters["kromvi_MiB"] = km;
    state.counters["bare_MiB"] = bm;
    state.counters["memory_ratio"] = km / bm;
}
BENCHMARK(StartUpAgainstBareWindow)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Children inherit it too.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
