#pragma once

#include <cstdio>
#include <unistd.h>

// Tells the benchmark that the first window is on the screen: one byte on stdout.
inline void ReportShown() {
    const char shown = '!';
    (void)::write(STDOUT_FILENO, &shown, 1);
}
