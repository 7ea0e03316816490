#pragma once

#include "core/color_core.h"

namespace kromvi {

// One file or exchange command from its start to its end: one of the program's own procedures,
// with the command family's flag raised so that a command started meanwhile (from a nested event
// loop: a dialog, a message) sees it and does nothing.
class CommandRun {
  public:
    CommandRun(ColorCore& core, bool& running) : procedure_(core), running_(running) {
        running_ = true;
    }
    ~CommandRun() { running_ = false; }
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

  private:
    ColorCore::Procedure procedure_;
    bool& running_;
};

} // namespace kromvi
