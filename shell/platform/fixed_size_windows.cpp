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
// On a native window: the top-level widget it shows.
const char* const WidgetOfHandle = "kromviWidgetOfHandle";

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

bool NativeWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Under Wayland the compositor answers a request to fill the screen with a configure of the
// screen's size, and ends the connection unless the surface takes exactly that size while it is
// in that state. The request leaves through the native window (Qt's own title bar asks there)
// before the configure comes back: from then on the native window may take any size. The widget
// keeps its own minimum and maximum, and its controls stay where they are (the room the screen
// adds is blank). The native window gets its fixed size back once it is in its normal state.
void AcceptFillingConfigure(QWidget* window, Qt::WindowState state) {
    if (!(state & Filling) || !IsFixedSize(window))
        return;
    if (QWindow* handle = window->windowHandle())
        handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

bool FillingAccepted(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && IsFixedSize(window) && handle->maximumSize() != window->maximumSize();
}

// Back in its normal state, a window that could take any size is of fixed size again. Only the
// native window's own report counts (a spontaneous state change of the QWindow): the widget and the
// QWindow take the normal state as soon as the program asks for it, while the compositor has the
// surface fill the screen until its next configure.
void EndFillingAccepted(QWindow* handle) {
    auto* window = qobject_cast<QWidget*>(handle->property(WidgetOfHandle).value<QObject*>());
    if (!window || (handle->windowStates() & Filling) || !FillingAccepted(window))
        return;
    handle->setMaximumSize(window->maximumSize());
    window->resize(window->minimumSize());
}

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
        // While the compositor still has it filling the screen, the surface must keep the size
        // it was given: the fixed size comes back with the normal state.
        if (!FillingAccepted(guarded))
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
    if (event->type() == QEvent::WindowStateChange && event->spontaneous() &&
        watched->isWindowType())
        EndFillingAccepted(static_cast<QWindow*>(watched));
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        QWindow* handle = widget->isWindow() ? widget->windowHandle() : nullptr;
        if (handle && !widget->property(Watched).toBool()) {
            widget->setProperty(Watched, true);
            connect(handle, &QWindow::screenChanged, widget,
                    [widget] { RestoreFixedSize(widget); });
            handle->setProperty(WidgetOfHandle, QVariant::fromValue<QObject*>(widget));
            if (NativeWayland())
                connect(handle, &QWindow::windowStateChanged, widget,
                        [widget](Qt::WindowState state) { AcceptFillingConfigure(widget, state); });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kromvi
