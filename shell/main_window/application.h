#pragma once

#include <functional>

class QApplication;

namespace kromvi {

class Platform;

// What main() does once the application object exists: the program's names and icon, the main
// window's Load, then showing it and running the event loop. Returns the exit code: non-zero when
// a fatal error ended the start-up, in which case no window is shown. `afterShown`, when given,
// runs once from the event loop after the window has been shown.
int RunKromvi(QApplication& app, Platform& platform, const std::function<void()>& afterShown = {});

} // namespace kromvi
