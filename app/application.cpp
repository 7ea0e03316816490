#include "application.h"

#include <QApplication>

namespace kromvi {

Application::Application(Platform& platform)
    : platform_(platform), window_(platform, core_), palettes_(core_) {
    ConnectPaletteWindows(window_, palettes_);
}

bool Application::Start() {
    if (!window_.Load())
        return false;
    window_.show();
    return true;
}

void ConnectPaletteWindows(frmMain& window, PaletteWindows& palettes) {
    palettes.SetWindowLoaded([&window](QWidget* loaded) { window.AddProgramWindow(loaded); });
    WindowCommands& commands = window.commands();
    commands.ShowWebsafe = [&palettes] { palettes.Show(PaletteKind::Websafe); };
    commands.ShowFailsafe = [&palettes] { palettes.Show(PaletteKind::Failsafe); };
    commands.ShowJavaScript = [&palettes] { palettes.Show(PaletteKind::JavaScript); };
}

int RunKromvi(QApplication& app, Platform& platform,
              const std::function<void(QWidget*)>& whenShown) {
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
    return app.exec();
}

} // namespace kromvi
