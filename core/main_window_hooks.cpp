#include "main_window_hooks.h"

namespace kromvi {

// Without a window nobody answers: OK where that is the only button, otherwise the answer that
// changes nothing.
MessageResult MainWindowHooks::ShowMessage(const std::string&, MessageButtons buttons, MessageIcon,
                                           const std::string&) {
    return buttons == MessageButtons::OK ? ResultOK : ResultNo;
}

} // namespace kromvi
