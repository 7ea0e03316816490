#include "application.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>

namespace kromvi {

Application::Application(Platform& platform)
    : platform_(platform), window_(platform, core_),
      files_(platform, core_,
             FileCommandWindow{&window_, window_.controls().hsbRed,
                               window_.controls().picSampleContainer}) {
    WindowCommands& commands = window_.commands();
    commands.NewPalette = [this] { files_.NewPalette(); };
    commands.OpenPalette = [this] { files_.OpenPalette(); };
    commands.OpenPaletteInNotepad = [this] { files_.OpenPaletteInNotepad(); };
    commands.SavePalette = [this] { return files_.SavePalette(); };
    commands.SavePaletteAs = [this] { files_.SavePaletteAs(); };
    commands.OpenPaletteFile = [this](const QString& path) { files_.OpenPaletteFile(path); };
}

bool Application::Start() {
    if (!window_.Load())
        return false;
    window_.show();
    return true;
}

void Application::OpenPaletteFile(const QString& path) {
    Guarded(core_, [&] { files_.OpenPaletteFile(path); });
}

int RunKromvi(QApplication& app, Platform& platform, const std::function<void(QWidget*)>& whenShown,
              const QString& paletteFile) {
    // No applicationDisplayName: X11 would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("Kromvi"));
    QApplication::setOrganizationName(QStringLiteral("Kromvi"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KROMVI_APP_ID));

    Application program(platform);
    // Message boxes and every later window show the main window's icon.
    QApplication::setWindowIcon(program.window().windowIcon());
    if (!program.Start())
        return 1;
    if (whenShown)
        whenShown(&program.window());
    // From the event loop: the window is on the screen before any message about the file.
    if (!paletteFile.isEmpty())
        QTimer::singleShot(0, &app,
                           [&program, paletteFile] { program.OpenPaletteFile(paletteFile); });
    return app.exec();
}

} // namespace kromvi
