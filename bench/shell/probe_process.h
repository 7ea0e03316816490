#pragma once

// Runs a start-up probe (startup_probe_*.cpp) as a child process: its stdout is a pipe on which
// it writes one byte once its window is shown, its stderr goes nowhere (Qt's platform warnings
// are not ours to read).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct ProbeProcess {
    pid_t pid = -1;
    int shownFd = -1;
};

// Starts `program`, on the Qt platform `platform` when one is given.
inline ProbeProcess StartProbe(const char* program, const char* platform = nullptr) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::abort();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (platform)
            setenv("QT_QPA_PLATFORM", platform, 1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    return {child, pipeFds[0]};
}

struct ProbeEnd {
    char shown = 0; // the byte the probe wrote: '!', or 'M' when a Mesa driver was mapped
    double cpuMs = 0;
    double peakMiB = 0;
};

inline double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Waits for the probe's byte (ReadShown) or its end (WaitForEnd); exits the benchmark when the
// probe did not start, show its window and quit cleanly.
inline char ReadShown(ProbeProcess& probe, const char* program) {
    char shown = 0;
    if (read(probe.shownFd, &shown, 1) != 1) {
        std::fprintf(stderr, "%s did not show its window\n", program);
        std::exit(1);
    }
    return shown;
}

inline ProbeEnd WaitForEnd(ProbeProcess& probe, char shown, const char* program) {
    close(probe.shownFd);
    int status = 0;
    rusage usage{};
    wait4(probe.pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not quit cleanly\n", program);
        std::exit(1);
    }
    return {shown, (Seconds(usage.ru_utime) + Seconds(usage.ru_stime)) * 1000,
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
