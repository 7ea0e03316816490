#include "application.h"

#include "help/html_help.h"
#include "shell/about/about_links.h"
#include "shell/about/frm_about.h"

#include <QApplication>
#include <QTimer>

namespace kromvi {

Application::Application(Platform& platform)
    : platform_(platform), window_(platform, core_),
      help_(platform, [this](QWidget* window) { window_.AddProgramWindow(window); }) {
    WindowCommands& commands = window_.commands();
    commands.Help = [this] { Help(); };
    commands.HomePage = [this] { OpenWebLink(platform_, HomePageAddress()); };
    commands.About = [this] { About(); };
}

// A fresh help object for every Help command; the help window stays open after it is gone.
void Application::Help() {
    HTMLHelp help(platform_, help_);
    help.SetCHMFile(QStringLiteral("kromvi.chm"));
    help.SetHHTopicURL(QStringLiteral("kromvi1.htm"));
    std::int32_t callingForm = 0;
    help.HHDisplayTopicURL(callingForm);
}

void Application::About() {
    auto* about = new frmAbout(platform_, &window_);
    about->setAttribute(Qt::WA_DeleteOnClose);
    window_.AddProgramWindow(about);
    about->exec();
}

bool Application::Start() {
    if (!window_.Load())
        return false;
    window_.show();
    return true;
}

int RunKromvi(QApplication& app, Platform& platform, const std::function<void()>& afterShown) {
    // No applicationDisplayName: X11 would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("Kromvi"));
    QApplication::setOrganizationName(QStringLiteral("Kromvi"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kromvi"));

    Application program(platform);
    // Message boxes and every later window show the main window's icon.
    QApplication::setWindowIcon(program.window().windowIcon());
    if (!program.Start())
        return 1;
    if (afterShown)
        QTimer::singleShot(0, &app, afterShown);
    return app.exec();
}

} // namespace kromvi
