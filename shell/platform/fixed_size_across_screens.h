#pragma once

#include <QObject>

namespace kromvi {

// Qt 6.4 keeps a window's size in device pixels when it moves to a screen of another scale: a
// fixed-size window moved from a 1x to a 2x monitor becomes half as large in logical pixels and
// shows only its top left quarter. Watching every top-level window as it shows, this gives a
// fixed-size window its own size back on the new screen.
class FixedSizeAcrossScreens : public QObject {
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
