#pragma once

#include <QObject>
#include <array>
#include <functional>

namespace kromvi {

// Input that reaches the main window while one of the program's own procedures runs: their
// pending events let through what Qt counts as no user input (the window manager's close, a drop).
// It waits until the procedures have ended and then runs from the event loop, once the handler
// that ran them has returned. Of each kind only the latest is kept, and a held close comes last.
class HeldInput : public QObject {
    Q_OBJECT

  public:
    // In the order in which held input runs again.
    enum class Kind { DroppedFile, DroppedColor, Close };

    explicit HeldInput(QObject* parent = nullptr);

    // `input` waits, in place of any input of its kind held before.
    void Hold(Kind kind, std::function<void()> input);

    // Once the procedures have ended: every input held, queued to the event loop by its kind.
    void Replay();

  private:
    std::array<std::function<void()>, 3> held_;
};

} // namespace kromvi
