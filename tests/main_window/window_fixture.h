#pragma once

#include "shell/main_window/color_patch.h"
#include "shell/main_window/frm_main.h"
#include "shell/main_window/name_box.h"
#include "shell/main_window/pick_magnifier.h"
#include "tests/support/fake_platform.h"

#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

namespace kromvi {

// Lets QCOMPARE print colours.
inline char* toString(const ColorRGB& c) {
    return qstrdup(QStringLiteral("(%1, %2, %3)").arg(c.Red).arg(c.Green).arg(c.Blue).toLatin1());
}

// A main window on the fake platform. The clipboard timer is stopped after the start-up, so ticks
// come only from Tick(): a test decides exactly when the timer fires, and never sleeps.
struct WindowFixture {
    FakePlatform platform;
    ColorCore core_;
    std::unique_ptr<frmMain> window = std::make_unique<frmMain>(platform, core_);

    const MainWindowControls& ui() const { return window->controls(); }
    const MainWindowMenus& menus() const { return window->menus(); }
    ColorCore& core() { return window->core(); }

    bool Load() {
        const bool loaded = window->Load();
        timerWasRunning = ui().tmrClip->isActive();
        ui().tmrClip->stop();
        return loaded;
    }

    // Loads and shows the window, for tests that click or type.
    bool LoadAndShow() {
        if (!Load())
            return false;
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            window->ClipTimerTick();
    }

    ColorRGB Sliders() const {
        return MakeRGB(ui().hsbRed->value(), ui().hsbGreen->value(), ui().hsbBlue->value());
    }

    bool timerWasRunning = false;
};

} // namespace kromvi
