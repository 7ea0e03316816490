#include "application.h"

#include "frm_main.h"

#include <QApplication>
#include <QTimer>

namespace kromvi {

int RunKromvi(QApplication& app, Platform& platform, const std::function<void()>& afterShown) {
    // No applicationDisplayName: X11 would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("Kromvi"));
    QApplication::setOrganizationName(QStringLiteral("Kromvi"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kromvi"));

    frmMain window(platform);
    // Message boxes and every later window show the main window's icon.
    QApplication::setWindowIcon(window.windowIcon());
    if (!window.Load())
        return 1;
    window.show();
    if (afterShown)
        QTimer::singleShot(0, &app, afterShown);
    return app.exec();
}

} // namespace kromvi
