// Start-up on the real X11 platform: the time from starting the process until the X server maps
// its first window, and the process's peak resident memory once that window has been painted,
// for Kromvi against a bare Qt 6 window (the yardstick) built in the same run. The two programs
// alternate round by round so both see the same machine; after one warm-up round each, the
// medians of the rounds are printed with their ratios (targets: 1.1x the time, 1.05x the memory).
// A Mesa GL driver mapped into either process is reported: neither draws with GL. For context,
// the same figures for a second yardstick: a bare window with a menu bar, a toolbar and one label,
// which pays the font start-up (fontconfig) that any window with text pays before it can show.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/shell/bench_startup_x11 [rounds]
//   (KROMVI_PROBE=<another build's kromvi_startup_probe> to measure that build instead)
//
// Needs a display; no window manager is assumed (the first MapNotify on the root is the window).

#include "probe_process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double ms = 0;
    double cpuMs = 0;
    double peakMiB = 0;
    bool mesa = false;
};

struct Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;

    Connection() {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "no X display\n");
            std::exit(2);
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        root = it.data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    ~Connection() { xcb_disconnect(c); }

    // Waits for the next top-level window to be mapped.
    void WaitForMap() {
        while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
            const bool mapped =
                (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return;
        }
        std::fprintf(stderr, "lost the X connection\n");
        std::exit(2);
    }
};

Run StartAndWait(Connection& x, const char* program) {
    const auto start = Clock::now();
    ProbeProcess probe = StartProbe(program, "xcb");
    x.WaitForMap();
    const auto mapped = Clock::now();
    const ProbeEnd ended = WaitForEnd(probe, ReadShown(probe, program), program);
    return {std::chrono::duration<double, std::milli>(mapped - start).count(), ended.cpuMs,
            ended.peakMiB, ended.shown == 'M'};
}

struct Runs {
    std::vector<double> ms, cpuMs, peakMiB;
    bool mesa = false;
    void Add(const Run& r) {
        ms.push_back(r.ms);
        cpuMs.push_back(r.cpuMs);
        peakMiB.push_back(r.peakMiB);
        mesa = mesa || r.mesa;
    }
};

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Connection x;
    // KROMVI_PROBE in the environment measures another build of the program against the same
    // yardsticks (an earlier commit, say).
    const char* const kromviProbe =
        std::getenv("KROMVI_PROBE") ? std::getenv("KROMVI_PROBE") : KROMVI_PROBE;
    const char* const programs[] = {BARE_PROBE, kromviProbe, FURNISHED_PROBE};
    for (const char* program : programs) // warm-up: file cache, fontconfig cache
        StartAndWait(x, program);
    Runs runs[3];
    for (int i = 0; i < rounds; ++i) {
        // Rotate which goes first, so none always follows the same one.
        for (int k = 0; k < 3; ++k) {
            const int which = (i + k) % 3;
            runs[which].Add(StartAndWait(x, programs[which]));
        }
    }
    const Runs& bare = runs[0];
    const Runs& kromvi = runs[1];
    const Runs& furnished = runs[2];
    std::printf("X11 start-up, medians of %d rounds\n", rounds);
    std::printf("%-26s %10s %12s %7s %12s %7s\n", "", "kromvi", "bare window", "ratio", "furnished",
                "ratio");
    const auto line = [&](const char* what, const std::vector<double> Runs::*field,
                          const char* unit) {
        const double k = Median(kromvi.*field), b = Median(bare.*field),
                     f = Median(furnished.*field);
        std::printf("%-26s %7.1f %-3s %8.1f %-3s %7.3f %8.1f %-3s %7.3f\n", what, k, unit, b, unit,
                    k / b, f, unit, k / f);
    };
    line("time to the mapped window", &Runs::ms, "ms");
    line("CPU time of the run", &Runs::cpuMs, "ms");
    line("peak resident memory", &Runs::peakMiB, "MiB");
    std::printf("Mesa GL driver mapped: kromvi %s, bare window %s, furnished %s\n",
                kromvi.mesa ? "yes" : "no", bare.mesa ? "yes" : "no",
                furnished.mesa ? "yes" : "no");
    return 0;
}
