// main() of the benchmarks that need a QApplication: Qt's offscreen platform unless
// QT_QPA_PLATFORM names another (the screen reads are measured on X11), then every benchmark.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

int main(int argc, char** argv) {
    // Children inherit it too.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
