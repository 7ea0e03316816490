#include "window_drops.h"

#include "core/color_core.h"
#include "core/guarded.h"
#include "dragged_color.h"
#include "held_input.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace kromvi {
namespace {

// The one local file a drag carries, or empty text.
QString DraggedFile(const QMimeData* data) {
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

} // namespace

WindowDrops::WindowDrops(ColorCore& core, HeldInput& held, QWidget* window, QList<QWidget*> samples)
    : QObject(window), core_(core), held_(held), window_(window) {
    for (QWidget* sample : samples)
        samples_.append(sample);
}

// A drag of file addresses is about files, whatever text it carries besides.
void WindowDrops::DragEntered(QDragEnterEvent& event) const {
    const QMimeData* data = event.mimeData();
    if (!data)
        return;
    if (data->hasUrls()) {
        if (!DraggedFile(data).isEmpty())
            event.acceptProposedAction();
        return;
    }
    if (dropColor_ && DraggedColor(*data))
        event.acceptProposedAction();
}

void WindowDrops::Dropped(QDropEvent& event) {
    const QMimeData* data = event.mimeData();
    if (!data)
        return;
    if (data->hasUrls()) {
        const QString path = DraggedFile(data);
        if (path.isEmpty())
            return;
        event.acceptProposedAction();
        QMetaObject::invokeMethod(
            this, [this, path] { OpenFile(path); }, Qt::QueuedConnection);
        return;
    }
    const std::optional<ColorRGB> color = dropColor_ ? DraggedColor(*data) : std::nullopt;
    if (!color)
        return;
    event.acceptProposedAction();
    const int mark = SampleAt(event.position().toPoint());
    QMetaObject::invokeMethod(
        this, [this, mark, c = *color] { DropColor(mark, c); }, Qt::QueuedConnection);
}

bool WindowDrops::BoxDragEvent(QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // The drag events are drop events too.
    auto& drag = static_cast<QDropEvent&>(event);
    const QMimeData* data = drag.mimeData();
    if (!DraggedFile(data).isEmpty()) {
        if (type == QEvent::Drop)
            Dropped(drag);
        else
            drag.acceptProposedAction();
        return true;
    }
    // Addresses of files (several, or not on this machine) carry their paths as text too: a box
    // would take part of a path into a name. Refused here as on the rest of the window.
    if (data && data->hasUrls()) {
        drag.ignore();
        return true;
    }
    return false;
}

void WindowDrops::OpenFile(const QString& path) {
    if (core_.InProcedure()) {
        held_.Hold(HeldInput::Kind::DroppedFile, [this, path] { OpenFile(path); });
        return;
    }
    Guarded(core_, [&] {
        if (openFile_)
            openFile_(path);
    });
}

void WindowDrops::DropColor(int mark, ColorRGB color) {
    if (core_.InProcedure()) {
        held_.Hold(HeldInput::Kind::DroppedColor, [this, mark, color] { DropColor(mark, color); });
        return;
    }
    Guarded(core_, [&] {
        if (dropColor_)
            dropColor_(mark, color);
    });
}

int WindowDrops::SampleAt(const QPoint& position) const {
    // Disabled samples too: they take no mouse input, but a colour dropped on one is for its mark.
    for (int k = 0; k < samples_.size(); ++k) {
        const QWidget* sample = samples_[k];
        if (sample && sample->rect().contains(sample->mapFrom(window_, position)))
            return k + 1;
    }
    return 0;
}

} // namespace kromvi
