// The yardstick: a bare Qt 6 window of the same size, shown and quit the same way.

#include "startup_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(756, 405);
    window.show();
    QuitOnceShown(&window);
    return app.exec();
}
