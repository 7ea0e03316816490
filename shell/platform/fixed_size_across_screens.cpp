#include "fixed_size_across_screens.h"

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

// Once the move has been taken in (Qt resizes the window to its device size in the new scale
// after telling of the new screen), the window's fixed size again.
void RestoreFixedSize(QWidget* window) {
    const QPointer<QWidget> guarded(window);
    QTimer::singleShot(0, window, [guarded] {
        if (guarded && guarded->minimumSize() == guarded->maximumSize() &&
            guarded->size() != guarded->minimumSize())
            guarded->resize(guarded->minimumSize());
    });
}

} // namespace

void FixedSizeAcrossScreens::Install() {
    qApp->installEventFilter(new FixedSizeAcrossScreens(qApp));
}

bool FixedSizeAcrossScreens::eventFilter(QObject* watched, QEvent* event) {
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
