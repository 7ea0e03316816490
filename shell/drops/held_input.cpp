/*
 * Held input sits in slots indexed by kind, so Replay's walk through them queues a close last.
 */
#include "held_input.h"

#include <utility>

namespace kromvi {

HeldInput::HeldInput(QObject* parent) : QObject(parent) {}

void HeldInput::Hold(Kind kind, std::function<void()> input) {
    held_[static_cast<std::size_t>(kind)] = std::move(input);
}

void HeldInput::Replay() {
    for (std::function<void()>& input : held_) {
        // The slot is emptied as its input is queued, so a second Replay cannot run it again.
        if (input)
            QMetaObject::invokeMethod(this, std::exchange(input, {}), Qt::QueuedConnection);
    }
}

} // namespace kromvi
