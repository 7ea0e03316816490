// Palette file throughput, in palettes per second (items_per_second).
#include "core/tables.h"
#include "palette_file/palette_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kromvi;

namespace {

// Argument 0: plain ASCII names; 1: one name with characters beyond ASCII ("Café €"), which
// takes the file through the Windows-1252 codec.
struct Sample {
    MarkColors colors{{MakeRGB(100, 149, 237), MakeRGB(0, 0, 0), MakeRGB(255, 128, 0),
                       MakeRGB(25, 25, 112), MakeRGB(255, 255, 255), MakeRGB(255, 0, 255)}};
    MarkNames names{{"Sky", "", "Cafe", "a]b, [c]", "  Lead", "Type a colour name"}};

    explicit Sample(const benchmark::State& state) {
        InitTables();
        if (state.range(0) == 1)
            names[3] = "Café €";
    }
    QByteArray bytes() const { return PaletteFileBytes(colors, names); }
};

// The sample palette, and a path in a folder of its own to save it to.
struct OnDisk {
    Sample sample;
    QTemporaryDir dir;
    QString path = dir.filePath("palette.txt");

    explicit OnDisk(const benchmark::State& state) : sample(state) {}
    void Write() const { WritePaletteFile(path, sample.colors, sample.names); }
};

// Bytes to lines to palette: what opening a file costs after the disk read.
void BM_ReadAndParseBytes(benchmark::State& state) {
    const QByteArray bytes = Sample(state).bytes();
    for (auto _ : state) {
        auto parsed = ParsePaletteLines(PaletteLinesFromBytes(bytes));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadAndParseBytes)->Arg(0)->Arg(1);

// The parser alone, over lines already split and decoded.
void BM_ParseLines(benchmark::State& state) {
    const QStringList lines = PaletteLinesFromBytes(Sample(state).bytes());
    for (auto _ : state) {
        auto parsed = ParsePaletteLines(lines);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseLines)->Arg(0)->Arg(1);

// Formatting the 49 lines in memory.
void BM_FormatBytes(benchmark::State& state) {
    const Sample sample(state);
    for (auto _ : state) {
        QByteArray bytes = PaletteFileBytes(sample.colors, sample.names);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatBytes)->Arg(0)->Arg(1);

// A whole save to disk: temporary file, fsync, rename.
void BM_WritePaletteFile(benchmark::State& state) {
    const OnDisk disk(state);
    for (auto _ : state)
        disk.Write();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WritePaletteFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole open from disk: read the file, then parse it.
void BM_ReadPaletteFile(benchmark::State& state) {
    const OnDisk disk(state);
    disk.Write();
    for (auto _ : state) {
        auto parsed = ParsePaletteLines(ReadPaletteLines(disk.path));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadPaletteFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
