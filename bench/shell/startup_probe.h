#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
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

// With STARTUP_PROBE_OBJECTS set: the shared objects mapped one second after the window showed,
// each as "<resident KiB> <path>" on a line of its own after the shown byte, from
// /proc/self/smaps (what stays loaded, not only what the start-up itself touched).
inline void ReportObjects() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    QMap<QByteArray, qint64> residentKiB;
    QByteArray current;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            current = fields.size() >= 6 && fields[5].contains(".so") ? fields[5] : QByteArray();
            if (!current.isEmpty())
                residentKiB[current] += 0;
        } else if (!current.isEmpty() && fields.size() >= 2 && fields[0] == "Rss:") {
            residentKiB[current] += fields[1].toLongLong();
        }
    }
    QByteArray out;
    for (auto it = residentKiB.cbegin(); it != residentKiB.cend(); ++it)
        out += QByteArray::number(it.value()) + ' ' + it.key() + '\n';
    for (qsizetype done = 0; done < out.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, out.constData() + done, out.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
}

// Reports and quits once `window` is on the screen: at once on the offscreen platform, which has
// no screen to wait for; elsewhere after the window's first exposure has been painted.
inline void QuitOnceShown(QWidget* window) {
    const auto reportAndQuit = [] {
        ReportShown();
        if (std::getenv("STARTUP_PROBE_OBJECTS")) {
            QTimer::singleShot(1000, qApp, [] {
                ReportObjects();
                QCoreApplication::quit();
            });
            return;
        }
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
