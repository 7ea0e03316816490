#pragma once

#include <optional>

namespace kromvi {

struct CommandLine;

// `kromvi --pick` when a Kromvi runs already in this session: that one picks, and this process
// ends with the exit status returned (0, or with --print 2 for a cancelled pick and 1 for a
// running Kromvi that did not answer), having written the code with --print. Nothing when no
// Kromvi answers on the session bus, or there is none: this process then picks itself. Only
// QtCore runs here: no window system, no widgets.
std::optional<int> HandOverPick(int& argc, char** argv, const CommandLine& commandLine);

} // namespace kromvi
