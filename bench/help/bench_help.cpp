// The help: opening the built help file, reading a page from it, and what F1 costs the first
// time (the help window made and shown on its first topic) and the times after (reused).
#include "help/chm_file.h"
#include "help/help_window_host.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace kromvi;

namespace {

const QString HelpFile = QStringLiteral(KROMVI_BUILT_HELP_FILE);

void BM_OpenHelpFile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ChmFile::Open(HelpFile));
}
BENCHMARK(BM_OpenHelpFile)->Unit(benchmark::kMicrosecond);

void BM_ReadPage(benchmark::State& state) {
    const auto file = ChmFile::Open(HelpFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(file->Read(QStringLiteral("/kromvi3.htm")));
}
BENCHMARK(BM_ReadPage)->Unit(benchmark::kMicrosecond);

void BM_FirstDisplay(benchmark::State& state) {
    FakePlatform platform;
    for (auto _ : state) {
        HelpWindowHost host(platform);
        benchmark::DoNotOptimize(host.DisplayTopic(HelpFile, QStringLiteral("kromvi1.htm")));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FirstDisplay)->Unit(benchmark::kMillisecond);

void BM_DisplayAgain(benchmark::State& state) {
    FakePlatform platform;
    HelpWindowHost host(platform);
    host.DisplayTopic(HelpFile, QStringLiteral("kromvi4.htm"));
    bool first = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(host.DisplayTopic(
            HelpFile, first ? QStringLiteral("kromvi1.htm") : QStringLiteral("kromvi4.htm")));
        first = !first;
    }
}
BENCHMARK(BM_DisplayAgain)->Unit(benchmark::kMillisecond);

} // namespace
