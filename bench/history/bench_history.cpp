// The palette's history: its own recording and lookup with a full history (the refresh left out),
// and whole Undo-and-Redo pairs in the program on the offscreen platform, refresh included.
#include "app/application.h"
#include "core/tables.h"
#include "history/palette_history.h"
#include "palette_file/palette_file.h"
#include "shell/main_window/main_window_controls.h"
#include "tests/support/fake_platform.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace kromvi;

namespace {

class NoDocument : public PaletteDocument {
  public:
    std::uint64_t CurrentDocument() const override { return 0; }
    void RestorePalette(const PaletteSnapshot&) override {}
};

// A history holding its full number of steps, on a core without a window.
struct FullHistory {
    ColorCore core;
    NoDocument document;
    PaletteHistory history{core, document};

    FullHistory() {
        InitTables();
        core.SelectedMark = 1;
        for (std::size_t i = 0; i < PaletteHistory::DefaultCapacity; ++i)
            RecordColorAct(static_cast<int>(i));
    }
    // What the history hears of one colour act: its beginning, three refreshes (the sliders
    // moving one after the other) and its end.
    void RecordColorAct(int i) {
        history.ActBegan(PaletteAct::ColorChange);
        history.ColorRefreshed(1, MakeRGB(0, 0, 0), MakeRGB(i % 256, 0, 0));
        history.ColorRefreshed(1, MakeRGB(i % 256, 0, 0), MakeRGB(i % 256, 1, 0));
        history.ColorRefreshed(1, MakeRGB(i % 256, 1, 0), MakeRGB(i % 256, 1, 1));
        history.ActEnded(true);
    }
};

// One colour act recorded into a full history (the oldest step goes), then the lookup the Edit
// menu's captions make.
void BM_RecordColorActFullHistory(benchmark::State& state) {
    FullHistory full;
    int i = 0;
    for (auto _ : state) {
        full.RecordColorAct(++i);
        benchmark::DoNotOptimize(full.history.NextUndo());
        benchmark::DoNotOptimize(full.history.NextRedo());
    }
    state.counters["steps"] = static_cast<double>(full.history.UndoCount());
}
BENCHMARK(BM_RecordColorActFullHistory);

// One typed character in a name box: the open typing step takes it.
void BM_RecordTypingFullHistory(benchmark::State& state) {
    FullHistory full;
    std::string name;
    for (auto _ : state) {
        const std::string before = name;
        name += 'a';
        if (name.size() > 20)
            name = "b";
        full.history.NameChanged(2, before, name);
        benchmark::DoNotOptimize(full.history.NextUndo());
    }
}
BENCHMARK(BM_RecordTypingFullHistory);

// The program, with a full history.
struct Program {
    FakePlatform platform;
    Application app{platform};
    QTemporaryDir dir;

    Program() {
        app.Start();
        app.window().controls().tmrClip->stop();
        for (std::size_t i = 1; i < PaletteHistory::DefaultCapacity; ++i)
            app.core().ApplyColor(MakeRGB(static_cast<int>(i % 256), 0, 7));
    }
};

// Undo and Redo of a colour change on the selected mark: the sliders move and refresh, three
// times each way.
void BM_UndoRedoColorChange(benchmark::State& state) {
    Program p;
    p.app.core().ApplyColor(MakeRGB(1, 2, 3));
    for (auto _ : state) {
        p.app.historyCommands().Undo();
        p.app.historyCommands().Redo();
    }
}
BENCHMARK(BM_UndoRedoColorChange)->Unit(benchmark::kMicrosecond);

// Undo and Redo of an Open: the six marks, the saved state and the caption put back each way.
void BM_UndoRedoOpen(benchmark::State& state) {
    Program p;
    const QString path = p.dir.filePath("a.txt");
    MarkColors colors = DefaultPalette();
    colors[1] = MakeRGB(10, 20, 30);
    MarkNames names;
    names.items.fill("Sky");
    WritePaletteFile(path, colors, names);
    p.platform.AnswerNextMessage(ResultNo);
    p.platform.AnswerNextOpenDialog(path);
    p.app.window().menus().mnuFileOpen->trigger();
    for (auto _ : state) {
        p.app.historyCommands().Undo();
        p.app.historyCommands().Redo();
    }
    if (p.app.history().NextUndo() != StepKind::OpenPalette)
        state.SkipWithError("the Open was not the latest step");
}
BENCHMARK(BM_UndoRedoOpen)->Unit(benchmark::kMicrosecond);

} // namespace
