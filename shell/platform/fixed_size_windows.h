#pragma once

#include <QObject>

namespace kromvi {

// Keeps every window of fixed size (minimum size equal to maximum size) at its size, watching
// every top-level window as it shows:
// - Qt 6.4 keeps a window's size in device pixels when it moves to a screen of another scale: a
//   fixed-size window moved from a 1x to a 2x monitor becomes half as large in logical pixels and
//   shows only its top left quarter. Such a window gets its own size back on the new screen.
// - Under native Wayland without the compositor's decorations, the title bar that Qt draws itself
//   offers Maximise on every window, whatever its flags; no public call takes the button away. A
//   fixed-size window that is maximised (or put full screen) goes back to its normal state. Until
//   it is back, its native window takes the size the compositor configures (the compositor ends
//   the connection of a surface that does not), and its content keeps its own size and place.
class FixedSizeWindows : public QObject {
    Q_OBJECT

  public:
    // Watches the application's windows from now on; owned by the application object.
    static void Install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using QObject::QObject;
};

} // namespace kromvi
