#pragma once

#include "core/color.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QPoint;
class QWidget;

namespace kromvi {

class ColorCore;
class HeldInput;

// What a drop on the main window means. A drag of one local file is a palette to open, wherever on
// the window it falls, its text boxes included; a drag of other addresses (several files, a file
// not on this machine) is refused everywhere. Any other drag may carry a colour (DraggedColor): on
// a mark's sample, a disabled one too, it is for that mark, elsewhere for the selected one; a text
// that is no code is refused by the drop itself, and the text boxes keep their own text drops.
// A drop runs from the event loop once the drop is over (opening may ask questions, the selection
// of a mark runs pending events), and is user input: it waits for the program's own procedures.
class WindowDrops : public QObject {
    Q_OBJECT

  public:
    // `samples`: the six marks' samples, in order, inside `window`.
    WindowDrops(ColorCore& core, HeldInput& held, QWidget* window, QList<QWidget*> samples);

    // What a drop runs, each under the one error handler. Without them a dropped file opens
    // nothing, and a colour is no drop at all.
    void SetOpenFile(std::function<void(const QString&)> open) { openFile_ = std::move(open); }
    // `mark` 0: dropped elsewhere than on a sample.
    void SetDropColor(std::function<void(int, ColorRGB)> drop) { dropColor_ = std::move(drop); }

    // The window's own drag and drop events.
    void DragEntered(QDragEnterEvent& event) const;
    void Dropped(QDropEvent& event);
    // A drag event over one of the window's text boxes; true when it is taken here (a file) or
    // refused (other addresses), false when it is the box's.
    bool BoxDragEvent(QEvent& event);

  private:
    void OpenFile(const QString& path);
    void DropColor(int mark, ColorRGB color);
    // The mark whose sample lies under `position` (window coordinates), or 0.
    int SampleAt(const QPoint& position) const;

    ColorCore& core_;
    HeldInput& held_;
    QWidget* window_;
    QList<QPointer<QWidget>> samples_;
    std::function<void(const QString&)> openFile_;
    std::function<void(int, ColorRGB)> dropColor_;
};

} // namespace kromvi
