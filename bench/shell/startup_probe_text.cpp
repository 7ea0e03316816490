// The bare window with text: the bare window's size with four labels and a scroll bar, so that it
// also pays the font start-up (fontconfig) that any window with text pays before it can show, and
// nothing else. Shown and quit the same way as the other probes.

#include "startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text"));
    for (int i = 0; i < 4; ++i)
        (new QLabel(QStringLiteral("Type a colour name"), &window))
            ->setGeometry(20, 20 + i * 30, 300, 20);
    auto* slider = new QScrollBar(Qt::Horizontal, &window);
    slider->setRange(0, 255);
    slider->setGeometry(20, 160, 300, 17);
    window.resize(756, 405);
    window.show();
    QuitOnceShown(&window);
    return app.exec();
}
