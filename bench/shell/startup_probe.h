#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <unistd.h>

// Tells the benchmark that the first window is on the screen: one byte on stdout, '!' or, when a
// Mesa GL driver is mapped into the process, 'M' (the program draws nothing with GL, so a
// driver there is start-up time and memory spent for nothing).
inline void ReportShown() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    bool mesa = false;
    if (maps.open(QIODevice::ReadOnly)) {
        const QByteArray all = maps.readAll();
        mesa =
            all.contains("libGLX_mesa") || all.contains("libEGL_mesa") || all.contains("_dri.so");
    }
    const char shown = mesa ? 'M' : '!';
    (void)::write(STDOUT_FILENO, &shown, 1);
}

// Reports and quits once `window` is on the screen: at once on the offscreen platform, which has
// no screen to wait for; elsewhere after the window's first exposure has been painted.
inline void QuitOnceShown(QWidget* window) {
    const auto reportAndQuit = [] {
        ReportShown();
        QCoreApplication::quit();
    };
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !window->windowHandle()) {
        QTimer::singleShot(0, qApp, reportAndQuit);
        return;
    }
    struct ExposeWatch : QObject {
        std::function<void()> done;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                watched->removeEventFilter(this);
                // After the exposure's own paint has run.
                QTimer::singleShot(0, qApp, done);
            }
            return false;
        }
    };
    auto* watch = new ExposeWatch;
    watch->setParent(window);
    watch->done = reportAndQuit;
    window->windowHandle()->installEventFilter(watch);
}
