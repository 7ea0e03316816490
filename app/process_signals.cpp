/*
 * Makes the process ignore SIGXFSZ where the system defines it.
 */
#include "process_signals.h"

#include <csignal>

namespace kromvi {

void IgnoreFileSizeLimitSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace kromvi
