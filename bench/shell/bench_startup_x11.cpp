// Start-up on the real X11 platform: the time from starting the process until the X server maps
// its first window, the CPU time of the run and the process's peak resident memory once that
// window has been painted, for Kromvi against three yardsticks built in the same run:
//   furnished     a window furnished like Kromvi's (menu bar, toolbar with its extension button,
//                 name and value boxes, option buttons, labels, a group box, three scroll bars),
//                 all plain Qt widgets;
//   text window   a bare window with four labels and a scroll bar, which pays the font start-up
//                 (fontconfig) that any window with text pays before it can show;
//   bare window   a bare Qt 6 window of the same size.
// The programs take turns round by round so all see the same machine; after one warm-up round
// each, the medians of the rounds are printed with Kromvi's ratio to each (targets: memory at most
// 1.02x the furnished window and 1.05x the text window). A Mesa GL driver mapped into any process
// is reported: none draws with GL.
// Then each program runs once more and lists the shared objects it has mapped one second after its
// window showed: Kromvi's list in full, with what the text window does not map marked, and the
// image format plugins each program maps (Kromvi should map none: its PNG pictures and the
// style's are read by Qt's built-in reader without asking every plugin first). A probe built
// before this list existed (KROMVI_PROBE) lists nothing and is reported so.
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
#include <map>
#include <memory>
#include <sstream>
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

// The shared objects `program` has mapped one second after its window showed: path to resident
// KiB (see ReportObjects in startup_probe.h).
std::map<std::string, long> MappedObjects(Connection& x, const char* program) {
    setenv("STARTUP_PROBE_OBJECTS", "1", 1);
    ProbeProcess probe = StartProbe(program, "xcb");
    unsetenv("STARTUP_PROBE_OBJECTS");
    x.WaitForMap();
    const char shown = ReadShown(probe, program);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(probe.shownFd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    WaitForEnd(probe, shown, program);
    std::map<std::string, long> objects;
    std::istringstream lines(text);
    long kib = 0;
    std::string path;
    while (lines >> kib >> path)
        objects[path] = kib;
    return objects;
}

std::string ImagePlugins(const std::map<std::string, long>& objects) {
    if (objects.empty())
        return "not listed by the probe";
    std::string names;
    for (const auto& [path, kib] : objects) {
        if (path.find("/imageformats/") != std::string::npos)
            names += (names.empty() ? "" : " ") + path.substr(path.rfind('/') + 1);
    }
    return names.empty() ? "none" : names;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Connection x;
    // KROMVI_PROBE in the environment measures another build of the program against the same
    // yardsticks (an earlier commit, say).
    const char* const kromviProbe =
        std::getenv("KROMVI_PROBE") ? std::getenv("KROMVI_PROBE") : KROMVI_PROBE;
    enum { Kromvi, Furnished, Text, Bare, Count };
    const char* const programs[Count] = {kromviProbe, FURNISHED_PROBE, TEXT_PROBE, BARE_PROBE};
    const char* const names[Count] = {"kromvi", "furnished", "text window", "bare window"};
    for (const char* program : programs) // warm-up: file cache, fontconfig cache
        StartAndWait(x, program);
    Runs runs[Count];
    for (int i = 0; i < rounds; ++i) {
        // Rotate which goes first, so none always follows the same one.
        for (int k = 0; k < Count; ++k) {
            const int which = (i + k) % Count;
            runs[which].Add(StartAndWait(x, programs[which]));
        }
    }
    std::printf("X11 start-up, medians of %d rounds\n", rounds);
    std::printf("%-26s %10s", "", names[Kromvi]);
    for (int p = Furnished; p < Count; ++p)
        std::printf(" %12s %7s", names[p], "ratio");
    std::printf("\n");
    const auto line = [&](const char* what, const std::vector<double> Runs::*field,
                          const char* unit) {
        const double k = Median(runs[Kromvi].*field);
        std::printf("%-26s %6.1f %-3s", what, k, unit);
        for (int p = Furnished; p < Count; ++p) {
            const double v = Median(runs[p].*field);
            std::printf(" %8.1f %-3s %7.3f", v, unit, k / v);
        }
        std::printf("\n");
    };
    line("time to the mapped window", &Runs::ms, "ms");
    line("CPU time of the run", &Runs::cpuMs, "ms");
    line("peak resident memory", &Runs::peakMiB, "MiB");
    std::printf("Mesa GL driver mapped:");
    for (int p = 0; p < Count; ++p)
        std::printf(" %s %s%s", names[p], runs[p].mesa ? "yes" : "no", p + 1 < Count ? "," : "\n");

    std::map<std::string, long> objects[Count];
    for (int p = 0; p < Count; ++p)
        objects[p] = MappedObjects(x, programs[p]);
    std::printf("\nImage format plugins mapped one second after the window showed:\n");
    for (int p = 0; p < Count; ++p)
        std::printf("  %-12s %s\n", names[p], ImagePlugins(objects[p]).c_str());
    std::printf("\nShared objects Kromvi maps one second after its window showed (resident KiB;"
                " + not mapped by the text window):\n");
    long total = 0, extra = 0;
    for (const auto& [path, kib] : objects[Kromvi]) {
        const bool more = !objects[Text].count(path);
        std::printf("  %c %6ld %s\n", more ? '+' : ' ', kib, path.c_str());
        total += kib;
        extra += more ? kib : 0;
    }
    std::printf(
        "  %zu objects, %ld KiB resident; %ld KiB in objects the text window does not map\n",
        objects[Kromvi].size(), total, extra);
    for (const auto& [path, kib] : objects[Text]) {
        if (!objects[Kromvi].count(path))
            std::printf("  - %6ld %s (the text window only)\n", kib, path.c_str());
    }
    return 0;
}
