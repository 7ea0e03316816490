// The second yardstick: a bare Qt 6 window that also has what any window with text pays for at
// start-up (fonts, the style's text and menu metrics): a menu bar, a toolbar and one label.
// Shown and quit the same way as the other probes.

#include "startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Furnished"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("New"));
    window.setCentralWidget(new QLabel(QStringLiteral("Type a colour name")));
    window.resize(756, 405);
    window.show();
    QuitOnceShown(&window);
    return app.exec();
}
