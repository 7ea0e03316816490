#include "app/application.h"
#include "shell/platform/qt_platform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kromvi::QtPlatform platform;
    return kromvi::RunKromvi(app, platform);
}
