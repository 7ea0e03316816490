#include "fixed_size_windows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kromvi {
namespace {

const char* const Watched = "kromviFixedSizeWatched";

bool IsFixedSize(const QWidget* window) {
    return window->minimumSize() == window->maximumSize();
}

// Once the move has been taken in (Qt resizes the window to its device size in the new scale
// after telling of the new screen), the window's fixed size again.
void RestoreFixedSize(QWidget* window) {
    const QPointer<QWidget> guarded(window);
    QTimer::singleShot(0, window, [guarded] {
        if (guarded && IsFixedSize(guarded) && guarded->size() != guarded->minimumSize())
            guarded->resize(guarded->minimumSize());
    });
}

constexpr Qt::WindowStates Filling = Qt::WindowMaximized | Qt::WindowFullScreen;

// A fixed-size window cannot fill the screen: one that was told to goes back to its normal state
// (a minimised one stays minimised), once the state change has been taken in.
void RefuseMaximised(QWidget* window) {
    if (!IsFixedSize(window) || !(window->windowState() & Filling))
        return;
    const QPointer<QWidget> guarded(window);
    QTimer::singleShot(0, window, [guarded] {
        if (!guarded || !IsFixedSize(guarded) || !(guarded->windowState() & Filling))
            return;
        guarded->setWindowState(guarded->windowState() & ~Filling);
        guarded->resize(guarded->minimumSize());
    });
}

} // namespace

void FixedSizeWindows::Install() {
    qApp->installEventFilter(new FixedSizeWindows(qApp));
}

bool FixedSizeWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        RefuseMaximised(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        QWindow* handle = widget->isWindow() ? widget->windowHandle() : nullptr;
        if (handle && !widget->property(Watched).toBool()) {
            widget->setProperty(Watched, true);
            connect(handle, &QWindow::screenChanged, widget,
                    [widget] { RestoreFixedSize(widget); });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kromvi
