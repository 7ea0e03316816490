// Kromvi's start-up exactly as main() runs it, quitting once the main window is shown.

#include "app/application.h"
#include "shell/platform/qt_platform.h"
#include "startup_probe.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kromvi::QtPlatform platform;
    return kromvi::RunKromvi(app, platform, [](QWidget* window) { QuitOnceShown(window); });
}
