// The yardstick furnished like Kromvi's window, with nothing of Kromvi's own: a main window of
// the same size with a menu bar of three menus, a toolbar (and so its extension button), name
// boxes, option buttons, labels, value boxes, push buttons, a group box and three scroll bars,
// all as plain Qt widgets. What it costs is what any program with these controls pays.
// Shown and quit the same way as the other probes.

#include "startup_probe.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Furnished"));
    for (const char* menu : {"&File", "&Edit", "&Help"}) {
        QMenu* items = window.menuBar()->addMenu(QLatin1String(menu));
        for (const char* item : {"&New", "&Open...", "&Save", "Save &As...", "E&xit"})
            items->addAction(QLatin1String(item));
    }
    auto* client = new QWidget;
    client->setFixedSize(756, 385);
    window.setCentralWidget(client);
    auto* tools = new QToolBar(client);
    tools->setGeometry(0, 0, 756, 28);
    for (const char* tool : {"New", "Open", "View", "Save", "Copy", "Paste", "Find", "Help"})
        tools->addAction(QLatin1String(tool));
    for (int i = 0; i < 6; ++i) {
        const int left = 10 + i * 122;
        (new QLineEdit(QStringLiteral("Mark %1").arg(i + 1), client))
            ->setGeometry(left, 33, 119, 19);
        (new QRadioButton(client))->setGeometry(left + 52, 55, 18, 22);
        (new QLabel(QStringLiteral("W F J"), client))->setGeometry(left + 44, 115, 40, 16);
    }
    const char* buttons[] = {"Websafe Palette", "Failsafe Palette", "JavaScript Palette", "Set"};
    for (int i = 0; i < 4; ++i)
        (new QPushButton(QLatin1String(buttons[i]), client))
            ->setGeometry(10 + i * 130, 155, 120, 28);
    for (int i = 0; i < 3; ++i)
        (new QLineEdit(QStringLiteral("255"), client))->setGeometry(560 + i * 40, 158, 36, 22);
    auto* box = new QGroupBox(QStringLiteral("Autocopy Setting"), client);
    box->setGeometry(10, 205, 330, 140);
    for (int i = 0; i < 6; ++i) {
        (new QRadioButton(box))->setGeometry(10, 20 + i * 19, 18, 18);
        (new QLabel(QStringLiteral("= RGB(255, 255, 255)"), box))
            ->setGeometry(32, 20 + i * 19, 280, 18);
    }
    for (int i = 0; i < 3; ++i) {
        auto* slider = new QScrollBar(Qt::Horizontal, client);
        slider->setRange(0, 255);
        slider->setGeometry(400, 220 + i * 30, 340, 17);
    }
    for (int i = 0; i < 6; ++i)
        (new QPushButton(QStringLiteral("Copy"), client))->setGeometry(10 + i * 122, 352, 115, 25);
    window.show();
    QuitOnceShown(&window);
    return app.exec();
}
