// One move of the screen colour picker: the screen read around the pointer, the magnifier and
// the refresh of the selected colour, each move repainted (target: 1 ms or less).
//
//   PickMove          the move with a scripted screen (the program's own work alone)
//   PickMoveUnpainted the same without the repaint
//   MagnifierPaint    picPick's paint alone, the magnified pixels included
//   PickMoveX11       the move with the real X read: one pointer query and one image of the
//                     15 x 15 pixels around the pointer; the pointer jumps between two samples
//                     of the window, so each move brings a new colour (only under
//                     QT_QPA_PLATFORM=xcb)
//   ReadX11Around     the X read alone
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; for the X figures:
//   QT_QPA_PLATFORM=xcb DISPLAY=:N bench_screen_pick
// and for scaled screens, where the repaint has more device pixels to fill, with QT_SCALE_FACTOR
// 1.5 and 2 beside 1.

#include "shell/main_window/color_patch.h"
#include "shell/main_window/frm_main.h"
#include "shell/main_window/screen_pick.h"
#include "shell/platform/qt_platform.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void SendMouse(QWidget* sample, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(5, 5), sample->mapToGlobal(QPointF(5, 5)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(sample, &event);
}

// A shown main window with a pick under way on mark 1's sample.
template <class PlatformType> struct Picking {
    PlatformType platform;
    kromvi::ColorCore core;
    kromvi::frmMain window{platform, core};
    QWidget* sample = nullptr;

    Picking() {
        if (!window.Load())
            std::abort();
        window.show();
        QCoreApplication::processEvents();
        window.findChild<QObject*>(QStringLiteral("tmrClip"))->setProperty("active", false);
        sample = window.findChild<kromvi::ColorPatch*>(QStringLiteral("picSample1"));
        SendMouse(sample, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        if (!window.screenPick().Picking())
            std::abort();
    }
    ~Picking() {
        SendMouse(sample, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }

    // The move, then its repaint.
    void Move() {
        SendMouse(sample, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

// A different colour at each move, so every refresh has work to do.
void ChangeColourWithEachStep(kromvi::FakePlatform& platform, const int& step) {
    platform.pixel = [&step](const QPoint& p) {
        return kromvi::Pack((step + p.x()) & 255, (2 * step + p.y()) & 255, 128);
    };
}

void PickMove(benchmark::State& state) {
    Picking<kromvi::FakePlatform> pick;
    int step = 0;
    ChangeColourWithEachStep(pick.platform, step);
    for (auto _ : state) {
        ++step;
        pick.Move();
    }
}
BENCHMARK(PickMove)->Unit(benchmark::kMicrosecond);

void PickMoveUnpainted(benchmark::State& state) {
    Picking<kromvi::FakePlatform> pick;
    int step = 0;
    ChangeColourWithEachStep(pick.platform, step);
    for (auto _ : state) {
        ++step;
        SendMouse(pick.sample, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }
}
BENCHMARK(PickMoveUnpainted)->Unit(benchmark::kMicrosecond);

void MagnifierPaint(benchmark::State& state) {
    Picking<kromvi::FakePlatform> pick;
    pick.Move();
    auto* mag = pick.window.findChild<QWidget*>(QStringLiteral("picPick"));
    QImage target(mag->size() * mag->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(mag->devicePixelRatioF());
    for (auto _ : state) {
        mag->render(&target);
    }
}
BENCHMARK(MagnifierPaint)->Unit(benchmark::kMicrosecond);

// The real screen read without the mouse grab: the X server knows of no button held, and the
// grabbed sample would take the pointer's motion for a lost release.
struct UngrabbedPlatform : kromvi::QtPlatform {
    void SetCapture(QWidget*) override {}
    void ReleaseCapture() override {}
};

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void PickMoveX11(benchmark::State& state) {
    if (!OnX11()) {
        state.SkipWithError("needs QT_QPA_PLATFORM=xcb");
        return;
    }
    Picking<UngrabbedPlatform> pick;
    const auto centre = [&](const char* name) {
        auto* sample = pick.window.findChild<QWidget*>(QLatin1String(name));
        return sample->mapToGlobal(sample->rect().center());
    };
    const QPoint places[] = {centre("picSample2"), centre("picSample3")};
    int step = 0;
    for (auto _ : state) {
        // The warp stands in for the user's hand; it is not the program's work.
        state.PauseTiming();
        QCursor::setPos(places[++step & 1]);
        state.ResumeTiming();
        pick.Move();
    }
    if (pick.core.CurrentColors[1] != kromvi::DefaultPalette()[2 + (step & 1)])
        state.SkipWithError("the pick did not read the sample under the pointer");
}
BENCHMARK(PickMoveX11)->Unit(benchmark::kMicrosecond);

void ReadX11Around(benchmark::State& state) {
    if (!OnX11()) {
        state.SkipWithError("needs QT_QPA_PLATFORM=xcb");
        return;
    }
    kromvi::QtPlatform platform;
    for (auto _ : state) {
        const kromvi::ScreenPixels read =
            platform.ReadScreenAroundPointer(kromvi::ScreenPick::MagnifierRadius);
        if (read.center < 0) {
            state.SkipWithError("the X read failed");
            return;
        }
        benchmark::DoNotOptimize(read.center);
    }
}
BENCHMARK(ReadX11Around)->Unit(benchmark::kMicrosecond);

} // namespace
