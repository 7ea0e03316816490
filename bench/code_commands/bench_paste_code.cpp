// Paste Code: the code reader alone for each form it reads (the longest ones included), and
// whole pastes in the program on the offscreen platform, the sliders' refresh included.
#include "app/application.h"
#include "core/color_code_reader.h"
#include "shell/code_commands/code_commands.h"
#include "shell/main_window/main_window_controls.h"
#include "tests/support/fake_platform.h"

#include <QTimer>
#include <benchmark/benchmark.h>
#include <string>

using namespace kromvi;

namespace {

const std::string& Code(int form) {
    static const std::string codes[] = {
        "#3366CC",
        "rgb(51, 102, 204)",
        "hsl(220.5, 60.3%, 50.8%)",
        "hwb(0 17.4% 84.6%)",
        "oklch(0.5325 0.16787 262.29)",
        "lab(53.24 80.09 67.2 / 0.5)",
        "lch(53.24% 69.7% 0.7rad)",
        "color(prophoto-rgb 0.5 0.6 0.7)",
        "midnightblue",
        // Numbers of hundreds of digits, as a program that prints full doubles may write them.
        "rgb(-1" + std::string(310, '0') + ", 1" + std::string(310, '0') + ", 0." +
            std::string(300, '3') + ")",
        "hsl(0.0000000000000000000000000000001turn 12.34567890123456789012345678901% "
        "49.99999999999999999999999999999%)",
    };
    return codes[form];
}

constexpr int Forms = 11;

void BM_ReadColorCode(benchmark::State& state) {
    const std::string& code = Code(static_cast<int>(state.range(0)));
    state.SetLabel(code.size() > 40 ? code.substr(0, 37) + "..." : code);
    for (auto _ : state) {
        auto color = ReadColorCode(code);
        benchmark::DoNotOptimize(color);
        if (!color)
            state.SkipWithError("the code was refused");
    }
}
BENCHMARK(BM_ReadColorCode)->DenseRange(0, Forms - 1);

// The program, its clipboard timer stopped so that only the paste runs.
struct Program {
    FakePlatform platform;
    Application app{platform};

    Program() {
        app.Start();
        app.window().controls().tmrClip->stop();
    }
};

// A whole Paste Code: the clipboard read, the code read, the colour entering through the
// sliders. Two codes by turns, so that every paste changes the colour.
void BM_PasteCode(benchmark::State& state) {
    Program p;
    const QString codes[2] = {QString::fromStdString(Code(static_cast<int>(state.range(0)))),
                              QStringLiteral("#000000")};
    int turn = 0;
    for (auto _ : state) {
        p.platform.clipboard = codes[turn ^= 1];
        p.app.codes().PasteCode();
    }
}
BENCHMARK(BM_PasteCode)->Arg(2)->Arg(5)->Arg(9)->Unit(benchmark::kMicrosecond);

} // namespace
